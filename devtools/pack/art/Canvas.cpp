/*
 * Builds an SVG document as two growing texts: the definitions and the body. Shapes are appended
 * to the body, so what is drawn later lies on top. Gradients go into the definitions under a fresh
 * id and come back as a paint to hand to Fill or Stroke. Groups, clips and filters open an
 * element, run the drawing they are given, which appends to the same body, and close it. Document
 * puts both texts together at the end.
 */
#include "devtools/pack/art/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include "base/Strings.h"

namespace gh::pack {
namespace {

constexpr float kFontSize = 100;
constexpr float kCapitalHeight = 70;  // of League Spartan at that size
// How far letters may be squeezed sideways before their height gives way too.
constexpr float kNarrowestLetters = 0.82f;
constexpr float kGlyphEdgeWidth = 0.05f;

std::string Escaped(const std::string& text) {
    // The ampersand has to go first, or the one in "&lt;" would be escaped again.
    return Replace(Replace(text, "&", "&amp;"), "<", "&lt;");
}

std::string TextElement(const std::string& text, const std::string& attributes) {
    return fmt::format(R"(<text font-family="League Spartan, Noto Sans CJK SC" font-weight="800" font-size="{}" )"
                       R"(stroke-linejoin="round" {}>{}</text>)",
                       kFontSize, attributes, Escaped(text));
}

// Latin lines are measured from capital height, and tails count half, so that J, Q and K come out alike.
Box MeasureLine(const std::string& line) {
    Box ink = InkOf(TextElement(line, ""));
    // Any byte above 127 belongs to a character outside ASCII; such lines keep their measured ink.
    if (std::ranges::any_of(line, [](unsigned char c) { return c > 127; })) return ink;
    const float top = std::min(ink.y, -kCapitalHeight);
    // The baseline is at 0 and up is negative. Ink from -72 to 18 gives a height of 9 + 72 = 81,
    // and a line of small letters still gets at least 70.
    return {ink.x, top, ink.w, std::max(ink.Bottom(), 0.0f) / 2 - top};
}

}  // namespace

Palette Canvas::PaletteOf(const Recipe& recipe, const std::string& key, const std::string& fallback) const {
    return PaletteNamed(recipe.Parameters().value(key, Json(fallback)));
}

std::string Canvas::NewId() {
    return fmt::format("n{}", ++ids_);
}

std::string Canvas::Gradient(const std::string& element, const std::string& geometry, const Palette& palette) {
    // A single colour needs no gradient, and the offsets below would divide by zero. Five stops
    // get 0, 0.25, 0.5, 0.75 and 1.
    if (palette.stops.size() == 1) return palette.Light().Css();
    const std::string id = NewId();
    definitions_ += fmt::format(R"(<{} id="{}" {}>)", element, id, geometry);
    for (size_t i = 0; i < palette.stops.size(); ++i) {
        definitions_ +=
            fmt::format(R"(<stop offset="{}" stop-color="{}"/>)",
                        static_cast<float>(i) / static_cast<float>(palette.stops.size() - 1), palette.stops[i].Css());
    }
    definitions_ += fmt::format("</{}>", element);
    return fmt::format("url(#{})", id);
}

// Like Across and Outwards, measured on the bounding box of whatever is painted, so one paint fits
// shapes of any size. SVG paints nothing with it on a shape without width or height, such as a
// level line.
std::string Canvas::Down(const Palette& palette) {
    return Gradient("linearGradient", R"(x2="0" y2="1")", palette);
}

std::string Canvas::Across(const Palette& palette) {
    return Gradient("linearGradient", "", palette);
}

std::string Canvas::Outwards(const Palette& palette) {
    return Gradient("radialGradient", "", palette);
}

// Fixed in the coordinates in force where the paint is used, so that several paths, or letters and
// their rim, can share one run of colour.
std::string Canvas::DownBetween(float top, float bottom, const Palette& palette) {
    return Gradient("linearGradient",
                    fmt::format(R"(gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}")", top, bottom),
                    palette);
}

void Canvas::Fill(const std::string& path, const std::string& paint) {
    body_ += fmt::format(R"(<path d="{}" fill="{}"/>)", path, paint);
}

void Canvas::Stroke(const std::string& path, const std::string& paint, float width) {
    body_ += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" )"
                         R"(stroke-linecap="round"/>)",
                         path, paint, width);
}

