// The faces of the player-data panel. A slot's information bar dresses its credit in one of them, chosen by the game
// (entries 0 and 3 to 8).
#pragma once

#include <array>

#include "platform/FontFaces.h"

namespace gh {

inline constexpr std::array<Font, 9> MyFontStyle = {
    faces::kSansDisplay,
    Font::Body,
    Font::Regular,
    faces::kSerifDisplay,
    faces::kSansDisplayItalic,
    faces::kSerifDisplayItalic,
    faces::kSerifCalligraphic,
    faces::kMonospace,
    faces::kLight,
};

}  // namespace gh
