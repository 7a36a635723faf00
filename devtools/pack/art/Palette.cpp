/*
 * Resolves what a recipe writes as a palette into a list of colour stops, and does the arithmetic
 * on colours. FindPalette goes through the words: those with a "#" are parsed, the others are
 * looked up by NamedPalette, which calls FindPalette again on the definition it finds. Palettes of
 * the recipe's file come before the stock ones. The result has at least one stop, which Palette's
 * methods rely on.
 */
#include "devtools/pack/art/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace gh::pack {
namespace {

struct StockPalette {
    std::string_view name;
    std::string_view colours;
};

// Stops run from top to bottom of a gradient, which is not the same as light to dark: Light() of
// "dusk" is its first stop, #1c1248, darker than its last. The strings go through FindPalette like
// a recipe's own, so they follow the same syntax.
constexpr StockPalette kStock[] = {
    {"red", "#ff8a70,#e63c38,#a80f1c"},
    {"crimson", "#f0506a,#b3123a,#5e0620"},
    {"orange", "#ffc45e,#ef8420,#ad450a"},
    {"amber", "#ffe07a,#f7b025,#b86a06"},
    {"yellow", "#fffaa8,#ffe23a,#dba400"},
    {"lime", "#e2ff85,#96dc2c,#478f0c"},
    {"green", "#98f088,#3fba52,#11793a"},
    {"emerald", "#5fe8a8,#12a868,#04573c"},
    {"jade", "#c0f2d4,#58bd94,#1c705c"},
    {"teal", "#46dcd2,#1795a2,#0a4a68"},
    {"cyan", "#b4f8ff,#38ccf2,#0a7cb8"},
    {"blue", "#7ed0ff,#3585e6,#1542b0"},
    {"navy", "#4a74d6,#203c96,#0d1850"},
    {"indigo", "#9a92ff,#5646d8,#281a84"},
    {"purple", "#dc9cff,#9a4ae2,#5618a8"},
    {"violet", "#b478f5,#6c28b8,#340c6c"},
    {"magenta", "#ff8cf0,#d42cb8,#7c0c78"},
    {"pink", "#ff9cc8,#e84c90,#9c1858"},
    {"rose", "#ffd4dc,#ff8ca4,#cc4468"},
    {"brown", "#cf9860,#8c562a,#4c2810"},
    {"grey", "#b4b6c4,#767a8c,#434656"},
    {"gold", "#fff8cc,#ffd84a,#f2ab1c,#b56c08"},
    {"silver", "#ffffff,#dce2ee,#a8b2c8,#6c7690"},
    {"bronze", "#ffdcb4,#e09c58,#b0682c,#6e3a14"},
    {"steel", "#c4d2e4,#7488a4,#38465e"},
    {"wood", "#c48848,#94582a,#683818,#42200c"},
    {"stone", "#d4ccb8,#968e7c,#565044"},
    {"ivory", "#ffffff,#fbf5e2,#e0d2ac"},
    {"ice", "#ffffff,#c8f0ff,#78c4f0,#3c84cc"},
    {"fire", "#fff6a8,#ffbc28,#f7601a,#b8140c"},
    {"rainbow", "#ff5a5a,#ffb13c,#fff05a,#54dc6c,#44a8ff,#a45cf0"},
    {"royal", "#43308c,#2a1a62,#170d3c"},
    {"night", "#2c1e52,#1b1138,#0e0820"},
    {"wine", "#661630,#420c20,#220510"},
    {"pine", "#175238,#0d3524,#051c12"},
    {"abyss", "#12426c,#0a2848,#041426"},
    {"coffee", "#54341c,#38200e,#1e1006"},
    {"charcoal", "#3a3c48,#24252e,#121218"},
    {"white", "#ffffff"},
    {"black", "#000000"},
    {"shade", "#000000a8"},
    {"none", "#00000000"},
    {"hall", "#34146c,#220d4c,#140832,#0a041c"},
    {"dusk", "#1c1248,#4c2060,#8c3560,#e08040"},
    {"dawn", "#38489c,#9c78bc,#f8a8a0,#ffe0a0"},
    {"day", "#1c74d8,#54b0f4,#a8e0ff,#e8f8e8"},
    {"sunset", "#4c1860,#b8305c,#f87038,#ffc858"},
    {"midnight", "#04061e,#0c1848,#1c3474,#34589c"},
    {"aurora", "#080c30,#143c64,#149078,#7ce0a0"},
    {"desert", "#2868b0,#88b0c8,#f8d090,#f09c48"},
    {"jungle", "#06281e,#0e5434,#3c9040,#b0d060"},
    {"ocean", "#34c4e8,#1484cc,#0c4c9c,#082860"},
    {"deep", "#106094,#0a3868,#061c40,#030c22"},
    {"lava", "#160408,#480a10,#a0200c,#ff8018"},
    {"frost", "#142c68,#3868b0,#88bce8,#e0f4ff"},
    {"candy", "#8c50e0,#e870c8,#ffa8c0,#ffe4c0"},
    {"festival", "#48040e,#8c0c18,#c82420,#f07830"},
    {"haunted", "#0a0618,#24143c,#34385c,#3c7c68"},
    {"neon", "#08041e,#200a50,#64148c,#e03098"},
    {"casino", "#04200f,#0a4c28,#0e6c38,#063018"},
};

// The caller has seen the "#", so the digit check starts at index 1. It also keeps std::stoi from
// throwing. "#ff8a70" gives 255/255 = 1, 138/255 = 0.541 and 112/255 = 0.439 with alpha 1; in
// "#000000a8" the last pair makes alpha 168/255 = 0.659.
Colour ParseColour(const std::string& word) {
    constexpr size_t kOpaqueLength = 7;
    constexpr size_t kTranslucentLength = 9;
    if ((word.size() != kOpaqueLength && word.size() != kTranslucentLength) ||
        word.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw ContentError(fmt::format("'{}' is not #rrggbb or #rrggbbaa", word));
    }
    const auto channel = [&](size_t index) {
        return static_cast<float>(std::stoi(word.substr(1 + 2 * index, 2), nullptr, 16)) / 255;
    };
    return {channel(0), channel(1), channel(2), word.size() == kOpaqueLength ? 1 : channel(3)};
}

// A file's palette may build on the stock one of the same name: with "red" defined as
// "red,#000000", the inner "red" is no longer in `rest` and so finds the stock entry. Each step
// down removes one name, so the recursion ends.
Palette NamedPalette(const std::string& name, const Json& own) {
    if (own.contains(name)) {
        Json rest = own;
        rest.erase(name);  // so that a palette defined by itself is unknown, not endless
        return FindPalette(own.at(name), rest);
    }
    const auto stock = std::ranges::find(kStock, name, &StockPalette::name);
    if (stock == std::end(kStock)) throw ContentError(fmt::format("unknown palette '{}'", name));
    return FindPalette(stock->colours);
}

}  // namespace

