/*
 * Turns boards of cell symbols and award codes into wins, pays and wheel sectors. Three-reel
 * boards are read cell by cell along a fixed line table, and a line's pay comes from the pay table
 * that the caller passes in. The gold board's steps lean on one numbering: its winning lines come
 * out as indices, and a group's jackpots and odds are worked out from those indices alone. Nothing
 * is kept between calls but tables that stay as they were built.
 */
#include "games/slots/IngotStack/Rules.h"

namespace gh::ingot_stack {
namespace {

constexpr int kLineCount = 5;

bool IsBar(int symbol) {
    return symbol == _3Bar || symbol == _2Bar || symbol == _1Bar;
}

}  // namespace

const Grid& GoldGrid() {
    static const Grid grid(kGoldSide, kGoldSide);
    return grid;
}

const LineTable& Lines() {
    static const LineTable lines(classic::EightLines().begin(), classic::EightLines().begin() + kLineCount);
    return lines;
}

// Each row gives a symbol, the count that its first pay belongs to, and the pays from that count
// up, so three sevens pay 25 and two pay 0. Row 12 lies one past AnyBar, the last symbol, so no
// line can be paid from it.
const PayTable kPays{
    {Seven, 3, {25}},
    {_3Bar, 3, {8}},
    {_2Bar, 3, {6}},
    {_1Bar, 3, {5}},
    {Cherry, 3, {2}},
    {Lemon, 3, {2}},
    {Plum, 3, {1}},
    {AnyBar, 3, {1}},
    // The roulette's awards, keyed as the server keys them.
    {12, 1, {250, 80, 30, 15, 3, 5, 7}},
};

PayTable PaysInUse(const std::map<int, int>& room) {
    return ServerPaysOr(kPays, room, kServerTableFrom);
}

Win ReadLine(const Board& board, int line, const PayTable& pays, double lineBet) {
    const PayLine& cells = Lines().at(line - 1);
    Win win{.line = line, .symbol = None};
    for (const int cell : cells) {
        const int symbol = board.at(cell);
        if (win.symbol == None) {
            if (symbol == None) continue;
            win.symbol = symbol;
            // The starting ingot is left out of its own count, so three ingots give 2, which kPays
            // doesn't pay. IngotLines finds those lines instead.
            if (symbol != IngotStack) ++win.count;
        } else if (symbol == win.symbol || symbol == Wild) {
            ++win.count;
        } else if (IsBar(win.symbol) || win.symbol == AnyBar) {
            if (!IsBar(symbol)) continue;
            // _3Bar, Wild, _2Bar gets here on its third cell and ends as AnyBar with a count of 3,
            // paying 1 rather than 8.
            win.symbol = AnyBar;
            ++win.count;
        } else {
            break;
        }
    }
    win.pay = pays.Pay(win.symbol, win.count);
    win.amount = lineBet * win.pay;
    win.cells.assign(cells.begin(), cells.begin() + win.count);
    return win;
}

std::vector<Win> LineWins(const Board& board, int lines, const PayTable& pays, double lineBet) {
    std::vector<Win> wins;
    // A room may allow eight lines, but the table holds five, so a higher count is capped here.
    for (int line = 1; line <= std::min(lines, kLineCount); ++line) {
        Win win = ReadLine(board, line, pays, lineBet);
        if (win.amount > 0) wins.push_back(std::move(win));
    }
    return wins;
}

Cells ScatterMarks(const Board& cells) {
    Cells marks;
    for (int cell = 0; cell < kCellCount && kMarksFrom + cell < std::ssize(cells); ++cell) {
        if (cells[kMarksFrom + cell] == Scatter) marks.push_back(cell);
    }
    return marks;
}

std::vector<int> IngotLines(const Board& board, int lines) {
    std::vector<int> found;
    for (int line = 1; line <= std::min(lines, kLineCount); ++line) {
        int ingots = 0;
        bool whole = true;
        for (const int cell : Lines()[line - 1]) {
            const int symbol = board.at(cell);
            // Empty cells are skipped only ahead of the first ingot: empty, ingot, ingot stays
            // whole, while ingot, empty, ingot does not.
            if (symbol == None && ingots == 0) continue;
            whole = whole && symbol == IngotStack;
            ingots += symbol == IngotStack ? 1 : 0;
        }
        // A line of empty cells also stays whole, and the ingot count keeps it out.
        if (whole && ingots > 0) found.push_back(line);
    }
    return found;
}

double IngotLinesPay(int ingotLines, double lineBet) {
    // The full set pays 100 line bets, not five times 10; four lines pay 40.
    if (ingotLines >= kLineCount) return kAllIngotLinesOdds * lineBet;
    return ingotLines * kIngotLineOdds * lineBet;
}

int IngotLinesOfAward(int award) {
    constexpr int kLinesAwards = 90, kAllLinesAward = 99;
    return award == kAllLinesAward ? kLineCount : award - kLinesAwards;
}

const LineTable& GoldLines() {
    // The 3x3 block of each group, by its first column and row.
    constexpr std::array<std::pair<int, int>, kGroups> kBlocks{{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}}};
    // The order of blocks and of lines within a block is a contract: GroupJackpots reads the group
    // from index / 5 and the position from index % 5. The blocks overlap, so one ingot can serve
    // several groups, and the centre cell 12 lies in all five.
    static const LineTable lines = [kBlocks] {
        LineTable table;
        for (const auto& [column, row] : kBlocks) {
            const auto at = [&](int c, int r) { return (column + c) * kGoldSide + row + r; };
            table.push_back({at(0, 1), at(1, 1), at(2, 1)});
            table.push_back({at(0, 0), at(1, 0), at(2, 0)});
            table.push_back({at(0, 2), at(1, 2), at(2, 2)});
            table.push_back({at(0, 0), at(1, 1), at(2, 2)});
            table.push_back({at(0, 2), at(1, 1), at(2, 0)});
        }
        return table;
    }();
    return lines;
}

