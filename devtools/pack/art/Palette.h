// Colours, and the named gradients that recipes choose from.
#pragma once

#include <string>
#include <vector>

#include "devtools/pack/Recipe.h"

namespace gh::pack {

struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    Colour Towards(const Colour& other, float share) const;
    Colour Lighter(float share) const { return Towards({1, 1, 1, a}, share); }
    Colour Darker(float share) const { return Towards({0.03f, 0.01f, 0.06f, a}, share); }
    Colour Alpha(float factor) const { return {r, g, b, a * factor}; }
    // The same hue at full brightness.
    Colour Vivid() const;
    std::string Css() const;
};

inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0, 1};

// Evenly spaced colours, from the top of a gradient to its bottom.
struct Palette {
    std::vector<Colour> stops;

    Colour At(float share) const;
    Colour Light() const { return stops.front(); }
    Colour Middle() const { return At(0.5f); }
    Colour Dark() const { return stops.back(); }
    bool IsClear() const { return stops.size() == 1 && stops.front().a == 0; }
};

// Resolves a name, a colour or a list of colours. `own` holds the palettes that the recipe's file defines.
Palette FindPalette(const Json& written, const Json& own = Json::object());

}  // namespace gh::pack
