/*
 * Judges a board twice over, once for its lines and once for its balls. AwardCal takes the line
 * runs first, then has ScatterCal sort the balls into lists, and ScatterCount turns those lists
 * and the sent values into money. That order matters, because ScatterCount reads the win flag, the
 * stars and the paying cells that ScatterCal leaves in the Balls.
 */
#include "games/slots/MiserFrostHoard/Rules.h"

#include <array>
#include <numeric>

#include "slot/kit/rules/LineSets.h"

namespace gh::miser_frost_hoard {
namespace {

// The index is the number of stars, so no star gives 1 and leaves the values as they are.
constexpr std::array kStarMultipliers{1, 2, 3, 5, 10, 20};

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

const PayTable kPays{
    {Balance, 3, {0.4, 1, 3}}, {Keys, 3, {0.4, 1, 3}},   {Clock, 3, {1.6, 3.2, 8}},  {Purse, 3, {1.6, 3.2, 8}},
    {Book, 3, {3.2, 6.4, 16}}, {Bar, 3, {4.3, 8.6, 20}}, {Bar2, 3, {5.4, 10.8, 22}}, {Bar3, 3, {6.4, 12.8, 24}},
    {Miser, 3, {7, 14, 30}},   {Logo, 3, {8, 16, 40}},
};

int StarMultiplier(int stars) {
    return stars >= 0 && stars < std::ssize(kStarMultipliers) ? kStarMultipliers[stars] : kBeyondTheStars;
}

// Reads the values by cell, so ScatterCount must have filled them first.
int Balls::Multiple() const {
    return std::accumulate(paying.begin(), paying.end(), 0, [this](int sum, int cell) { return sum + values[cell]; });
}

int Balls::ValueSum() const {
    return std::accumulate(values.begin(), values.end(), 0);
}

MiserAward MiserFrostHoard_WinCalculate::AwardCal(const Board& board, const std::vector<int>& values,
                                                  const Stake& stake) const {
    MiserAward award{.misers = CellsWith(board, Miser)};
    award.outcome.wins = JudgeLines(kLines, std::ssize(kLines), [&](const PayLine& line) {
        Win run{.symbol = board.at(line.front())};
        // The ball symbols stand last in the enum, from Scatter on, so this one comparison keeps
        // them all off the lines.
        if (run.symbol >= Scatter) {
            return Win{};
        }
        // Bar, Bar, Keys, Bar, Bar stops at a run of two, which pays nothing.
        for (const int cell : line) {
            if (board.at(cell) != run.symbol) break;
            run.cells.push_back(cell);
        }
        run.count = static_cast<int>(run.cells.size());
        run.pay = run.count >= 3 ? kPays.Pay(run.symbol, run.count) : 0;
        run.amount = run.pay * stake.LineBet();
        return run;
    });
    award.balls = ScatterCal(board);
    ScatterCount(award.balls, values, stake);
    award.outcome.extra = award.balls.amount;
    return award;
}

Balls MiserFrostHoard_WinCalculate::ScatterCal(const Board& board) const {
    Balls balls;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = board.at(cell);
        if (symbol >= Scatter) balls.all.push_back(cell);
        if (symbol == Scatter || symbol == Respin) balls.paying.push_back(cell);
        if (symbol == AllWinStar) balls.stars.push_back(cell);
        if (symbol == Respin) balls.respins.push_back(cell);
        // Cells run down one reel after another, so the bottom row closes a reel. Stars on reels 1
        // and 4 give 0, 1, 1, 1, 2; the star must be listed before this, or one on the bottom row
        // would miss its own reel.
        if (kGrid.RowOf(cell) == kGrid.Rows(kGrid.ReelOf(cell)) - 1) {
            balls.starsUpToReel.push_back(static_cast<int>(balls.stars.size()));
        }
    }
    balls.isWin = balls.Count() >= kBallsToPay;
    return balls;
}

// The stars multiply every paying ball; the balls pay their values times the total bet.
void MiserFrostHoard_WinCalculate::ScatterCount(Balls& balls, const std::vector<int>& values,
                                                const Stake& stake) const {
    // A short or empty list leaves zeros, and a longer one is cut at the board's size.
    balls.values.assign(kCells, 0);
    for (int cell = 0; cell < std::min<int>(kCells, std::ssize(values)); ++cell) {
        balls.values[cell] = values[cell];
    }
    if (!balls.isWin) {
        return;
    }
    balls.multiplier = StarMultiplier(static_cast<int>(balls.stars.size()));
    for (const int cell : balls.paying) {
        // With two stars a 5 becomes 15, and that product is what Multiple and ValueSum see later.
        balls.values[cell] *= balls.multiplier;
        balls.amount += stake.totalBet * balls.values[cell];
    }
}

}  // namespace gh::miser_frost_hoard
