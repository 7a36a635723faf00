// Tumblewick's symbols, pays and bet bands, and what a board wins in the normal and in the free game.
#pragma once

#include <array>
#include <optional>

#include "games/slots/classic/Rules.h"

namespace gh::tumblewick {

enum TU_slotName {
    大象 = 1,  // elephant
    紅猴子,    // red monkey
    老虎,      // tiger
    藍牛,      // blue ox
    帳篷,      // tent
    帽子,      // hat
    灰小丑,    // grey clown
    紫小丑,    // purple clown
    綠小丑,    // green clown
    blank,
};

// Nine of symbol s are award 2s. The banded awards go on with one number for each higher band.
enum TU_Award {
    ALLAnimal = 19,
    ALLClown = 20,
    BLANK8 = 21,    // all blank, from band 0
    QDXtwo16 = 29,  // nine alike, from band 1
    QDXone16 = 36,  // all different, from band 1
};

constexpr int NineAlikeAward(int symbol) {
    return 2 * symbol;
}

// Best first.
inline constexpr std::array kSymbolsByWorth{帳篷, 紫小丑, 灰小丑, 綠小丑, 帽子, 大象, 老虎, 藍牛, 紅猴子};

struct FreeSymbol {
    int symbol;
    int spins;  // for a line of it
    double freeRate;
};
// In the order in which their spins are played.
inline constexpr std::array<FreeSymbol, 5> kFreeSymbols{
    {{帳篷, 5, 1200}, {紫小丑, 5, 1000}, {灰小丑, 3, 500}, {綠小丑, 2, 200}, {帽子, 1, 100}}};
// A seat that is taken up again names a free symbol by its number plus this.
inline constexpr int kResumeCodeOffset = 5;

// The spins left of each of kFreeSymbols.
struct FreeSpins {
    std::array<int, kFreeSymbols.size()> counts{};

    // What the lines of a normal spin have won.
    static FreeSpins WonBy(const Outcome& outcome);
    int Total() const;
    // The entry being played; none when all are used up.
    std::optional<int> Current() const;
    void CountDown();
};

inline constexpr int kBandCount = 8;
inline constexpr double kAllAnimalRate = 15;
inline constexpr double kAllClownRate = 50;  // also that of a mixed line in the free game

enum BandAward { kAllDifferent, kNineAlike, kAllBlank };

// These take the room's start rate, of which the bands and the bonuses are multiples.
std::optional<int> BandOf(double totalBet, double startRate);
double BandStart(int band, double startRate);
double AwardBonus(BandAward award, int band, double startRate);
double SymbolBonus(int symbol, double startRate);
// The kind of a banded award's number.
std::optional<BandAward> BandAwardOf(int award);

double LineRate(int symbol);

Outcome CalAllBingoLines(const Board& board, const Stake& stake, double startRate, bool freeGame);

}  // namespace gh::tumblewick