std::vector<int> GoldWins(const Board& board) {
    std::vector<int> wins;
    for (int line = 0; line < std::ssize(GoldLines()); ++line) {
        const PayLine& cells = GoldLines()[line];
        if (std::ranges::all_of(cells, [&](int cell) { return board.at(cell) == IngotStack; })) wins.push_back(line);
    }
    return wins;
}

std::vector<int> GroupJackpots(const std::vector<int>& wonLines, int group) {
    std::vector<int> jackpots;
    for (const int line : wonLines) {
        if (line / kGroupLines == group - 1) jackpots.push_back(kGroupLines - line % kGroupLines);
    }
    // The full group's jackpot replaces the five single ones. The test goes by count, so wonLines
    // must not repeat a line.
    if (std::ssize(jackpots) >= kGroupLines) return {0};
    return jackpots;
}

double GroupOdds(const std::vector<int>& wonLines, int group, const std::vector<double>& odds) {
    double total = 0;
    for (const int index : GroupJackpots(wonLines, group)) total += index < std::ssize(odds) ? odds[index] : 1.0;
    return total;
}

int GoldCellOf(int cell) {
    const int reel = cell / classic::kSide;
    const int row = cell % classic::kSide;
    // One column and one row of margin: cell 5 is reel 1, row 2, and lands on 2 x 5 + 3 = 13.
    return (reel + 1) * kGoldSide + row + 1;
}

// The index is the sector. SectorOf lists the same positions by award, so a change here needs the
// matching change there.
const std::array<int, kSectors> kSectorAwards{Big_Bonus,   Bonus_X7,    Small_Bonus, Mini_Bonus,   Bonus_X5, Mini_Bonus,
                                              Small_Bonus, Mini_Bonus,  Bonus_X3,    Medium_Bonus, Bonus_X7, Mini_Bonus,
                                              Bonus_X3,    Small_Bonus, Mini_Bonus,  Bonus_X5};

int DrawsOf(int award) {
    // Three sectors share Small_Bonus, and 1200 splits into three equal runs of 400; 1000 splits
    // evenly by two or five.
    return award == Small_Bonus ? 1200 : 1000;
}

std::optional<int> SectorOf(int award, int draw) {
    const auto pick = [draw](std::initializer_list<int> sectors, int each) {
        // A draw past the last run stays on the last sector; only that end is clamped, so a draw
        // must not be negative.
        return std::data(sectors)[std::min<int>(draw / each, std::ssize(sectors) - 1)];
    };
    switch (award) {
        case Big_Bonus: return 0;
        case Medium_Bonus: return 9;
        case Small_Bonus: return pick({2, 6, 13}, 400);
        case Mini_Bonus: return pick({3, 5, 7, 11, 14}, 200);
        case Bonus_X3: return pick({8, 12}, 500);
        case Bonus_X5: return pick({4, 15}, 500);
        case Bonus_X7: return pick({1, 10}, 500);
        default: return std::nullopt;
    }
}

double RouletteOdds(int award) {
    // The code splits into row and count: 126 reads row 12 at count 6, which pays 5.
    return kPays.Pay(award / 10, award % 10);
}

}  // namespace gh::ingot_stack
