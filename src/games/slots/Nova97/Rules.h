// Nova97's symbols and pays, and what a board wins: eight lines, and at most one award over all nine cells.
#pragma once

#include <array>
#include <optional>

#include "games/slots/classic/Rules.h"

namespace gh::nova97 {

enum NV_slotName { Orange = 1, Cherry, RedBar, Blue7, Watermelon, GreenBar, Bell, BlueBerry, BlueBar, Red7 };

// The numbers are those of the history records. Each of the three runs of sevens goes on from two to eight.
enum NV_Award {
    Blue7x3 = 1,
    Red7x3,
    Blue7Red7x3,
    RedBarx3,
    GreenBarx3,
    BlueBarx3,
    AnyBarx3,
    Bellx3,
    WaterMelonx3,
    BlueBerryx3,
    Orangex3,
    Cherryx3,
    Cherryx2,
    Cherryx1,
    RedBarx9,
    WaterMelonx9,
    BlueBerryx9,
    Orangex9,
    Bellx9,
    Cherryx9,
    ALLFruit,
    ALLBar,
    ALLAny7,
    AnyBlue7x2 = 24,
    AnyRed7x2 = 31,
    AnyBlueRed7x2 = 38,
    ALLBlue7 = 45,
    ALLRed7,
    BlueBarx9,
    GreenBarx9,
};

struct SymbolAwards {
    int symbol;
    NV_Award onLine;
    NV_Award nineAlike;
};
// Best first.
inline constexpr std::array<SymbolAwards, 10> kSymbolAwards{{
    {Blue7, Blue7x3, ALLBlue7},
    {Red7, Red7x3, ALLRed7},
    {RedBar, RedBarx3, RedBarx9},
    {GreenBar, GreenBarx3, GreenBarx9},
    {BlueBar, BlueBarx3, BlueBarx9},
    {Watermelon, WaterMelonx3, WaterMelonx9},
    {Bell, Bellx3, Bellx9},
    {BlueBerry, BlueBerryx3, BlueBerryx9},
    {Orange, Orangex3, Orangex9},
    {Cherry, Cherryx3, Cherryx9},
}};

inline constexpr int kFewestSevens = 2;
inline constexpr int kMostSevens = 8;
inline constexpr std::array kMultipliers{2, 3, 4, 5, 10};
inline constexpr int kMultiplierPictureBase = 100;  // the picture of ×5 is symbol 105

// In the order of the room's settings.
enum Jackpot { kAllSevens, kAllBars, kAllFruit, kJackpotCount };
inline constexpr std::array kJackpotAwards{ALLAny7, ALLBar, ALLFruit};
const classic::Group& GroupOf(int jackpot);

struct JackpotSetting {
    double odds = 0;      // times the total bet
    double betLimit = 0;  // the least total bet at which it counts
    double leastFactor = 0;
    double greatestFactor = 0;
};
using JackpotSettings = std::array<JackpotSetting, kJackpotCount>;
// Four figures for each. One that the list doesn't cover is worth nothing.
JackpotSettings ReadJackpots(const std::vector<double>& figures);

double AwardRate(int award);
// What three of a kind pay on a line: sevens and bars also take their mixed award.
double LineRate(const SymbolAwards& awards);

// Without the jackpot's own amount, which only the server knows. The multiplier applies to the special award alone.
Outcome CalAllBingoLines(const Board& board, const Stake& stake, const JackpotSettings& jackpots);
// The award over all nine cells, or 0.
int SpecialAwardOf(const Outcome& outcome);
std::optional<int> JackpotOf(int award);
// Null unless the award is for nine alike.
const SymbolAwards* NineAlikeOf(int award);

}  // namespace gh::nova97
