// Where the coins of a rain land: on whole units of the sea, with their labels apart.
#pragma once

#include <vector>

#include "base/Chance.h"
#include "base/Math.h"

namespace gh::fish {

// `count` places in units, x from -7 to 6 and y from -5 to 4, no two alike. Two in one row stand at least two
// columns apart, so that the labels of their coins do not run into each other, as long as the rows have room.
std::vector<Vec2> RainCells(Chance& chance, int count);

}  // namespace gh::fish
