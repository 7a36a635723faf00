// The bet bar's credit, total bet and win, for a game that sizes them by what they read.
#pragma once

#include <functional>
#include <string_view>

#include "slot/Slot_QvGM_Base.h"

namespace gh {

class Text;

// Calls `fit` with each of the three texts of every bet bar of the game and what it reads, as the bar would write it
// now: the credit's too, before the bar has written it.
void ForEachBarFigure(const Slot_QvGM_Base& game, const std::function<void(Text& figure, std::string_view reads)>& fit);

// Scales a figure within the room it had on screen, where it then shrinks to fit.
void ScaleWithinRoom(Text& figure, float scale);

}  // namespace gh
