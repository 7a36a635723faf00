// Where the label of a coin burst stands: on its burst, unless that lies under a title or a plate.
#pragma once

#include <span>
#include <vector>

#include "base/Math.h"

namespace gh {
class Node;
}

namespace gh::fish {

// A label of `area` lies on none of `covered`, nor so near one that the pulse of a title would reach it.
bool IsClear(const Rect& area, std::span<const Rect> covered);

// How far to move a label of `area` up (down, when negative) so that it lies on none of `covered` and within `sight`:
// the shortest such move. When there is none, it only comes into sight.
float ClearShift(const Rect& area, std::span<const Rect> covered, const Rect& sight);

// What `node` draws while it shows and has not faded out: its pictures, lights aside, and its texts. A node smaller
// than `fullScale`, as while it grows in, is measured as if it had grown to that scale.
void AddDrawnAreas(Node& node, std::vector<Rect>& areas, float fullScale = 0);

}  // namespace gh::fish
