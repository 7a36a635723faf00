// Where the floating button rests in each game.
#pragma once

#include <optional>
#include <string_view>

#include "base/Math.h"

namespace gh {

// Empty for a scene that leaves the choice to its game manager.
std::optional<Vec2> FloatingButtonPlace(std::string_view sceneName);

// The screen point nearest to `wanted`, above or below it, at which a square of that side covers none of the current
// scene's buttons and texts.
Vec2 ClearOfControls(Vec2 wanted, float side);
// Whether one of the current scene's buttons lies at this screen point.
bool IsOverSceneButton(Vec2 point);

}  // namespace gh
