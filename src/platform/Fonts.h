// Turns text into positioned glyphs, choosing for each letter the first installed font that has it, and keeps each
// glyph's picture in an atlas so that it is rasterised once however the text changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Math.h"
#include "platform/Texture.h"

namespace gh {

// Display is the heavy face of titles, buttons and amounts; Body is for paragraphs and what the player types. Regular
// is Body at regular weight, for the few texts that are not drawn bold.
enum class Font { Display, Body, Regular };

// Lengths are in ems, y up.
struct Glyph {
    std::uint16_t face = 0;
    std::uint16_t id = 0;       // 0: no font has the letter
    std::uint32_t cluster = 0;  // the byte of the text at which its letter begins
    float advance = 0;
    Vec2 offset;
};

struct GlyphImage {
    const Texture* texture = nullptr;  // null for a blank
    Vec2 uvMin;
    Vec2 uvMax;
    Vec2 topLeft;  // in ems from the pen, y up
    Vec2 size;     // in ems
};

class Fonts {
public:
    Fonts();
    ~Fonts();

    // Shapes one line of UTF-8.
    std::vector<Glyph> Shape(std::string_view text, Font font);

    // The glyph at so many pixels to the em; with an outline (in ems), the stroke around it instead.
    // Good until the next Trim.
    const GlyphImage& ImageOf(const Glyph& glyph, int pixelSize, float outline);
    // Empties the atlas if it has grown large. Call between frames.
    void Trim();

    int RasterisedCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace gh
