/*
 * Works out what a board wins and how many free spins its lines bring. CalAllBingoLines prices the
 * staked lines first, then appends what CalSpecialLTR finds on the nine cells as a whole. Line
 * wins and the all-animals and all-clowns awards scale with the bet, while the banded and
 * nine-alike bonuses scale with the room's start rate. FreeSpins::WonBy reads its counts back out
 * of such an outcome.
 */
#include "games/slots/Tumblewick/Rules.h"

#include <numeric>

namespace gh::tumblewick {
namespace {

using namespace classic;
using Bands = std::array<double, kBandCount>;

const Group kAnimals{大象, 紅猴子, 老虎, 藍牛};
const Group kClowns{灰小丑, 紫小丑, 綠小丑};

// By symbol, from 1.
constexpr std::array<double, 9> kLineRates{50, 4, 20, 8, 300, 80, 150, 200, 100};
constexpr std::array<double, 9> kSymbolBonus{100, 5, 50, 10, 2000, 150, 500, 1000, 200};

// BandOf relies on the ascending order. At a start rate of 100, band 2 runs from a bet of 32 to
// just under 64.
constexpr Bands kBandStarts{0.08, 0.16, 0.32, 0.64, 0.8, 1.2, 2.4, 3.6};
constexpr std::array<Bands, 3> kAwardBonus{{
    {0, 75, 150, 300, 450, 600, 1200, 1800},
    {0, 50, 100, 200, 300, 400, 800, 1200},
    {2.5, 5, 10, 20, 30, 50, 100, 150},
}};
// What each banded award's number would be in band 0.
constexpr std::array<int, 3> kBandZero{QDXone16 - 1, QDXtwo16 - 1, BLANK8};

bool IsFigure(int symbol) {
    return symbol >= 大象 && symbol <= 綠小丑;
}

// A line with a blank has to drop out before the test for mixed lines, or it would earn their rate
// of 50. Three tigers pay 0, as they are not among kFreeSymbols, though tigers mixed with hats pay
// 50.
double FreeLineRate(const Board& symbols) {
    if (IsIn(blank, symbols)) {
        return 0;
    }
    if (!AllAlike(symbols)) {
        return kAllClownRate;
    }
    const auto free = std::ranges::find(kFreeSymbols, symbols.front(), &FreeSymbol::symbol);
    return free == kFreeSymbols.end() ? 0 : free->freeRate;
}

std::vector<Win> CalSpecialLTR(const Board& board, const Stake& stake, double startRate, bool freeGame) {
    // An empty band compares as less than 1, so a bet below every band fails the same tests as
    // band 0, and *band is not read while empty.
    const std::optional<int> band = BandOf(stake.totalBet, startRate);
    const auto bonus = [](int key, double amount) { return BoardAward(key, AllCells(), 0, amount); };
    const auto banded = [&](BandAward award) {
        return bonus(kBandZero[award] + *band, AwardBonus(award, *band, startRate));
    };
    const auto ofBet = [&](int key, double rate) { return BoardAward(key, AllCells(), rate, stake.totalBet * rate); };

    const int first = board.at(0);
    if (freeGame) {
        return band && AllIn(board, {blank}) ? std::vector{banded(kAllBlank)} : std::vector<Win>();
    }
    // Has to come before the all-animals and all-clowns tests: nine tigers are animals too, and in
    // band 0 they leave here with no board award.
    if (AllAlike(board)) {
        if (band < 1 || !IsFigure(first)) {
            return {};
        }
        return {banded(kNineAlike), bonus(NineAlikeAward(first), SymbolBonus(first, startRate))};
    }
    if (AllDifferent(board) && band >= 1) {
        return {banded(kAllDifferent)};
    }
    if (AllIn(board, kAnimals)) {
        return {ofBet(ALLAnimal, kAllAnimalRate)};
    }
    if (AllIn(board, kClowns)) {
        return {ofBet(ALLClown, kAllClownRate)};
    }
    return {};
}

}  // namespace

// Only wins with a line number count, because a board award's key can equal a free symbol's
// number: nine tigers have key 6, which is also the hat. A free spin's outcome doesn't belong
// here, since a mixed line there carries its first cell's symbol and would count as a line of it.
FreeSpins FreeSpins::WonBy(const Outcome& outcome) {
    FreeSpins won;
    for (const Win& win : outcome.wins) {
        const auto free = std::ranges::find(kFreeSymbols, win.symbol, &FreeSymbol::symbol);
        if (win.line > 0 && free != kFreeSymbols.end()) {
            won.counts[free - kFreeSymbols.begin()] += free->spins;
        }
    }
    return won;
}

int FreeSpins::Total() const {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

std::optional<int> FreeSpins::Current() const {
    const auto found = std::ranges::find_if(counts, [](int count) { return count > 0; });
    return found == counts.end() ? std::nullopt : std::optional<int>(found - counts.begin());
}

void FreeSpins::CountDown() {
    if (const auto entry = Current()) {
        --counts[*entry];
    }
}

std::optional<int> BandOf(double totalBet, double startRate) {
    for (int band = kBandCount - 1; band >= 0; --band) {
        if (Reaches(totalBet, BandStart(band, startRate))) {
            return band;
        }
    }
    return std::nullopt;
}

double BandStart(int band, double startRate) {
    return kBandStarts.at(band) * startRate;
}

double AwardBonus(BandAward award, int band, double startRate) {
    return kAwardBonus.at(award).at(band) * startRate;
}

double SymbolBonus(int symbol, double startRate) {
    return kSymbolBonus.at(symbol - 1) * startRate;
}

// Tried from the top: 36 and up, 29 to 35, then 21 to 28. Lower keys, those of the nine-alike
// symbol bonuses included, have no band.
std::optional<BandAward> BandAwardOf(int award) {
    if (award < BLANK8) {
        return std::nullopt;
    }
    return award >= QDXone16 ? kAllDifferent : award >= QDXtwo16 ? kNineAlike : kAllBlank;
}

double LineRate(int symbol) {
    return IsFigure(symbol) ? kLineRates[symbol - 1] : 0;
}

Outcome CalAllBingoLines(const Board& board, const Stake& stake, double startRate, bool freeGame) {
    Outcome outcome;
    outcome.wins = JudgeLines(EightLines(), stake.lines, [&](const PayLine& line) {
        const Board symbols = Along(board, line);
        const double rate = freeGame ? FreeLineRate(symbols) : AllAlike(symbols) ? LineRate(symbols.front()) : 0;
        return LineAward(line, symbols.front(), kSide, rate, stake);
    });
    for (const Win& award : CalSpecialLTR(board, stake, startRate, freeGame)) {
        outcome.wins.push_back(award);
    }
    return outcome;
}

}  // namespace gh::tumblewick
