/*
 * Works out what a board pays and which cells the super wild's arrows change. Evaluate passes one
 * working board through JudgeLine for each played line, so a change made by one line is seen by
 * the next. Burned builds on Hits, TargetsAt and Target, which does the grid check for them all.
 * Nothing is kept between calls.
 */
#include "games/slots/super_wild/Rules.h"

#include "slot/kit/rules/LineSets.h"

#include <algorithm>

namespace gh::super_wild {

const Grid kGrid(5, kRows);

const LineTable kLines = TwentyFiveLines5x5();

// The three amounts are for 3, 4 and 5 in a row. SuperWild has no entry, so a line must never be
// priced under that symbol.
const PayTable kPays{
    {N10, 3, {5, 20, 100}},    {J, 3, {5, 20, 100}},        {Q, 3, {10, 25, 150}},      {K, 3, {10, 25, 150}},
    {A, 3, {10, 25, 150}},     {Minor, 3, {15, 50, 200}},   {Middle, 3, {30, 75, 350}}, {Major, 3, {50, 150, 500}},
    {Hero, 3, {75, 200, 750}}, {Wild, 3, {100, 300, 1000}},
};

namespace {

bool IsWild(int symbol) {
    return symbol == Wild || symbol == SuperWild;
}

}  // namespace

Win JudgeLine(Board& board, const PayLine& line, int number, const Stake& stake) {
    Win win{.line = number};
    const int first = line.front();
    if (board.at(first) == Scatter) {
        return win;
    }
    if (board[first] == SuperWild) {
        board[first] = Wild;
    }
    int symbol = board[first];
    const bool opensWild = board[first] == Wild;
    int count = 0;
    int runLength = 0;
    double runPay = 0;
    for (int cell : line) {
        const int here = board.at(cell);
        if (here != symbol && !IsWild(here)) {
            // A non-wild symbol is accepted once, and only after opening wilds; a nonzero
            // runLength shows that this has happened.
            if (runLength != 0 || !opensWild || here == Scatter) {
                break;
            }
            // The wilds so far meet their first other symbol, which the line now reads as.
            if (count >= 3) {
                runPay = kPays.Pay(Wild, count);
            }
            runLength = count;
            symbol = here;
        }
        ++count;
    }
    if (count <= 2) {
        return win;
    }
    double pay = kPays.Pay(symbol, count);
    // W W W Q Q has runPay 100 against 150 and stays Q x5; W W W J J ties at 100 and goes back to
    // Wild x3. With fewer than three opening wilds runPay is 0 and the symbol's pay stands.
    if (runPay >= pay) {
        count = runLength;
        symbol = Wild;
        pay = runPay;
    }
    win.symbol = symbol;
    win.count = count;
    win.pay = pay;
    win.cells.assign(line.begin(), line.begin() + count);
    win.wilds = static_cast<int>(std::ranges::count_if(win.cells, [&](int cell) { return IsWild(board[cell]); }));
    win.amount = pay * stake.LineBet() * stake.multiplier;
    return win;
}

Outcome Evaluate(const Board& final, const Board& first, const Stake& stake) {
    Board board = final;
    Outcome outcome;
    const int played = std::clamp(stake.lines, 0, static_cast<int>(kLines.size()));
    for (int number = 1; number <= played; ++number) {
        Win win = JudgeLine(board, kLines[number - 1], number, stake);
        // Tested on the count, not the amount, so a multiplier of 0 still lists the win, at amount
        // 0.
        if (win.count > 0) {
            outcome.wins.push_back(std::move(win));
        }
    }
    outcome.scatters = CountScatters(first, kGrid, Scatter, kTriggerScatters);
    return outcome;
}

std::optional<int> Target(int coordinate, int direction, int distance) {
    if (direction < 0 || direction >= kDirections || coordinate < 0 || coordinate >= kCells) {
        return std::nullopt;
    }
    // Cells are numbered down each reel, so cell 12 is reel 2, row 2. Direction 1 has step 4,
    // which is one reel right and one row up; at distance 2 it gives reel 4, row 0, cell 20.
    const int reel = coordinate / kRows;
    const int row = coordinate % kRows;
    const int step = kSteps[direction];
    const int across = step >= 4 ? 1 : step <= -4 ? -1 : 0;  // +/-4, 5, 6 change the reel
    const int down = step - across * kRows;                  // and what is left, the row
    const int toReel = reel + across * distance;
    const int toRow = row + down * distance;
    // Reel and row are checked apart because the cell number alone would wrap: up from cell 5
    // would give 4, the bottom of the reel before.
    if (distance < 1 || toReel < 0 || toReel >= kGrid.Reels() || toRow < 0 || toRow >= kRows) {
        return std::nullopt;
    }
    return coordinate + distance * step;
}

Cells TargetsAt(int coordinate, const std::vector<int>& fireWays, int distance) {
    Cells cells;
    for (int direction = 0; direction < kDirections; ++direction) {
        if (std::ranges::count(fireWays, direction) == 0) continue;
        if (const std::optional<int> cell = Target(coordinate, direction, distance)) {
            cells.push_back(*cell);
        }
    }
    return cells;
}

Cells Hits(int coordinate, const std::vector<int>& fireWays) {
    Cells cells;
    // Starts at 1, so the cell the arrows leave from is not a hit and Burned keeps its symbol.
    for (int distance = 1; distance <= kFarthest; ++distance) {
        const Cells at = TargetsAt(coordinate, fireWays, distance);
        cells.insert(cells.end(), at.begin(), at.end());
    }
    return cells;
}

Board Burned(Board first, int coordinate, const std::vector<int>& fireWays) {
    for (int cell : Hits(coordinate, fireWays)) {
        if (first.at(cell) != Scatter) {
            first[cell] = Wild;
        }
    }
    return first;
}

Lamps CollectScatters(int litBefore, int scatters) {
    // Negative inputs count as 0. With 2 lit and 5 scatters the sum is 7, which leaves 1 lit after
    // two level-ups.
    Lamps lamps{.lit = std::max(litBefore, 0) + std::max(scatters, 0)};
    while (lamps.lit >= kLamps) {
        lamps.lit -= kLamps;
        ++lamps.levelUps;
    }
    return lamps;
}

}  // namespace gh::super_wild
