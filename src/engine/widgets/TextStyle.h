// How a text looks: `{.size = 32, .color = kGold, .outline = 3}`, or a shared style varied: `kTitle.Sized(40)`.
#pragma once

#include <optional>

#include "base/Math.h"
#include "platform/Fonts.h"

namespace gh {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// How much of the spare room goes to the left, or above.
constexpr float ShareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Center ? 0.5f : 1;
}

constexpr float ShareBefore(VAlign align) {
    return align == VAlign::Top ? 0 : align == VAlign::Middle ? 0.5f : 1;
}

struct TextStyle {
    float size = 24;  // the em in design units; the largest, if the text shrinks
    Color color = {1, 1, 1, 1};
    std::optional<Color> gradient = {};  // the colour at the foot of the letters, `color` being that at their top
    float outline = 0;                   // its width in design units
    Color outlineColor = {0.13f, 0.06f, 0.02f, 1};
    float shadow = 0;  // how far below the letters their shadow falls
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;    // break lines at the node's width
    bool shrink = true;  // get smaller rather than leave the node's rectangle
    Font font = Font::Display;
    float lineSpacing = 1;
    bool tags = true;  // read <color=#rrggbb>, <color=red> and </color>; turn off for what players wrote

    bool operator==(const TextStyle&) const = default;

    constexpr TextStyle Sized(float value) const {
        TextStyle style = *this;
        style.size = value;
        style.outline = outline * value / size;
        style.shadow = shadow * value / size;
        return style;
    }
    constexpr TextStyle Colored(Color top, std::optional<Color> foot = {}) const {
        TextStyle style = *this;
        style.color = top;
        style.gradient = foot;
        return style;
    }
    constexpr TextStyle Aligned(Align horizontal, VAlign vertical = VAlign::Middle) const {
        TextStyle style = *this;
        style.align = horizontal;
        style.valign = vertical;
        return style;
    }
};

}  // namespace gh
