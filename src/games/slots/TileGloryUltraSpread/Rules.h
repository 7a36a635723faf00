// Reels of 4, 5, 5, 5 and 4 tiles. Gold tiles stand only on the middle three reels; super scatters never on the first.
#pragma once

#include "games/slots/TileCascade/Rules.h"

namespace gh::tile_glory {

// The tiles: 1 兩條, 2 五條, 3 兩筒, 4 三筒, 5 五筒, 6 八萬, 7 白板, 8 發財, 9 紅中; 11 to 19 their gold ones.
inline constexpr int kWild = 10;  // 元寶
inline constexpr int kScatter = 20;
inline constexpr int kSuperScatter = 21;

inline const tile_cascade::TileSet kTiles{.grid = Grid::OfHeights({4, 5, 5, 5, 4}),
                                          .plainTiles = 9,
                                          .wild = kWild,
                                          .scatter = kScatter,
                                          .superScatter = kSuperScatter,
                                          .countsScatterReels = true};

// Times the total bet, for each way of three, four and five reels. The server's table, in tenths, takes its place
// once it has this many entries.
inline constexpr std::size_t kServerPaysFrom = 29;
inline const PayTable kPays{
    {1, 3, {0.1, 0.2, 0.4}}, {2, 3, {0.1, 0.2, 0.4}}, {3, 3, {0.2, 0.4, 0.6}},
    {4, 3, {0.3, 0.5, 1}},   {5, 3, {0.3, 0.5, 1}},   {6, 3, {0.4, 0.8, 2}},
    {7, 3, {0.5, 1.2, 3.5}}, {8, 3, {0.6, 2.4, 5}},   {9, 3, {0.9, 3.5, 6}},
};

// Free spins: two for each reel that shows a scatter, and four.
constexpr int FreeSpinsFor(int scatterReels) {
    return scatterReels >= 3 ? 2 * scatterReels + 4 : 0;
}

}  // namespace gh::tile_glory
