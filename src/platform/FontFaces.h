// Faces beyond the house's three, for the few texts that a game dresses in a face of its own, such as a slot's
// credit. Each draws the letters it has in its own face, and the others as Font::Display does.
#pragma once

#include "platform/Fonts.h"

namespace gh::faces {

inline constexpr Font kSansDisplay{3};         // upright and a little narrow
inline constexpr Font kSerifDisplay{4};        // sharp serifs with thick and thin strokes
inline constexpr Font kSansDisplayItalic{5};   // the narrow sans, leaning
inline constexpr Font kSerifDisplayItalic{6};  // the sharp serif, leaning
inline constexpr Font kSerifCalligraphic{7};   // brush-like serifs, as in Chinese print
inline constexpr Font kMonospace{8};           // every figure as wide as the next
inline constexpr Font kLight{9};               // the house's geometric face, thin

// The number of fonts, the house's three included.
inline constexpr int kFontCount = 10;

}  // namespace gh::faces
