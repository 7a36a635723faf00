// Shapes a text, breaks it into lines and fits it into a box. Internal to the text widgets.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/TextStyle.h"

namespace gh {

// The height of a capital in ems. Lines are centred on it, which is where the eye expects them.
inline constexpr float kCapHeight = 0.7f;

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;                    // on the baseline, from the top left corner of the box, y up
    std::optional<Color> color;  // from a tag
};

struct TextLayout {
    float size = 0;  // the em, after shrinking
    Vec2 extent;     // the room it takes, outline included
    std::vector<PlacedGlyph> glyphs;
};

// A side of the box that is 0 sets no limit; the text is then aligned about that edge.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace gh
