// TrioSerpents' symbols, pays, jackpots and wheels, and what a board wins.
#pragma once

#include <array>
#include <optional>

#include "games/slots/classic/Rules.h"

namespace gh::trio_serpents {

enum TSR_slotName { Blank, Sactter, BAR1, BAR2, BAR3, Drum, Ingot, Dragon_G, Dragon_B, Dragon_Y };

inline constexpr int kDragonHeight = 3;
inline constexpr std::array kDragons{Dragon_G, Dragon_B, Dragon_Y};

constexpr bool IsDragon(int symbol) {
    return symbol >= Dragon_G && symbol <= Dragon_Y;
}

const LineTable& Lines();
// What a dragon multiplies its line by.
int GetBouns(int dragon);
// Of a plain symbol, times the line bet.
double LineRate(int symbol);

// --- Jackpots: minor, major and grand, one for each of kDragons ---

using JackpotValues = std::array<double, kDragons.size()>;

struct JackpotTable {
    struct Entry {
        double odds = 0;  // times the total bet
        double leastFactor = 0;
        double greatestFactor = 0;
    };

    double BetLimit = 10;  // below this total bet they are worth nothing
    std::array<Entry, kDragons.size()> entries{};

    // The limit, then three figures for each from the grand down. One that the list doesn't cover is worth nothing.
    static JackpotTable From(const std::vector<double>& figures);
    // `between` draws a factor from its range.
    JackpotValues Draw(double totalBet, const std::function<float(float, float)>& between) const;
};

// The jackpot that nine equal dragons win.
std::optional<int> JackpotOf(const Board& board);

// A line of three dragons pays their product times the total bet. `scatters.isWin` with one on every reel, and `extra`
// is the jackpot.
Outcome CalAllBingoLines(const Board& board, const Stake& stake, const JackpotValues& jackpots);

// --- The wheels ---

enum TSR_Small_R { UP = 1, X30, X20, X15, X10, X7 };
enum TSR_Small_GB { X5 = 1, X3, X2, X1 };

// In the order of the broadcast.
enum Wheel { kRed, kBlue, kGreen, kWheelCount };
using WheelResults = std::array<int, kWheelCount>;

// UP multiplies every prize of its spin by this.
inline constexpr int kUpFactor = 2;

// The result on each segment, clockwise.
const std::vector<int>& SegmentsOf(int wheel);
// The segment a wheel stops on for its result, by a draw of 0 to 999: of two segments with the result, the first when
// the draw is below 501 and else the second. A result without a segment stops where the last segment does.
int SegmentFor(int wheel, int result, int draw);
// The result that wins the wheel's named prize: Large, Medium or Mini.
int TopResultOf(int wheel);
// Times the total bet; 0 for UP.
double PrizeOf(int wheel, int result);

}  // namespace gh::trio_serpents
