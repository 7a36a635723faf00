/*
 * Scores a board of five reels by three rows. AwardCal takes the ways wins from the pay table,
 * adds to each the strongroom values lying on cells of its symbol, and multiplies the sum by the
 * stake's multiplier; scatters are counted apart and add no amount. The other functions map a win
 * to its bonus grade and a scatter count to its multiplier and back.
 */
#include "games/slots/JesterPrizeRiot/Rules.h"

#include <array>

namespace gh::jester_prize_riot {
namespace {

constexpr int kTenths = 10;
// From kScattersToStart scatters on.
constexpr std::array kMultipliers{3, 5, 10};
constexpr double kMarvelousFrom = 10;
constexpr double kDazzlingFrom = 20;
constexpr double kBravoFrom = 30;

}  // namespace

const Grid kGrid(5, 3);

// The three amounts are for runs of 3, 4 and 5 reels: three logos pay 5 bets a way, four pay 10.
const PayTable kPays{
    {J, 3, {0.1, 0.2, 0.5}},      {Q, 3, {0.1, 0.2, 0.5}},    {K, 3, {0.2, 0.5, 1}},  {A, 3, {0.2, 0.5, 1}},
    {Rabbit, 3, {0.3, 0.8, 1.5}}, {Seal, 3, {0.6, 1.5, 2.5}}, {Bear, 3, {1, 2.5, 5}}, {Elephant, 3, {1.5, 3.5, 8}},
    {Magician, 3, {2, 5, 10}},    {Logo, 3, {5, 10, 20}},
};

// The highest threshold must be tested first, since a value of 35 passes all three. The bounds are
// inclusive: exactly 20 is Dazzling, 19.9 still Marvelous.
JPR_ExBonus ExBonusOf(double value) {
    if (value >= kBravoFrom) return JPR_ExBonus::Bravo;
    if (value >= kDazzlingFrom) return JPR_ExBonus::Dazzling;
    if (value >= kMarvelousFrom) return JPR_ExBonus::Marvelous;
    return value > 0 ? JPR_ExBonus::Normal : JPR_ExBonus::None;
}

// The range check keeps the index inside the table: 4 scatters read index 1 and give 5.
int MultiplierFor(int scatters) {
    return scatters >= kScattersToStart && scatters <= kMostScatters ? kMultipliers[scatters - kScattersToStart] : 0;
}

// Works only while the multipliers are distinct: 10 is found at index 2 and gives 5 scatters.
int ScattersFor(int multiplier) {
    const auto found = std::ranges::find(kMultipliers, multiplier);
    return found == kMultipliers.end() ? 0 : kScattersToStart + static_cast<int>(found - kMultipliers.begin());
}

// An index past the end reads as 0, so an empty strongroom or one with nine values needs no
// special case. Division drops the fraction, 25 tenths giving 2 and 9 giving 0, and negative
// entries become 0. The index itself must not be negative; both callers check the cell first.
int Strongroom::Entry(int index) const {
    return index < std::ssize(tenths_) ? std::max(tenths_[index] / kTenths, 0) : 0;
}

int Strongroom::ValueAt(int cell) const {
    return cell < kFirstStrongroomCell ? 0 : Entry(cell - kFirstStrongroomCell);
}

// The raised values follow the first nine: cell 7 reads index 7 - 6 + 9 = 10.
int Strongroom::RaisedAt(int cell) const {
    return cell < kFirstStrongroomCell ? 0 : Entry(cell - kFirstStrongroomCell + kStrongroomCells);
}

Cells Strongroom::Collected(const Board& board, int symbol) const {
    Cells cells = CellsWith(board, symbol);
    std::erase_if(cells, [this](int cell) { return ValueAt(cell) == 0; });
    return cells;
}

Outcome AwardCal(const Board& board, const Strongroom& strongroom, const Stake& stake, bool inFreeGame) {
    Outcome outcome;
    outcome.wins = WaysWins(board, ReelsOf(kGrid), {}, kPays, stake.totalBet);
    for (Win& win : outcome.wins) {
        for (int cell : strongroom.Collected(board, win.symbol)) {
            win.amount += strongroom.ValueAt(cell) * stake.totalBet;
        }
        // Multiplying after the loop makes the multiplier cover the strongroom values too.
        win.amount *= stake.multiplier;
    }
    outcome.scatters = CountScatters(board, kGrid, Scatter, inFreeGame ? 1 : kScattersToStart);
    return outcome;
}

}  // namespace gh::jester_prize_riot
