// A window whose every cell is a reel (ReelStyle::PerCell) can stop in waves: groups of cells told to stop together.
#pragma once

#include "slot/kit/ReelSet.h"

namespace gh {

// In seconds.
struct WaveRhythm {
    float lead = 0.5f;        // before the first wave
    float gap = 0.25f;        // before each later wave
    float turboWait = 0.25f;  // in turbo, before every cell stops at once
};

// The diagonals from the top-left cell to the bottom-right one: wave n holds the cells whose reel and row add up to n.
std::vector<Cells> DiagonalWaves(const Grid& grid);

// Stops the cells of each wave together, wave after wave; cells that aren't spinning are passed over.
Routine StopInWaves(ReelSet& reels, std::vector<Cells> waves, WaveRhythm rhythm);

}  // namespace gh
