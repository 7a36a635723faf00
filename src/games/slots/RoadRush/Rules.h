// RoadRush's symbols, its nine paths judged from each end, its prizes numbered 1 to 41, and what a board wins: a wild
// stands in and each path and side has a multiplier from the server, and scatters pay in runs of reels from either
// edge, a wild holding a reel's place. Plain code, shared with the dealer.
#pragma once

#include <functional>

#include "slot/kit/rules/Lines.h"

namespace gh::road_rush {

enum SlotIconName {
    None = 0,
    方向盤 = 1,  // the steering wheel
    輪胎,        // the tyre
    活塞,        // the piston
    骰子,        // the dice
    火星塞,      // the spark plug
    加油站,      // the filling station
    油桶,        // the oil drum
    綠卡車,      // the green truck
    藍卡車,      // the blue truck
    红卡車,      // the red truck
    Wild,
    Scatter,
};

constexpr int kPaths = 9;

extern const Grid kGrid;
// The paths read from the left, then (10 to 18) the same from the right.
const LineTable& Lines();

// A prize's number in the server's pay table, 1 to 41 by symbol and count; 0 for none.
int AwardNumber(int symbol, int count);
// Its symbol and count; nothing for an unknown number.
std::optional<PayTable::SymbolCount> AwardOf(int number);
// The prizes as the server prices them, by number. A prize the table lacks pays 0.
PayTable PaysOf(const ServerPays& server);
// The practice server's table, by symbol and count.
extern const PayTable kPays;

// What the server multiplies each path's win by: entry n - 1 for path n, from the left and from the right, taken as
// sent. A missing entry is 1.
struct Multipliers {
    std::vector<int> left, right;

    int Of(int line) const;  // line 1 to 18
};

// What a developer's wild run is multiplied by, drawn from these.
constexpr int kLeastDrawnMultiplier = 2;
constexpr int kMostDrawnMultiplier = 9;

// A developer's board comes with no multipliers: each side of a played path whose run holds a wild takes `draw()`, the
// left side before the right, path by path; the others take 1.
Multipliers DrawnMultipliers(const Board& board, int played, const std::function<int()>& draw);

struct Judgement {
    // Line n (1 to 9) won from the left, line n + 9 from the right; a run of five pays once, from the left. Every run
    // that makes a prize is here, even one whose odds or multiplier are 0: its lamps light all the same.
    Outcome outcome;
    Cells scatterWilds;  // wilds that held a reel's place in a scatter run
};

// `played` paths at `betUnit` a line; scatters pay their odds x the bet unit x the paths played.
Judgement Judge(const Board& board, const PayTable& pays, const Multipliers& multipliers, double betUnit, int played);

}  // namespace gh::road_rush
