// Where the floating button rests in each game.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "engine/draw/Canvas.h"

namespace gh {

class Node;

// Empty for a scene that leaves the choice to its game manager.
std::optional<Vec2> FloatingButtonPlace(std::string_view sceneName);

// Where in the drawing order the button's canvas stands.
struct ButtonSorting {
    SortingLayer layer;
    int order;
    bool operator==(const ButtonSorting&) const = default;
};
// Over everything but tips and transitions, unless a game wants it among its own pop-ups. Such a game leaves it there
// for the game scenes after it, until a hall, lobby or loading scene puts it back.
ButtonSorting FloatingButtonSorting(std::string_view sceneName, ButtonSorting before);

// The screen point nearest to `wanted` at which a square of that side covers none of the scene's buttons, texts and
// figures, nor the game's tool plane; where there is none, the one that covers least of them, controls counting most.
Vec2 ClearOfControls(Vec2 wanted, float side);
// Where to go from `now` when something has come up under it, or when `wanted` has come clear again.
std::optional<Vec2> BetterPlace(Vec2 now, Vec2 wanted, float side);
// The controls and figures that a square at this place of the screen would cover.
std::vector<const Node*> CoveredBy(const Rect& place);
// Whether one of the current scene's buttons lies at this screen point.
bool IsOverSceneButton(Vec2 point);

}  // namespace gh
