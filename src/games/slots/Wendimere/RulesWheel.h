// The pocket-watch wheel: its four award segments, where within each one the wheel may stop, and what each pays.
// The server draws the award; the client only chooses the stopping angle inside it.
#pragma once

#include "base/Chance.h"

namespace gh::wendimere {

// The server's Prize of a wheel round.
enum class WheelGameAwardKinds { None = 0, _100 = 1, MaxTotalBet = 2, _20 = 3, MinTotalBet = 4 };

// Degrees about the wheel's axis, counterclockwise, at which the wheel stops for `kind`: `_100` within 12 degrees of
// 0 (either way, by a half-and-half draw), `MaxTotalBet` -17 to -162, `_20` -167 to -192, `MinTotalBet` -198 to -341.
// Any other kind stops at 0.
float AwardToAngle(WheelGameAwardKinds kind, Chance& chance);

// What an award pays, in total bets: 100 and 20 for their segments, else the wheel's upper or lower prize.
double WheelAwardTimes(WheelGameAwardKinds kind, double minTB, double maxTB);

}  // namespace gh::wendimere
