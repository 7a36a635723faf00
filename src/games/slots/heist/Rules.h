// What the two heist slots share of their win calculation: a 5x5 window, fifty lines, strongrooms that carry values,
// blue thieves that each take every value on the board, and a red thief that collects them in a respin while it
// climbs its reel. Each game prices lines and scatters by its own rule; the pieces here are the same for both.
#pragma once

#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::heist {

extern const Grid kGrid;
// Lines 1 to 5 are the rows 2, 1, 3, 0 and 4, so together they hold every cell once.
extern const LineTable kLines;
inline constexpr int kCells = 25;

// The symbols with a part of their own in a heist game.
struct Cast {
    int wild = 0;
    int scatter = 0;
    int strongroom = 0;
    int blue = 0;
    int red = 0;

    // A line that starts on one of these has no run; one met later ends it.
    bool EndsLine(int symbol) const {
        return symbol == scatter || symbol == strongroom || symbol == blue || symbol == red;
    }
};

// What a wild on the first reel does to a line.
enum class WildLead {
    TakesNextSymbol,  // it counts for the first other symbol, passing over empty cells
    PaysAsWild,       // it is the line's symbol, and only further wilds follow it
};

// The run along a line from its first cell: symbol, count and cells. Not priced.
Win WalkHeistLine(const Board& board, const PayLine& line, const Cast& cast, WildLead lead);

// Three scatters or more pay by the server's table once it has kServerEntriesForScatter entries (the key is
// `keyBase` + the count), else by `local`; times the total bet and the `multiplier` of a running free game.
inline constexpr std::size_t kServerEntriesForScatter = 81;
Scatters JudgeScatters(const Board& board, int scatter, int keyBase, const ServerPays& server, const PayTable& local,
                       double totalBet, double multiplier);

struct Strongroom {
    int cell = 0;
    double value = 0;
};

// The strongrooms on the board, in cell order, with the value the server put on each. A value that did not arrive
// counts as 0.
std::vector<Strongroom> FindStrongrooms(const Board& board, const std::vector<double>& values, int symbol);
double SumOf(const std::vector<Strongroom>& strongrooms);

// Blue thieves: each takes the sum of every strongroom on the board.
struct BlueThieves {
    Cells cells;
    bool isWin = false;  // one thief at least and one strongroom at least
    double each = 0;
    double total = 0;
};
BlueThieves JudgeBlueThieves(const Board& board, const Cast& cast, const std::vector<Strongroom>& strongrooms);

// The red thief: its cell, then the cells above it up to the top row, where it climbs in a respin. A thief on the
// top row is listed twice. `collects` is whether it takes the strongrooms on this board.
struct RedThief {
    Cells path;
    bool isWin = false;  // the thief and a strongroom are on the board
    double amount = 0;

    int Cell() const { return path.empty() ? -1 : path.front(); }
};
RedThief JudgeRedThief(const Board& board, const Cast& cast, const std::vector<Strongroom>& strongrooms, bool collects);
Cells ClimbPath(int cell);

// The first cell of each board that holds the red thief, or -1 for a board without one.
std::vector<int> RedCellsOf(const std::vector<Board>& boards, int red);

// The whole boards of a result that carries several one after the other, at most `declared` of them: a board that
// did not arrive whole is not played.
std::vector<Board> SplitBoards(const Board& cells, int declared);
// The values of each of those boards, 25 apiece; what did not arrive is 0.
std::vector<std::vector<double>> SplitValues(const std::vector<double>& values, int boards);

}  // namespace gh::heist
