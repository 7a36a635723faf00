// Turns a picture recipe into pixels.
#pragma once

#include <array>
#include <string>

#include "devtools/pack/Recipe.h"
#include "devtools/pack/art/Figures.h"

namespace gh::pack {

const Grammar& PictureGrammar();

// In design units. Known without drawing.
struct PictureLayout {
    float width = 0;
    float height = 0;
    std::array<float, 4> border{};  // left, top, right, bottom
};

PictureLayout LayoutOf(const Recipe& recipe);

// True when its lettering is given in more than one language.
bool IsTranslated(const Recipe& recipe);

// The bytes of a PNG file. `palettes` are those of the recipe's file; `translation` is 0 for English.
std::string RenderPicture(const Recipe& recipe, const Json& palettes, size_t translation, const Figures& figures);

}  // namespace gh::pack
