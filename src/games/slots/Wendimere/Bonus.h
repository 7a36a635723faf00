// Wendimere's features as the round store holds them. The room's decoder writes only the round store, on the network
// thread; the game reads these records from it on its own thread once the round's cells have arrived.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/slots/Wendimere/Rules.h"
#include "net/protocol/GameData.h"

namespace gh::wendimere {

// The offer of the bonus menu: the wheel's spins and bounds (times the total bet), the quick prize's bounds and the
// free spins.
struct BonusOffer {
    int WheelGameTimes = 0;
    double WheelGameMinTB = 0;
    double WheelGameMaxTB = 0;
    int QuickGameMin = 0;
    int QuickGameMax = 0;
    int FreeGameTimes = 0;
};

// One stage of the heart game: the hearts of its kind, and the offer reached once they are counted.
struct HeartGameInfo {
    double HeartCount = 0;
    BonusOffer offer;
};

// A heart round's three stages, sapphire, ruby and diamond, from its 21 values; the diamond stage's offer is final.
// Values that the records keep as whole numbers are cut toward zero.
std::array<HeartGameInfo, 3> HeartStages(const std::vector<double>& values);
// A scatter round's menu offer: the quick prize's bounds and the free spins, from values 2, 3 and 4; the wheel's part
// stays what `last` held.
BonusOffer MenuOffer(const std::vector<double>& values, const BonusOffer& last);

// How many values a round of this kind must carry; a shorter list publishes no cells.
std::size_t ValuesNeeded(int freeGameMode);

// The round decoder: credit, jackpot, red envelope, the mode's fields, and the cells last.
void DecodeRound(const GameData& round);

}  // namespace gh::wendimere
