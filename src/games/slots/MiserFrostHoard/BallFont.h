// The looks of a ball's figure, on the reels and in the records: one for each range of values.
#pragma once

#include <array>
#include <optional>

#include "base/Math.h"

namespace gh::miser_frost_hoard {

struct BallFont {
    Color top;
    Color foot;
};

// 1 or 2, 3 to 9, 10 to 19, 20 to 99, and 100 and more; a value below 1 has none.
inline std::optional<BallFont> NumSelect(int value) {
    constexpr std::array kFrom{1, 3, 10, 20, 100};
    constexpr std::array<BallFont, kFrom.size()> kFonts{{{Rgb(0xFFFFFF), Rgb(0x8FC8F0)},
                                                         {Rgb(0xE6F7FF), Rgb(0x3F8FD8)},
                                                         {Rgb(0xFFF4B8), Rgb(0xEE9D16)},
                                                         {Rgb(0xFFD9A0), Rgb(0xE0601A)},
                                                         {Rgb(0xFFC2E0), Rgb(0xC0208A)}}};
    for (int font = std::ssize(kFrom) - 1; font >= 0; --font) {
        if (value >= kFrom[font]) return kFonts[font];
    }
    return std::nullopt;
}

}  // namespace gh::miser_frost_hoard
