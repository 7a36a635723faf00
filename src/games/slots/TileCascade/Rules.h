// The rules of the tile games: ways from the first reel, tiles that fall after a win, gold tiles that turn wild, a
// multiplier that climbs with every step of a cascade, and scatters that win free spins. Plain code, for the client and
// the dealer alike.
#pragma once

#include <array>

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::tile_cascade {

// Each step's multiplier; the last for every later step.
using Ladder = std::array<int, 4>;
inline constexpr Ladder kLadder{1, 2, 3, 5};
inline constexpr Ladder kFreeLadder{2, 4, 6, 10};

// What sets one game's tiles apart.
struct TileSet {
    Grid grid;
    int plainTiles = 0;  // tiles 1 to this are plain; each has a gold one, `kGold` higher
    int wild = 0;
    int scatter = 0;
    int superScatter = 0;  // 0 for none; it counts as a scatter too
    // Free spins: on scatter tiles (three or more), or on reels that show one.
    bool countsScatterReels = false;

    int CellsPerStep() const { return grid.CellCount(); }
    bool IsPlain(int tile) const { return tile >= 1 && tile <= plainTiles; }
    bool IsGold(int tile) const { return IsPlain(tile - kGold); }
    bool IsScatter(int tile) const { return tile == scatter || (superScatter != 0 && tile == superScatter); }
    // A plain or gold tile's face; any other tile itself.
    int FaceOf(int tile) const { return IsGold(tile) ? tile - kGold : tile; }

    static constexpr int kGold = 10;
};

// The ways that one cell of the first reel starts: the same tile, its gold one or a wild on each reel that follows.
struct Way {
    int tile = 0;
    int row = 0;    // of the first reel, from 0
    int reels = 0;  // 3 to 5
    int ways = 1;   // the matching cells of each reel, multiplied
    double pay = 0;
    double amount = 0;  // pay x total bet x ways x the step's multiplier
    Cells cells;        // every matching cell, the first reel's too, in cell order
    Cells gold;         // those that are gold tiles
    Cells wilds;
};

struct ScatterCount {
    Cells cells;          // every scatter, super scatters too, in cell order
    Cells super;          // the super scatters alone
    int reels = 0;        // that show one
    int secondReel = -1;  // from 0: the reel of the second scatter, unless that is the last reel
    // Counted as the game counts them: tiles, or reels.
    int Count(const TileSet& tiles) const { return tiles.countsScatterReels ? reels : static_cast<int>(cells.size()); }
};

// One board of a cascade.
struct Step {
    Board board;
    int index = 0;
    int multiplier = 1;
    std::vector<Way> ways;
    double win = 0;
    Cells winners;    // every winning cell once, in cell order
    Cells removed;    // they leave the board: all but the gold tiles
    Cells turnsWild;  // the winning gold tiles
    ScatterCount scatters;

    bool IsWin() const { return !ways.empty(); }
    // The removed rows of a reel, from 1, as the digits of one number: rows 1, 3 and 4 give 134. 0 for none.
    int DropCode(const Grid& grid, int reel) const;
};

int StepMultiplier(int step, bool freeGame);

Step EvaluateStep(const TileSet& tiles, const PayTable& pays, Board board, int index, bool freeGame, double totalBet);

// Every board that the cells hold, one after the other, up to and with the first that wins nothing.
std::vector<Step> EvaluateSpin(const TileSet& tiles, const PayTable& pays, const Board& cells, bool freeGame,
                               double totalBet);
double TotalWin(const std::vector<Step>& steps);

// The spin's scatters: those of the last board that the cells deal, though the cascade may have ended before it; or
// those of the last step evaluated. None for no step.
ScatterCount SpinScatters(const TileSet& tiles, const Board& cells, const std::vector<Step>& steps, bool lastDealt);

// The board that follows a winning step: the gold winners have turned wild, the removed tiles are gone, the rest has
// fallen, and `draw` has filled each reel from above.
Board NextBoard(const TileSet& tiles, const Step& step, const std::function<int(int reel)>& draw);

// Super scatters pay by how many there are, with scatters on three reels or more: times the total bet.
double SuperScatterRate(int count);

}  // namespace gh::tile_cascade
