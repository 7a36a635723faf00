// The symbols, lines and pays of the five-by-five slots with a super wild, what a board wins, and where the super
// wild's arrows land. Plain code, shared with the dealer.
#pragma once

#include <array>
#include <optional>

#include "slot/kit/rules/Lines.h"

namespace gh::super_wild {

// Symbols 6 to 9 are each game's own pictures, from the least paying to the best.
enum Symbol {
    N10 = 1,
    J,
    Q,
    K,
    A,
    Minor,
    Middle,
    Major,
    Hero,
    Wild,
    SuperWild,  // stands where the arrows start; counts as a wild
    Scatter,
};

constexpr int kCells = 25;
constexpr int kRows = 5;
constexpr int kDirections = 8;
constexpr int kLamps = 3;
// The farthest an arrow can reach on the grid.
constexpr int kFarthest = 4;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet.
extern const PayTable kPays;

// One line, read from reel 0. A super wild on reel 0 is taken as a wild, in `board` itself, so the lines after this
// one read it so too. A line that opens with wilds reads on as the first other symbol after them; the wilds alone
// pay instead when their own pay is at least as high. A scatter ends it.
Win JudgeLine(Board& board, const PayLine& line, int number, const Stake& stake);
// The line wins of the final board at the stake, whose multiplier is the free game's (it may be 0), and the scatters
// of the first board, which pay nothing.
Outcome Evaluate(const Board& final, const Board& first, const Stake& stake);

// The cell-number step of each direction: up, up-right, right, down-right, down, down-left, left, up-left.
inline constexpr std::array<int, kDirections> kSteps{-1, 4, 5, 6, 1, -4, -5, -6};
// The cell `distance` cells away in that direction, if it is on the grid.
std::optional<int> Target(int coordinate, int direction, int distance);
// The cells at that distance in the directions fired, in direction order. A direction named twice acts once, and
// one outside 0 to 7 never.
Cells TargetsAt(int coordinate, const std::vector<int>& fireWays, int distance);
// Every cell that the arrows reach, nearest first.
Cells Hits(int coordinate, const std::vector<int>& fireWays);
// The first board after the arrows: every cell they reach that holds no scatter turns wild.
Board Burned(Board first, int coordinate, const std::vector<int>& fireWays);

// The free games that scatters in the first board of a paid spin win.
constexpr int kFreeSpins = 8;
constexpr int kTriggerScatters = 3;
// Each level-up adds arrows by the wheel's value and these free games.
constexpr int kLevelUpSpins = 3;

// The lamps after a free spin's scatters: every third lamp is a level-up and puts the row out again.
struct Lamps {
    int lit = 0;
    int levelUps = 0;
};
Lamps CollectScatters(int litBefore, int scatters);

}  // namespace gh::super_wild