// Alpha is blended too. The share is not clamped, so values outside 0 to 1 go past either colour.
Colour Colour::Towards(const Colour& other, float share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

// Dividing by the strongest channel keeps the proportions: (0.2, 0.4, 0.1) becomes (0.5, 1, 0.25).
// Black has no hue to keep and would divide by zero, so it becomes white. Alpha is unchanged.
Colour Colour::Vivid() const {
    const float brightest = std::max({r, g, b});
    return brightest > 0 ? Colour{r / brightest, g / brightest, b / brightest, a} : kWhite.Alpha(a);
}

std::string Colour::Css() const {
    return fmt::format("rgba({},{},{},{:.3f})", std::lround(r * 255), std::lround(g * 255), std::lround(b * 255), a);
}

// `share` must lie in 0 to 1. With four stops, 0.5 gives position 1.5, halfway between stops 1 and
// 2. At share 1 the index is already the last stop, and the std::min keeps the next one from
// running past the end.
Colour Palette::At(float share) const {
    const float position = share * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(position);
    return stops[index].Towards(stops[std::min(index + 1, stops.size() - 1)], position - static_cast<float>(index));
}

Palette FindPalette(const Json& written, const Json& own) {
    Palette palette;
    for (const std::string& word : WordsOf(written)) {
        if (word.starts_with('#')) {
            palette.stops.push_back(ParseColour(word));
        } else {
            // A name adds its stops in place, so "red,#000000" has four evenly spaced stops, three
            // from the stock palette and one black.
            std::ranges::copy(NamedPalette(word, own).stops, std::back_inserter(palette.stops));
        }
    }
    if (palette.stops.empty()) throw ContentError("a palette needs a colour");
    return palette;
}

}  // namespace gh::pack
