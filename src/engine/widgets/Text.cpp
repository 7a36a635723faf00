/*
 * Draws a laid out text as textured meshes, and measures it for other code. LaidOutIn keeps the
 * last layout and makes a new one when the text, style or box differs, so drawing an unchanged
 * text costs no layout. Draw picks a raster size for the glyphs, then hands them layer by layer to
 * a GlyphMesh, which sends them to the painter in as few meshes as their atlas pages allow in that
 * order.
 */
#include "engine/widgets/Text.h"

#include "engine/Presenter.h"
#include "engine/draw/Painter.h"
#include "engine/widgets/TextLayout.h"

namespace gh {
namespace {

constexpr Color kShadowColor = Gray(0, 0.5f);
constexpr float kSmallestRaster = 16;
constexpr float kLargestRaster = 256;
constexpr float kLargestOversampled = 64;

// Glyphs are rasterised at a few sizes, two to the octave, so that a text that grows or shrinks reuses them. Small ones
// get up to two texels to a pixel, which keeps them sharp wherever between pixels they fall.
int RasterSize(float pixelsPerEm) {
    // At 20 pixels to the em this is 8.6 half octaves, floored to 8 and raised to 10, so the glyph
    // is made at 32. At 100 it is 13.3, rounded up to 14, which gives 128.
    const float halfOctaves = std::log2(std::max(pixelsPerEm, 1.f)) * 2;
    const float chosen = pixelsPerEm <= kLargestOversampled ? std::floor(halfOctaves) + 2 : std::ceil(halfOctaves);
    return static_cast<int>(std::clamp(std::exp2(chosen / 2), kSmallestRaster, kLargestRaster));
}

// Gathers glyphs into one mesh for as long as they share an atlas page.
class GlyphMesh {
public:
    GlyphMesh(Painter& painter, float size) : painter_(painter), size_(size) {}

    // The colour runs from `top` at the height of a capital to `foot` at the baseline.
    void Add(const GlyphImage& image, Vec2 pen, Vec2 offset, Color top, Color foot) {
        if (!image.texture) return;
        if (image.texture != texture_) Flush();
        texture_ = image.texture;
        const Vec2 corner = offset + image.topLeft;
        const float bottom = corner.y - image.size.y;
        const auto addRow = [&](float height) {
            const float v = Lerp(image.uvMin.y, image.uvMax.y, InverseLerp(corner.y, bottom, height));
            const Color color = Lerp(foot, top, InverseLerp(0, kCapHeight, height));
            vertices_.push_back({pen + Vec2(corner.x, height) * size_, {image.uvMin.x, v}, color});
            vertices_.push_back({pen + Vec2(corner.x + image.size.x, height) * size_, {image.uvMax.x, v}, color});
        };
        const auto extendTo = [&](float height) {
            const auto i = static_cast<int>(vertices_.size());
            addRow(height);
            // Joins the row just added, i and i + 1, to the one before it, so a first row must
            // already be there.
            indices_.insert(indices_.end(), {i - 2, i - 1, i + 1, i - 2, i + 1, i});
        };
        addRow(corner.y);
        // The gradient ends at these two heights, so a glyph that crosses one needs vertices there
        // for its colour to turn. One that crosses both gets four rows. A plain colour needs just
        // two.
        for (const float stop : {kCapHeight, 0.f}) {
            if (top != foot && stop < corner.y && stop > bottom) extendTo(stop);
        }
        extendTo(bottom);
    }

    void Flush() {
        if (!indices_.empty()) painter_.DrawMesh(texture_, vertices_, indices_);
        vertices_.clear();
        indices_.clear();
    }

private:
    Painter& painter_;
    float size_;
    const Texture* texture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace

struct Text::Cache {
    std::string text;
    TextStyle style;
    Vec2 box;
    TextLayout layout;
};

Text::Text() = default;
Text::~Text() = default;

const TextLayout& Text::LaidOutIn(Vec2 box) const {
    // The box is part of the key, so the reference handed out lasts only until a call with another
    // box, text or style.
    if (!cache_ || cache_->text != text_ || cache_->style != style || cache_->box != box) {
        TextLayout layout = LayOutText(Presenter::Get().GetFonts(), text_, style, box);
        cache_ = std::make_unique<Cache>(Cache{text_, style, box, std::move(layout)});
    }
    return cache_->layout;
}

float Text::PreferredWidth() const {
    return LayOutText(Presenter::Get().GetFonts(), text_, style, {}).extent.x;
}

float Text::PreferredHeight() const {
    TextStyle unshrunk = style;
    // With shrinking on, a word too long for the width would make the text smaller, and the height
    // would not be that of the full size.
    unshrunk.shrink = false;
    return LayOutText(Presenter::Get().GetFonts(), text_, unshrunk, {GetNode().RectSize().x, 0}).extent.y;
}

float Text::FittedSize() const {
    return LaidOutIn(GetNode().RectSize()).size;
}

void Text::Draw(Painter& painter) {
    const TextLayout& layout = LaidOutIn(painter.NodeRect().Size());
    // Also covers a style size of 0 or less, for which the layout has no glyphs, before the
    // divisions by it below.
    if (layout.glyphs.empty()) return;
    Fonts& fonts = Presenter::Get().GetFonts();
    const int raster = RasterSize(layout.size * painter.PixelsPerUnit());
    const float outline = style.outline / style.size;
    const Vec2 corner = painter.NodeRect().At({0, 1});

    GlyphMesh mesh(painter, layout.size);
    const auto addPlain = [&](float stroke, float drop, Color color) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            mesh.Add(fonts.ImageOf(placed.glyph, raster, stroke), corner + placed.pen - Vec2(0, drop),
                     placed.glyph.offset, color, color);
        }
    };
    // Each layer goes over the whole text before the next begins, so that no glyph's outline
    // covers its neighbour's face. The shadow has the outline's stroke, to match the full shape,
    // and its drop shrinks with the text: 4 at size 40 becomes 3 at 30.
    if (style.shadow != 0) addPlain(outline, style.shadow * layout.size / style.size, kShadowColor);
    if (outline > 0) addPlain(outline, 0, style.outlineColor);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Color top = placed.color.value_or(style.color);
        const Color foot = placed.color ? top : style.gradient.value_or(top);
        mesh.Add(fonts.ImageOf(placed.glyph, raster, 0), corner + placed.pen, placed.glyph.offset, top, foot);
    }
    // The mesh draws by itself only when the texture changes, so the last batch has to be sent
    // here.
    mesh.Flush();
}

}  // namespace gh
