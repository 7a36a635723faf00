// What the feature menu offers, as a heart or cat round's values give it. The dealer builds the same values, so both
// sides read them here.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace gh::wendimere {

// The offer of the bonus menu: the wheel's spins and bounds (times the total bet), the quick prize's bounds and the
// free spins. A menu's offer holds whole numbers but for the wheel's bounds; a heart stage before the last holds its
// values as they were sent.
struct BonusOffer {
    double WheelGameTimes = 0;
    double WheelGameMinTB = 0;
    double WheelGameMaxTB = 0;
    double QuickGameMin = 0;
    double QuickGameMax = 0;
    double FreeGameTimes = 0;
};

// One stage of the heart game: the hearts of its kind, and the offer reached once they are counted.
struct HeartGameInfo {
    double HeartCount = 0;
    BonusOffer offer;
};

// A heart round's three stages, sapphire, ruby and diamond, from its 21 values; the diamond stage's offer is final,
// and the values of it that the menu keeps as whole numbers are cut toward zero.
std::array<HeartGameInfo, 3> HeartStages(const std::vector<double>& values);
// A scatter round's menu offer: the quick prize's bounds and the free spins, from values 2, 3 and 4; the wheel's part
// stays what `last` held.
BonusOffer MenuOffer(const std::vector<double>& values, const BonusOffer& last);

// A quick prize whose least is this many total bets is taken by the test player over the wheel and the free spins;
// the practice server offers one that large only where a scenario asks for the quick prize.
inline constexpr int kTemptingQuickPrize = 40;

// The menu's figures count from the kind before to this kind's values in this many ticks of the fixed step.
inline constexpr int kOfferTicks = 25;
// Tick `tick` (from 1) of a figure's count from `previous` to `target`: what to show now. `display` grows by a
// 25th of the way each tick until it passes the target or the ticks run out; from then on the target shows.
double ArtWinAnim(double& display, double target, double previous, int tick);

// The width a wheel prize is drawn at, as a share of its own, for the length of what it reads in characters: the
// longer from four characters on, the narrower. A shorter text keeps the width it had.
std::optional<float> WheelPrizeWidth(std::size_t length);

}  // namespace gh::wendimere
