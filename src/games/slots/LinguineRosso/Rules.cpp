/*
 * Judges a board: which lines win and how much, and which cells hold tomatoes or scatters.
 * LineWins picks one pay table and has SingleLineAward judge the staked lines, while TomatoesOf
 * and RedTomatoesOf fill records whose cells, values and colors are parallel lists. Cells are
 * numbered down each reel, so an ascending scan goes reel by reel.
 */
#include "games/slots/LinguineRosso/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::linguine_rosso {
namespace {

constexpr int kShortestRun = 3;

// symbol x 10 + count for a line symbol and a count of 3 to 5, else 0.
int PayKeyOf(int symbol, int count) {
    return symbol >= Gratin && symbol <= Badge && count >= kShortestRun && count <= 5 ? PayKey(symbol, count) : 0;
}

Win SingleLineAward(const Board& board, const PayLine& line, const Stake& stake, const ServerPays* server) {
    Win win;
    int symbol = Tomato_red;  // stands for "not set": a line that starts on an empty cell counts nothing
    for (const int cell : line) {
        if (cell == line.front() && board.at(cell) != None) {
            symbol = board.at(cell);
        }
        // An empty first cell leaves symbol at Tomato_red, so this comparison fails at once and
        // the count is 0.
        if (board.at(cell) != symbol) {
            break;
        }
        win.cells.push_back(cell);
    }
    win.symbol = symbol;
    win.count = static_cast<int>(win.cells.size());
    if (win.count < kShortestRun || symbol > Badge) {
        return {};
    }
    const int key = PayKeyOf(symbol, win.count);
    // The server's table replaces kPays as a whole: a key it lacks pays 0 and does not fall back.
    if (server != nullptr) {
        const auto found = server->find(key);
        win.pay = found == server->end() ? 0 : found->second;
    } else {
        win.pay = kPays.Pay(symbol, win.count);
    }
    if (win.pay <= 0) {
        return {};
    }
    win.amount = stake.LineBet() * win.pay;
    return win;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

const PayTable kPays{
    {Badge, 3, {50, 200, 1000}}, {Chef, 3, {20, 100, 500}},       {Lady, 3, {17, 70, 300}}, {Waiter, 3, {15, 50, 200}},
    {Pasta, 3, {10, 30, 150}},   {MilleFeuille, 3, {5, 20, 100}}, {Pizza, 3, {3, 10, 50}},  {Gratin, 3, {3, 10, 50}},
};

// The index found in cells is used in values, so both lists must stay equally long: with cells 2 4
// 9 14 and values 5 10 1 100, cell 9 gives 1. A tomato without a value also gives 0; Holds tells
// the two apart.
int TomatoRecord::ValueAt(int cell) const {
    const auto found = std::ranges::find(cells, cell);
    return found == cells.end() ? 0 : values.at(found - cells.begin());
}

int TomatoRecord::Sum() const {
    int sum = 0;
    for (const int value : values) sum += value;
    return sum;
}

TomatoRecord TomatoesOf(const Board& board, const std::vector<int>& values) {
    TomatoRecord record;
    int yellows = 0;
    bool green = false;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        const int symbol = board[cell];
        if (IsTomato(symbol)) {
            record.cells.push_back(cell);
            record.values.push_back(cell < std::ssize(values) ? values[cell] : 0);
            record.colors.push_back(ColorOf(symbol));
            green = green || symbol == Tomato_green;
            yellows += symbol == Tomato_yellow;
        }
        // Runs for every cell, tomato or not, so that reels after the last yellow carry the count
        // on: yellows in cells 4 and 9 give 0 1 1 2 2.
        if (yellows > 0) {
            record.axisYellow.at(kGrid.ReelOf(cell)) = yellows;
        }
    }
    record.isHardRespin = yellows >= kYellowsForFourBoards;
    // Both flags can be set by one board. Five greens alone are one tomato short.
    record.isRespin = green && record.Count() >= kTomatoesForRespins;
    return record;
}

TomatoRecord RedTomatoesOf(const Board& board, const std::vector<int>& values, int number) {
    TomatoRecord record;
    record.board = number;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == Tomato_red) {
            record.cells.push_back(cell);
            record.values.push_back(cell < std::ssize(values) ? values[cell] : 0);
            record.colors.push_back(kRed);
        }
    }
    return record;
}

std::vector<Win> LineWins(const Board& board, const Stake& stake, const ServerPays& server) {
    // Any other size, the default empty table included, means the built-in pays.
    const ServerPays* table = server.size() == kServerTableSize ? &server : nullptr;
    return JudgeLines(kLines, stake.lines,
                      [&](const PayLine& line) { return SingleLineAward(board, line, stake, table); });
}

Cells ScattersOf(const Board& board) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == Scatter) cells.push_back(cell);
    }
    return cells;
}

}  // namespace gh::linguine_rosso