void Canvas::Glow(const Box& box, const Colour& colour) {
    Fill(Ellipse(box),
         Outwards({{colour, colour.Alpha(0.78f), colour.Alpha(0.42f), colour.Alpha(0.13f), colour.Alpha(0)}}));
}

void Canvas::Sparkle(const Box& box, const Colour& colour) {
    Glow(box.Scaled(0.6f), colour.Alpha(0.7f));
    Fill(Star(box, 4, 0.13f), colour.Lighter(0.7f).Css());
}

void Canvas::Group(const std::string& attributes, const Drawing& drawing) {
    body_ += fmt::format("<g {}>", attributes);
    drawing();
    body_ += "</g>";
}

void Canvas::Transformed(const std::string& transform, const Drawing& drawing) {
    Group(fmt::format(R"(transform="{}")", transform), drawing);
}

void Canvas::Faded(float opacity, const Drawing& drawing) {
    Group(fmt::format(R"(opacity="{}")", opacity), drawing);
}

void Canvas::Clipped(const std::string& path, const Drawing& drawing) {
    const std::string id = NewId();
    definitions_ += fmt::format(R"(<clipPath id="{}"><path d="{}"/></clipPath>)", id, path);
    Group(fmt::format(R"svg(clip-path="url(#{})")svg", id), drawing);
}

void Canvas::Filtered(const Box& region, const std::string& primitives, const Drawing& drawing) {
    // An SVG filter without primitives would make the drawing vanish.
    if (primitives.empty()) return drawing();
    const std::string id = NewId();
    // Whatever falls outside the region is cut off. SVG filters work in linearRGB unless told
    // otherwise, which would shift the colours.
    definitions_ += fmt::format(R"(<filter id="{}" filterUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}" )"
                                R"(color-interpolation-filters="sRGB">{}</filter>)",
                                id, region.x, region.y, region.w, region.h, primitives);
    Group(fmt::format(R"svg(filter="url(#{})")svg", id), drawing);
}

void Canvas::Blurred(const Box& box, float radius, const Drawing& drawing) {
    // A Gaussian has all but faded out after three deviations, so the region grows by that much.
    Filtered(box.Inset(-3 * radius), fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", radius), drawing);
}

// Spelt out, because librsvg 2.54 drops whatever is filtered with feDropShadow.
void Canvas::Shadowed(const Box& box, const Drawing& drawing) {
    const float distance = std::min(box.Side() * 0.022f, 5.0f);
    // The shadow reaches its offset plus three deviations: 1 + 3 x 0.8 = 3.4 distances, which the
    // margin of 4 holds.
    Filtered(box.Inset(-4 * distance),
             fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{}"/><feOffset dy="{}"/>)"
                         R"(<feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>)"
                         R"(<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>)",
                         distance * 0.8f, distance),
             drawing);
}

void Canvas::DrawFigure(const std::string& name, const Box& box, const Palette& ink, bool edged) {
    const Figure& figure = figures_.Find(name);
    const float side = box.Side();
    // A square on the shorter side, in the middle of the box. From here on the drawing is in the
    // figure's own units.
    const std::string placing = fmt::format("translate({} {}) scale({})", box.CentreX() - side / 2,
                                            box.CentreY() - side / 2, side / figure.side);
    Transformed(placing, [&] {
        if (!figure.isGlyph) {
            // Every figure of the set numbers its gradients from the same first name.
            const std::string id = NewId();
            Add(Replace(Replace(Replace(figure.body, " id=\"", " id=\"" + id), "url(#", "url(#" + id), "href=\"#",
                        "href=\"#" + id));
            return;
        }
        // The edge lies underneath: the glyph covers the inner half of the stroke, so only the
        // outer half shows.
        if (edged) {
            const std::string edge = ink.Dark().Darker(0.72f).Css();
            Group(fmt::format(R"(stroke="{}" stroke-width="{}" stroke-linejoin="round")", edge,
                              figure.side * kGlyphEdgeWidth),
                  [&] { Add(Replace(figure.body, "currentColor", edge)); });
        }
        Add(Replace(figure.body, "currentColor", DownBetween(figure.side * 0.05f, figure.side * 1.05f, ink)));
    });
}

// Gives the box to pass to DrawFigure so that the ink, not the empty margin around it, fills
// `box`. With a side of 512 and centred ink of 256 by 128, a box of 100 by 100 gives a square of
// 200, which may stick out. The scale never falls below the one DrawFigure would use for `box`
// itself.
Box Canvas::SquareThatFills(const std::string& name, const Box& box) const {
    const Figure& figure = figures_.Find(name);
    const Box ink = InkOf(figure.body);
    const float scale = std::max(std::min(box.w / ink.w, box.h / ink.h), box.Side() / figure.side);
    return {box.CentreX() - ink.CentreX() * scale, box.CentreY() - ink.CentreY() * scale, figure.side * scale,
            figure.side * scale};
}

void Canvas::DrawSilhouette(const std::string& name, const Box& box, const Colour& colour) {
    const std::string flood =
        fmt::format(R"(<feFlood flood-color="{}"/><feComposite in2="SourceAlpha" operator="in"/>)", colour.Css());
    // A glyph simply takes the colour as its ink. A figure with colours of its own is flooded
    // instead, keeping only its outline.
    Filtered(box, figures_.Find(name).isGlyph ? "" : flood, [&] { DrawFigure(name, box, {{colour}}, false); });
}

void Canvas::DrawLetters(const std::string& text, const Box& box, const LetterStyle& style) {
    const auto translations = SplitNonEmpty(text, "|");
    if (translations.empty()) return;
    // Translations are split by "|" and lines by a line break. Where the wanted translation is
    // missing, the first one serves.
    const auto lines = SplitNonEmpty(translations[translation_ < translations.size() ? translation_ : 0], "\n");
    const float share = 1 / static_cast<float>(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        DrawLine(lines[i], box.Part(0, share * static_cast<float>(i), 1, share), style);
    }
}

void Canvas::DrawLine(const std::string& line, const Box& box, const LetterStyle& style) {
    const Box ink = MeasureLine(line);
    const float rim = style.rim.IsClear() ? 0 : style.rimWidth * kCapitalHeight;
    const float margin = rim + style.edgeWidth * kCapitalHeight;
    const float depth = style.depth * kCapitalHeight;
    const float widest = box.w / (ink.w + 2 * margin);
    // With ink of 400 by 70, no margins and a box of 200 by 70, the width allows 0.5 and the
    // height 1. The height is then held to 0.5 / 0.82 = 0.61, so the letters end up 0.82 as wide
    // as they are high.
    const float scaleY = std::min(box.h / (ink.h + 2 * margin + depth), widest / kNarrowestLetters);
    // Read from right to left: the middle of the ink, with its depth, moves to the origin, is
    // scaled, and moves to the middle of the box.
    const std::string placing =
        fmt::format("translate({} {}) scale({} {}) translate({} {})", box.CentreX(), box.CentreY(),
                    std::min(scaleY, widest), scaleY, -ink.CentreX(), -ink.CentreY() - depth / 2);
    const auto pass = [&](const std::string& paint, float spread, float drop) {
        Add(TextElement(line,
                        fmt::format(R"(y="{0}" fill="{1}" stroke="{1}" stroke-width="{2}")", drop, paint, 2 * spread)));
    };
    // From back to front: each pass covers the inner part of the wider one before, and what
    // remains visible is the depth, the edge and the rim around the face.
    Transformed(placing, [&] {
        if (depth > 0) pass(style.edge.Css(), margin, depth);
        if (margin > rim) pass(style.edge.Css(), margin, 0);
        if (rim > 0) pass(DownBetween(ink.y - rim, ink.Bottom() + rim, style.rim), rim, 0);
        pass(DownBetween(ink.y, ink.Bottom() + ink.h * 0.14f, style.fill), 0, 0);
    });
}

std::string Canvas::Document(const Box& box) const {
    // The picture is stretched to whatever size it is rendered at, even if the proportions differ
    // from the box.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none">)"
                       "<defs>{}</defs>{}</svg>",
                       box.x, box.y, box.w, box.h, definitions_, body_);
}

}  // namespace gh::pack
