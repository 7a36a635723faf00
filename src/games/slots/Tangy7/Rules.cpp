/*
 * Works out what a Tangy7 board wins, with no state beyond two constant tables. AwardCal gathers
 * the distinct symbols of reel 0, lets SingleLineAward follow each across the reels, and prices
 * the runs that reach the third reel. Red7Cal finds the fruit cells that marked red 7s turn, and
 * Changed applies them to a copy of the page. Boards run reel by reel, four cells to a reel, so
 * cells 0 to 3 are reel 0.
 */
#include "games/slots/Tangy7/Rules.h"

namespace gh::tangy7 {

const Grid kGrid(5, kRows);

const PayTable kPays{
    {J, 3, {1, 2, 4}},       {Q, 3, {1, 2, 4}},       {K, 3, {1, 2, 4}},       {A, 3, {1, 2, 4}},
    {Cherry, 3, {3, 5, 8}},  {Grapes, 3, {4, 6, 10}}, {Lemon, 3, {5, 7, 15}},  {Watermelon, 3, {6, 10, 20}},
    {Red7, 3, {10, 20, 30}}, {Logo, 3, {20, 30, 50}}, {Wild, 3, {20, 30, 50}},
};

bool IsFruit(int symbol) {
    return symbol >= Cherry && symbol <= Watermelon;
}

bool IsWild(int symbol) {
    return symbol >= Wild && symbol <= Wildx4;
}

bool IsPot(int symbol) {
    return symbol >= MINI && symbol <= GRAND;
}

int WildWeight(int symbol) {
    // Rests on Wild to Wildx4 being consecutive in the enum: Wildx3 gives 14 - 12 + 1 = 3.
    return IsWild(symbol) ? symbol - Wild + 1 : 0;
}

namespace {

SymbolAward SingleLineAward(const Board& m, const Board& b, int symbol) {
    SymbolAward award{.symbol = symbol};
    if (symbol == Scatter) {
        return award;
    }
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        for (int row = 0; row < kRows; ++row) {
            const int cell = kGrid.Cell(reel, row);
            // Marks may be shorter than the board, and a missing one reads as 0, no mark. The
            // symbols in m are not checked and must fill the grid.
            const int mark = cell < std::ssize(b) ? b[cell] : 0;
            if (m[cell] == symbol) {
                ++award.axisCount[reel];
                award.cells.push_back(cell);
                if (IsFruit(mark) || IsWild(mark)) {
                    award.marked.push_back(cell);
                    // Added to the 1 for the cell itself, so a symbol under a Wildx4 mark counts 5
                    // on its reel.
                    award.axisCount[reel] += WildWeight(mark);
                } else if (IsPot(mark)) {
                    award.pots.push_back(cell);
                }
            } else if (IsWild(m[cell])) {
                award.axisCount[reel] += WildWeight(m[cell]);
                award.cells.push_back(cell);
            }
        }
        // Stopping at the first empty reel leaves the later counts at zero, so the number of
        // positive counts is the run's length.
        if (award.axisCount[reel] == 0) {
            break;
        }
    }
    award.reels = static_cast<int>(std::ranges::count_if(award.axisCount, [](int count) { return count > 0; }));
    return award;
}

}  // namespace

// One award per symbol of the first reel, in the order in which they first appear there. Wild multipliers weigh on
// their reels but do not change the amount.
std::vector<SymbolAward> AwardCal(const Board& symbols, const Board& marks, double lineBet, int multiplier) {
    std::vector<int> firsts;
    for (int row = 0; row < kRows; ++row) {
        if (std::ranges::count(firsts, symbols[row]) == 0) {
            firsts.push_back(symbols[row]);
        }
    }
    std::vector<SymbolAward> awards;
    for (int symbol : firsts) {
        SymbolAward award = SingleLineAward(symbols, marks, symbol);
        // Index 2 is the third reel. A scatter comes back with zero counts and is dropped here
        // too.
        if (award.axisCount[2] == 0) {
            continue;
        }
        award.amount = lineBet * kPays.Pay(symbol, award.reels) * multiplier;
        awards.push_back(std::move(award));
    }
    return awards;
}

Red7Change Red7Cal(const Board& page, const Board& marks) {
    Red7Change change;
    std::vector<int> fruits;
    for (int cell = 0; cell < std::ssize(page); ++cell) {
        if (page[cell] == Red7 && cell < std::ssize(marks) && IsFruit(marks[cell])) {
            change.red7_Position.push_back(cell);
            fruits.push_back(marks[cell]);
        }
    }
    // A second pass, since a red 7 also changes fruit in cells before its own.
    for (int cell = 0; cell < std::ssize(page); ++cell) {
        if (std::ranges::count(fruits, page[cell]) > 0) {
            change.change_Position.push_back(cell);
        }
    }
    return change;
}

Board Changed(const Board& page, const Board& marks) {
    Board changed = page;
    for (int cell : Red7Cal(page, marks).change_Position) {
        changed[cell] = Red7;
    }
    return changed;
}

bool RespinsFrom(const Board& page) {
    // The size is tested first, so a short or empty page gives false before begin() + kRows is
    // formed.
    return std::ssize(page) >= kRows &&
           std::all_of(page.begin(), page.begin() + kRows, [](int s) { return s == Red7; });
}

std::array<int, 5> ScatterAxis(const Board& symbols) {
    std::array<int, 5> axis{};
    int count = 0;
    for (int cell = 0; cell < std::ssize(symbols); ++cell) {
        count += symbols[cell] == Scatter;
        // Each cell overwrites its reel's entry with the running count, so the reel's last cell
        // leaves the total up to there.
        axis.at(kGrid.ReelOf(cell)) = count;
    }
    return axis;
}

int FreeSpinsFor(int scatters) {
    switch (std::min(scatters, 5)) {
        case 3: return 5;
        case 4: return 7;
        case 5: return 10;
        default: return 0;
    }
}

}  // namespace gh::tangy7
