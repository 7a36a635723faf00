// The figures that draw LinguineRosso's tomatoes, a kind for each colour in each phase of the round, and the plate that
// a feature serves a tomato on. A figure plays the names its phase is sent ("hit", "hit1" to "hit6", "fix", "hit1a",
// "end1a" to "end3a", "sleep2"); the plate comes in as "in1" or "in2", loops in "loop" and goes in "out".
#pragma once

#include <memory>
#include <string_view>

#include "engine/motion/Skeleton.h"
#include "games/slots/LinguineRosso/Tomatoes.h"

namespace gh {
class CellView;
}

namespace gh::linguine_rosso {

std::shared_ptr<const SkeletonData> TomatoFigure(TomatoColor color, TomatoPhase phase);
std::shared_ptr<const SkeletonData> PlateFigure();

// The cell's tomato, of this colour, plays `clip` of its phase's figure. Its value's label stays as it was.
void PlayTomatoFigure(CellView& view, TomatoColor color, TomatoPhase phase, std::string_view clip, bool loop);

// The plate under a cell's tomato. Type 1 or 2 brings it in, unless it is there already, and it then loops: true when
// it came in. Type 0 takes it away; it stays out of sight until it is closed.
bool PlayPlate(CellView& view, int type);
// A plate that is there already, looping; for a tomato that moves to another board.
void PutPlate(CellView& view, int type);
// 0 when there is none.
int PlateOf(const CellView& view);
void ClosePlate(CellView& view);

}  // namespace gh::linguine_rosso
