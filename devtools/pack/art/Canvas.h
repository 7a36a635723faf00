// What templates draw on: it collects SVG elements, and knows the house style of figures and lettering.
#pragma once

#include <functional>
#include <string>

#include "devtools/pack/Recipe.h"
#include "devtools/pack/art/Figures.h"
#include "devtools/pack/art/Image.h"
#include "devtools/pack/art/Palette.h"
#include "devtools/pack/art/Shapes.h"

namespace gh::pack {

// Widths are shares of the height of the letters.
struct LetterStyle {
    Palette fill;
    Palette rim = FindPalette("none");
    float rimWidth = 0.06f;
    Colour edge{0.16f, 0.07f, 0.02f, 1};
    float edgeWidth = 0.13f;
    float depth = 0.06f;
};

class Canvas {
public:
    using Drawing = std::function<void()>;

    // `palettes` are those of the recipe's file; `translation` picks among the alternatives of "English|中文".
    Canvas(const Figures& figures, const Json& palettes, size_t translation)
        : figures_(figures), palettes_(palettes), translation_(translation) {}

    Palette PaletteNamed(const Json& written) const { return FindPalette(written, palettes_); }
    Palette PaletteOf(const Recipe& recipe, const std::string& key, const std::string& fallback) const;

    // Paints, for Fill and Stroke: from top to bottom, from left to right, and from the centre outwards.
    std::string Down(const Palette& palette);
    std::string Across(const Palette& palette);
    std::string Outwards(const Palette& palette);
    // From one height to another, whatever the bounds of the thing painted.
    std::string DownBetween(float top, float bottom, const Palette& palette);

    void Fill(const std::string& path, const std::string& paint);
    void Stroke(const std::string& path, const std::string& paint, float width);
    void Glow(const Box& box, const Colour& colour);
    void Sparkle(const Box& box, const Colour& colour);
    void Add(const std::string& elements) { body_ += elements; }

    // Each draws `drawing` as a group: transformed, faded, cut to a path, or through SVG filter primitives.
    void Transformed(const std::string& transform, const Drawing& drawing);
    void Faded(float opacity, const Drawing& drawing);
    void Clipped(const std::string& path, const Drawing& drawing);
    void Filtered(const Box& region, const std::string& primitives, const Drawing& drawing);
    void Blurred(const Box& box, float radius, const Drawing& drawing);
    void Shadowed(const Box& box, const Drawing& drawing);

    // Figures fill the largest square in the box. Only glyphs take the ink, and the dark edge that sets them off.
    void DrawFigure(const std::string& name, const Box& box, const Palette& ink, bool edged = true);
    void DrawSilhouette(const std::string& name, const Box& box, const Colour& colour);
    // Figures seldom fill their square. This is the square in which the figure itself would just fill the box.
    Box SquareThatFills(const std::string& name, const Box& box) const;
    // Display lettering, as large as the box allows.
    void DrawLetters(const std::string& text, const Box& box, const LetterStyle& style);

    std::string Document(const Box& box) const;

private:
    std::string NewId();
    std::string Gradient(const std::string& element, const std::string& geometry, const Palette& palette);
    void Group(const std::string& attributes, const Drawing& drawing);
    void DrawLine(const std::string& line, const Box& box, const LetterStyle& style);

    const Figures& figures_;
    const Json& palettes_;
    size_t translation_;
    int ids_ = 0;
    std::string definitions_;
    std::string body_;
};

}  // namespace gh::pack
