/*
 * Judges a board and builds the one that a respin leaves. AwardCal runs SingleLineAward over the
 * staked lines, and their wins gather reel marks in one shared deepLine. Shifted takes such marks
 * as `respun`, and its board goes back to AwardCal with them, so that old cups are not counted
 * twice. No state is kept between calls.
 */
#include "games/slots/NovaLounge/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::nova_lounge {
namespace {

constexpr int kLongestStart = 2;
constexpr int kShortestRun = 3;

// Tries the starts from the left and returns at the first run long enough: in A A Coffee Coffee
// Coffee, start 0 counts 2, start 1 counts 1 and start 2 wins with 3.
Win SingleLineAward(const Board& board, const PayLine& line, const Stake& stake, ReelMarks& deepLine) {
    Win win;
    for (int start = 0; start <= kLongestStart; ++start) {
        const int symbol = BaseOf(board.at(line[start]));
        int count = 1;
        while (start + count < std::ssize(line) && BaseOf(board.at(line[start + count])) == symbol) {
            ++count;
        }
        if (count < kShortestRun) {
            continue;
        }
        win.symbol = symbol;
        win.count = count;
        win.cells.assign(line.begin() + start, line.begin() + start + count);
        win.pay = kPays.Pay(symbol, count);
        win.amount = win.pay * stake.LineBet() * stake.multiplier;
        // Marks are only ever set here, so the reels of several winning lines add up.
        for (int reel = start; reel < start + count; ++reel) {
            deepLine[reel] = true;
        }
        return win;
    }
    return {};
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = FirstLines(FifteenLines5x3(), 10);

const PayTable kPays{
    {Q, 3, {3, 10, 30}},
    {K, 3, {5, 25, 50}},
    {A, 3, {10, 50, 100}},
    {CoffeeBeans, 3, {15, 75, 150}},
    {Coffee, 3, {25, 100, 250}},
    {Waitress, 3, {50, 200, 500}},
    {CoffeePot, 3, {60, 300, 1000}},
};

bool Award::RespinFollows() const {
    return std::ranges::any_of(deepLine, [](bool on) { return on; });
}

Award AwardCal(const Board& board, const Stake& stake, const ReelMarks* respun) {
    Award award;
    award.outcome.wins = JudgeLines(
        kLines, stake.lines, [&](const PayLine& line) { return SingleLineAward(board, line, stake, award.deepLine); });
    Scatters& cups = award.outcome.scatters;
    cups.upToReel.assign(kGrid.Reels(), 0);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        const int reel = kGrid.ReelOf(cell);
        const bool counted = respun == nullptr || ((*respun)[reel] && cell == kGrid.Cell(reel, 0));
        if (counted && HasCup(board.at(cell))) {
            cups.cells.push_back(cell);
        }
        // Cells are numbered down each reel in turn, so a reel's last cell leaves the total up to
        // and including that reel.
        cups.upToReel[reel] = respun == nullptr ? cups.Count() : 0;
    }
    return award;
}

Board Shifted(const Board& before, const ReelMarks& respun, const std::array<int, 5>& entering) {
    Board board = before;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        if (respun[reel]) {
            const int top = kGrid.Cell(reel, 0);
            // Reads come from `before`, so no write can spoil a later one: Q A K with SQ entering
            // becomes SQ Q A.
            board[top + 2] = before[top + 1];
            board[top + 1] = before[top];
            board[top] = entering[reel];
        }
    }
    return board;
}

}  // namespace gh::nova_lounge
