/*
 * Turns a board of cell codes into what it wins. AwardCal looks for a change code first, maps the
 * codes to symbols, then pays either one all-of-a-kind award or the lines, which SingleLineAward
 * judges one reading at a time. The StoneSage wilds are counted last, because their number
 * multiplies whatever was won before. The grid, lines and pays are shared constants, and nothing
 * here keeps state between calls.
 */
#include "games/slots/LotusLadRisen2/Rules.h"

#include "slot/kit/rules/AllOfAKind.h"
#include "slot/kit/rules/LineSets.h"

namespace gh::lotus_lad_risen2 {
namespace {

constexpr int kLineCount = 15;

bool IsWild(int symbol) {
    return symbol == Wild || symbol == StoneSageWild;
}

const SymbolRoles kRoles{.wilds = {{Wild}, {StoneSageWild}}, .scatters = {Scatter}};

// The better of the leading wilds' own pay and the run of the first other symbol.
Win SingleLineAward(const Board& board, int index, const Stake& stake) {
    Win win{.line = index};
    // Line numbers start at 1 and the table at 0, so 16, the first line read from the right, is
    // element 15.
    const PayLine& line = kLines.at(index - 1);
    int symbol = board.at(line.front());
    if (symbol == Scatter) {
        return win;
    }
    int wildCount = 0;
    double wildValue = 0;
    if (IsWild(symbol)) {
        // Both wild kinds become Wild, the one with a row in kPays; a line of five wilds keeps
        // this symbol.
        symbol = Wild;
        for (const int cell : line) {
            if (!IsWild(board.at(cell))) {
                symbol = board.at(cell);
                break;
            }
            ++wildCount;
        }
        // Wilds have no pay of their own below five; a shorter lead only lengthens the next
        // symbol's run.
        if (wildCount >= 5) {
            wildValue = kPays.Pay(Wild, 5);
        }
    }
    int count = 0;
    double symbolValue = 0;
    // A wild can't stand in for a scatter: without this test W, W, W, scatter would count as a run
    // of four.
    if (symbol != Scatter) {
        // Counting restarts at the line's first cell, so leading wilds join the run: W, W, Doctor
        // counts three and pays 15.
        for (const int cell : line) {
            if (board.at(cell) != symbol && !IsWild(board.at(cell))) {
                break;
            }
            ++count;
        }
        symbolValue = count >= 3 ? kPays.Pay(symbol, count) : 0;
    }
    double value = symbolValue;
    // Five wilds tie at 1500 and are reported as Wild. When neither pays, this branch also runs,
    // and the amount of 0 makes AwardCal drop the win.
    if (wildValue >= symbolValue) {
        count = wildCount;
        symbol = Wild;
        value = wildValue;
    }
    win.symbol = symbol;
    win.count = count;
    win.pay = value;
    win.multiplier = stake.multiplier;
    win.amount = value > 0 ? value * stake.LineBet() * stake.multiplier : 0;
    win.cells.assign(line.begin(), line.begin() + std::min(count, static_cast<int>(line.size())));
    return win;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = BothWays(FifteenLines5x3());

// Each row gives the count its first pay belongs to: Doctor's 15, 40, 200 and 500 are for 3, 4, 5
// and 6.
const PayTable kPays{
    {WaterBottle, 3, {2, 5, 20, 50}},  {Whisky, 3, {3, 10, 40, 100}},        {HunTianling, 3, {5, 15, 60, 150}},
    {FireSpear, 3, {7, 20, 100, 250}}, {Motorcycle, 3, {10, 30, 160, 400}},  {Doctor, 3, {15, 40, 200, 500}},
    {AoGuang, 3, {20, 80, 400, 1000}}, {Lotuslad, 3, {50, 200, 1000, 2500}}, {Wild, 5, {1500, 6000}},
};

int Escape(int code) {
    // The code is the index, so the order must follow CellCode.
    static constexpr std::array kSymbols{None,          Lotuslad,    AoGuang, Doctor,      Motorcycle,
                                         FireSpear,     HunTianling, Whisky,  WaterBottle, Wild,
                                         StoneSageWild, Wild,        Wild,    Scatter};
    return code >= 1 && code < std::ssize(kSymbols) ? kSymbols[code] : code;
}

int CodeOf(int symbol) {
    // The lowest code wins, so Wild gives 9, never the change codes 11 or 12.
    for (int code = 1; code <= kScatterCode; ++code) {
        if (Escape(code) == symbol) return code;
    }
    return symbol;
}

Board Symbols(const Board& codes) {
    Board symbols;
    std::ranges::transform(codes, std::back_inserter(symbols), Escape);
    return symbols;
}

int FreeGamesFor(int scatters) {
    // Each scatter past the second adds seven games: four give 7 * (4 - 2) = 14.
    constexpr int kGamesPerScatter = 7;
    return scatters >= 3 && scatters <= 5 ? kGamesPerScatter * (scatters - 2) : 0;
}

Evaluation AwardCal(const Board& codes, const Stake& stake) {
    Evaluation result;
    ChangeInfo& change = result.change;
    // This reads the codes because Escape turns 11 and 12 into plain wilds. The first such cell
    // decides, and later ones are ignored.
    for (int cell = 0; cell < std::ssize(codes) && change.trantype == Trantype::None; ++cell) {
        if (codes[cell] == kBigCode) {
            change = {.trantype = Trantype::Big, .axis = kGrid.ReelOf(cell)};
        } else if (codes[cell] == kVeryBigCode) {
            // The reel to its right; a last reel has none, so the change stays on it.
            change = {.trantype = Trantype::VeryBig, .axis = std::min(kGrid.ReelOf(cell) + 1, kGrid.Reels() - 1)};
        }
    }

    const Board board = Symbols(codes);
    // A board of scatters and wilds alone has no award of its own: its lines are judged.
    if (const auto allOfAKind = FindAllOfAKind(board, kRoles)) {
        change.slot = allOfAKind->symbol;
    }
    if (change.slot != None) {
        // The stake's multiplier is left out here; only lines use it.
        result.outcome.extra = stake.totalBet * kPays.Pay(change.slot, kAllOfAKind);
    } else {
        // The cap keeps index + kFromRight within the thirty readings.
        for (int index = 1; index <= std::min(stake.lines, kLineCount); ++index) {
            const Win left = SingleLineAward(board, index, stake);
            if (left.amount > 0) result.outcome.wins.push_back(left);
            // A run of five fills the line, so reading it from the right would pay it twice.
            if (left.count == 5) continue;
            if (const Win right = SingleLineAward(board, index + kFromRight, stake); right.amount > 0) {
                result.outcome.wins.push_back(right);
            }
        }
    }
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        result.Wild2_Rate += board[cell] == StoneSageWild ? 1 : 0;
        if (board[cell] == Scatter) result.scatters.push_back(cell);
    }
    result.outcome.scatters = CountScatters(board, kGrid, Scatter);
    // The count is itself the factor, on top of the stake's multiplier: 15 at multiplier 3 with
    // two StoneSage wilds becomes 90. A win's pay and multiplier fields stay as they were.
    if (result.Wild2_Rate >= 2) {
        for (Win& win : result.outcome.wins) {
            win.amount *= result.Wild2_Rate;
        }
        result.outcome.extra *= result.Wild2_Rate;
    }
    return result;
}

}  // namespace gh::lotus_lad_risen2
