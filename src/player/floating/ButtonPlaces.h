// Where the floating button rests in each game.
#pragma once

#include <optional>
#include <string_view>

#include "base/Math.h"
#include "engine/draw/Canvas.h"

namespace gh {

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

}  // namespace gh
