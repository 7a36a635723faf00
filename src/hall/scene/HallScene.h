// The hall scene, and the builders of its parts. Each wires what it builds into the hall's controllers.
#pragma once

#include "engine/Node.h"

namespace gh {

class QvHall;

void BuildHallScene(Node& scene);

// The category column and a plane of buttons for each category.
void BuildGamePlanes(Node& mainPlane, QvHall& hall);
// The top bar, the jackpots and the bottom bar.
void BuildBars(Node& mainPlane, QvHall& hall);
// The buttons at the top right; the tool list and the panels go on `dialogs`. Returns the language panel.
Node& BuildTools(Node& mainPlane, Node& dialogs, QvHall& hall);
void BuildSignInPlane(Node& plane, Node& dialogs, Node& languagePanel, QvHall& hall);

}  // namespace gh
