// Five reels of four tiles. Gold tiles stand only on the middle three reels, where they are found with wilds.
#pragma once

#include "games/slots/TileCascade/Rules.h"

namespace gh::tile_triumph {

// The tiles: 1 兩條, 2 五條, 3 三筒, 4 五筒, 5 八萬, 6 白板, 7 發財, 8 紅中; 11 to 18 their gold ones.
inline constexpr int kWild = 9;  // 元寶
inline constexpr int kScatter = 10;
inline constexpr int kFreeSpins = 12;

inline const tile_cascade::TileSet kTiles{.grid = Grid(5, 4), .plainTiles = 8, .wild = kWild, .scatter = kScatter};

// Times the total bet, for each way of three, four and five reels.
inline const PayTable kPays{
    {1, 3, {0.1, 0.2, 0.4}}, {2, 3, {0.1, 0.2, 0.4}}, {3, 3, {0.2, 0.5, 1}}, {4, 3, {0.2, 0.5, 1}},
    {5, 3, {0.3, 0.8, 2}},   {6, 3, {0.5, 1.2, 3.5}}, {7, 3, {0.6, 2.4, 5}}, {8, 3, {0.9, 3.5, 6}},
};

}  // namespace gh::tile_triumph
