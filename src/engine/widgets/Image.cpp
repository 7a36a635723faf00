/*
 * Draws a sprite or a plain colour into the node's rectangle, whole, in part or repeated. Draw
 * settles the rectangle and the clip that fillAmount asks for, then DrawWhole chooses between
 * plain, repeated and single drawing. A partial fill cuts the full picture with a clip instead of
 * squeezing it.
 */
#include "engine/widgets/Image.h"

#include "engine/draw/Painter.h"

namespace gh {
namespace {

constexpr float kMostTiles = 4096;
constexpr float kWidestWedge = 90;  // degrees

// The smaller ratio wins, so the whole shape fits: 100 by 50 in a 200 by 200 rectangle becomes 200
// by 100, centred. A shape without width or height would divide by zero, so the rectangle is
// returned unchanged.
Rect FitInside(const Rect& rect, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return rect;
    return Rect::Around(rect.Centre(), shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y));
}

Rect FilledPart(const Rect& rect, Fill fill, float amount) {
    switch (fill) {
        case Fill::FromRight: return {rect.At({1 - amount, 0}), rect.max};
        case Fill::FromBottom: return {rect.min, rect.At({1, amount})};
        case Fill::FromTop: return {rect.At({0, 1 - amount}), rect.max};
        default: return {rect.min, rect.At({amount, 1})};
    }
}

}  // namespace

void Image::SetNativeSize() {
    GetNode().size += sprite.size - GetNode().RectSize();
}

void Image::Draw(Painter& painter) {
    const Rect rect = preserveAspect ? FitInside(painter.NodeRect(), sprite.size) : painter.NodeRect();
    if ((!sprite && !solid) || fillAmount <= 0 || rect.Empty()) return;
    if (additive) painter.SetBlend(Blend::Additive);
    if (fillAmount >= 1) {
        DrawWhole(painter, rect);
    } else if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        DrawSector(painter, rect);
    } else {
        painter.PushClip(RoundedOutline(FilledPart(rect, fill, fillAmount), 0));
        DrawWhole(painter, rect);
        painter.PopClip();
    }
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (!sprite) {
        painter.FillRect(rect, kWhite, cornerRadius);
    } else if (tiled || textureOffset != Vec2()) {
        DrawRepeated(painter, rect);
    } else {
        painter.DrawSprite(sprite, rect);
    }
}

// An atlas cannot wrap, so copies are laid side by side and cut to the rectangle.
void Image::DrawRepeated(Painter& painter, const Rect& rect) const {
    const Vec2 tile = tiled ? sprite.size : rect.Size();
    // Draws nothing where the area would need more than kMostTiles tiles. A tile with no area also
    // stops here, which keeps the loops below from stepping by 0.
    if (tile.x * tile.y * kMostTiles < rect.Width() * rect.Height()) return;
    // Only the fraction counts, also below zero: -0.25 gives 0.75. The first tile thus starts less
    // than one tile before the rectangle.
    const Vec2 shift{textureOffset.x - std::floor(textureOffset.x), textureOffset.y - std::floor(textureOffset.y)};
    const Vec2 first = rect.min - tile * shift;
    painter.PushClip(RoundedOutline(rect, 0));
    for (float y = first.y; y < rect.max.y; y += tile.y) {
        for (float x = first.x; x < rect.max.x; x += tile.x) painter.DrawSprite(sprite, {{x, y}, Vec2(x, y) + tile});
    }
    painter.PopClip();
}

// Clips must be convex, so a wide sector is drawn as several wedges.
void Image::DrawSector(Painter& painter, const Rect& rect) const {
    const float sweep = fillAmount * 360;
    const float sign = fill == Fill::Clockwise ? -1 : 1;
    const auto rim = [&](float swept) {
        // The radius is the full diagonal: the straight edge of a 90-degree wedge comes as near to
        // the centre as 0.71 of it, still beyond the corners at 0.5.
        return rect.Centre() + Vec2::FromAngle(fillStartAngle + sign * swept) * rect.Size().Length();
    };
    // A fillAmount of 0.6 sweeps 216 degrees, in wedges of 90, 90 and 36.
    for (float from = 0; from < sweep; from += kWidestWedge) {
        const Vec2 wedge[] = {rect.Centre(), rim(from), rim(std::min(from + kWidestWedge, sweep))};
        painter.PushClip(wedge);
        DrawWhole(painter, rect);
        painter.PopClip();
    }
}

}  // namespace gh
