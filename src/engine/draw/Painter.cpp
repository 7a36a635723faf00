/*
 * Turns sprites, rectangles, lines and raw meshes into textured, coloured triangles in pixels,
 * cuts them by the current masks and hands them to the renderer. Shapes are built in the node's
 * own units and all end in DrawMesh, the one place where the transform, the tint and the clips are
 * applied. Begin must set the transform and tint before a graphic draws, while the clip stack
 * lives on from one graphic to the next. The vertex and index buffers are members refilled by each
 * DrawMesh, so nothing in them outlasts the call.
 */
#include "engine/draw/Painter.h"

#include <array>

namespace gh {
namespace {

constexpr std::array<int, 6> kQuad = {0, 1, 2, 0, 2, 3};
constexpr int kCornerSteps = 8;
// Steps in a full turn, so it must stay even: each end of a line takes half of them, 8 steps of
// 22.5 degrees.
constexpr int kDiscSteps = 16;

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// The part of a convex polygon whose points have Dot(normal, p) >= offset.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Vec2 normal, float offset) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(normal, from.position) - offset;
        const float toDepth = Dot(normal, to.position) - offset;
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the line, so the two depths differ in sign and the divisor can't be
        // zero. Depths 3 and -1 give t = 3 / 4, three quarters of the way along.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// The four grid lines of a nine-slice along one axis.
std::array<float, 4> Slices(float from, float to, float first, float last) {
    return {from, from + first, to - last, to};
}

}  // namespace

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    // A radius too large for the rectangle becomes half its shorter side, and a negative one
    // becomes 0.
    radius = std::max(std::min({radius, rect.Width() / 2, rect.Height() / 2}), 0.f);
    const Rect centres = rect.Grown(-radius);
    const std::array<Vec2, 4> corners = {centres.max, centres.At({0, 1}), centres.min, centres.At({1, 0})};
    // Without a radius, the test for near points below could never be true, and each corner would
    // be added nine times.
    if (radius == 0) return {corners.begin(), corners.end()};
    std::vector<Vec2> outline;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float quarters = static_cast<float>(corner) + static_cast<float>(step) / kCornerSteps;
            const Vec2 point = corners[corner] + Vec2::FromAngle(quarters * 90) * radius;
            // Where a side has no straight part, two arcs meet in one point, which must not be
            // added twice because FillConvex needs a direction between neighbours. A 10 by 10
            // rectangle with radius 5 gives 32 points, not 36. Real steps lie about a tenth of the
            // radius apart, well above this limit.
            const auto near = [&](Vec2 other) { return Distance(point, other) < radius / 100; };
            if (outline.empty() || !(near(outline.back()) || near(outline.front()))) outline.push_back(point);
        }
    }
    return outline;
}

// Resetting the blend and the transform keeps one graphic's SetBlend or UseWorldSpace from
// reaching the next. The clips stay, since they are already in pixels.
void Painter::Begin(const Affine& localToPixels, const Affine& worldToPixels, Color tint, const Rect& nodeRect) {
    nodeRect_ = nodeRect;
    toPixels_ = localToPixels;
    worldToPixels_ = worldToPixels;
    tint_ = tint;
    blend_ = Blend::Normal;
}

float Painter::PixelsPerUnit() const {
    // Under uneven scaling the larger scale counts: 2 by 3 gives 3.
    return std::max(toPixels_.xAxis.Length(), toPixels_.yAxis.Length());
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (!sprite) return;
    const Vec2 uvMin = sprite.uvMin;
    const Vec2 uvMax = sprite.uvMax;
    if (!sprite.IsSliced()) {
        // Texture v runs down while y runs up, so the bottom corners take uvMax.y.
        const std::array<Vertex, 4> corners = {{{rect.min, {uvMin.x, uvMax.y}, color},
                                                {rect.At({1, 0}), uvMax, color},
                                                {rect.max, {uvMax.x, uvMin.y}, color},
                                                {rect.At({0, 1}), uvMin, color}}};
        DrawMesh(sprite.texture.get(), corners, kQuad);
        return;
    }

    // Borders that don't fit shrink alike on both axes, which keeps round corners round.
    const SpriteBorder& border = sprite.border;
    // A picture sliced only at its sides is a capsule: its ends grow and shrink with its height.
    float shrink = border.top + border.bottom > 0 ? 1 : rect.Height() / sprite.size.y;
    // Borders of 20 and 20 in a width of 30 shrink to 0.75, which leaves no middle.
    if (border.left + border.right > 0) shrink = std::min(shrink, rect.Width() / (border.left + border.right));
    if (border.top + border.bottom > 0) shrink = std::min(shrink, rect.Height() / (border.top + border.bottom));
    const Vec2 uvPerUnit{(uvMax.x - uvMin.x) / sprite.size.x, (uvMax.y - uvMin.y) / sprite.size.y};
    const auto xs = Slices(rect.min.x, rect.max.x, border.left * shrink, border.right * shrink);
    // Runs from the top down to match v, hence the negated borders.
    const auto ys = Slices(rect.max.y, rect.min.y, -border.top * shrink, -border.bottom * shrink);
    // The borders aren't shrunk here: the whole border of the picture is squeezed into the smaller
    // space.
    const auto us = Slices(uvMin.x, uvMax.x, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto vs = Slices(uvMin.y, uvMax.y, border.top * uvPerUnit.y, border.bottom * uvPerUnit.y);

    std::array<Vertex, 16> grid;
    std::vector<int> indices;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            grid[row * 4 + column] = {{xs[column], ys[row]}, {us[column], vs[row]}, color};
            // The last row and column only close the cells before them, and cells without area are
            // skipped. A sprite sliced only at its sides thus draws just its middle row.
            if (row == 3 || column == 3 || xs[column] >= xs[column + 1] || ys[row] <= ys[row + 1]) continue;
            const auto i = static_cast<int>(row * 4 + column);
            indices.insert(indices.end(), {i, i + 1, i + 5, i, i + 5, i + 4});
        }
    }
    DrawMesh(sprite.texture.get(), grid, indices);
}

void Painter::DrawQuad(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    // At 90 degrees a 4 by 2 quad has right = (0, 2) and up = (-1, 0).
    const Vec2 turn = Vec2::FromAngle(degrees);
    const Vec2 right = turn * (size.x / 2);
    const Vec2 up = LeftOf(turn) * (size.y / 2);
    const std::array<Vertex, 4> corners = {{{centre - right - up, {sprite.uvMin.x, sprite.uvMax.y}, color},
                                            {centre + right - up, sprite.uvMax, color},
                                            {centre + right + up, {sprite.uvMax.x, sprite.uvMin.y}, color},
                                            {centre - right + up, sprite.uvMin, color}}};
    DrawMesh(sprite.texture.get(), corners, kQuad);
}

void Painter::FillRect(const Rect& rect, Color color, float cornerRadius) {
    if (rect.Empty()) return;
    if (cornerRadius > 0) {
        FillConvex(RoundedOutline(rect, cornerRadius), color);
    } else {
        DrawQuad({}, rect.Centre(), rect.Size(), 0, color);
    }
}

// The outline runs counter-clockwise. A fringe one pixel wide, fading to nothing, smooths its edge.
void Painter::FillConvex(std::span<const Vec2> outline, Color color) {
    const float halfPixel = 0.5f / PixelsPerUnit();
    const std::size_t count = outline.size();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = (outline[i] - outline[(i + count - 1) % count]).Normalized();
        const Vec2 after = (outline[(i + 1) % count] - outline[i]).Normalized();
        // Moving a corner by half a pixel would move its edges by less, so the shift is divided by
        // the cosine of half the turn. At a right angle it is about 1.41 half pixels.
        const Vec2 inward =
            LeftOf((before + after).Normalized()) * (halfPixel / std::sqrt((1 + Dot(before, after)) / 2));
        vertices.push_back({outline[i] + inward, {}, color});
        vertices.push_back({outline[i] - inward, {}, color.WithAlpha(0)});
        const auto here = static_cast<int>(2 * i);
        const auto next = static_cast<int>(2 * ((i + 1) % count));
        // Even vertices are the solid inner ring, odd ones the transparent outer ring. One
        // triangle fans out from vertex 0 to fill the inside, and two make the fringe along this
        // edge.
        indices.insert(indices.end(), {0, here, next, here, here + 1, next + 1, here, next + 1, next});
    }
    DrawMesh(nullptr, vertices, indices);
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color color) {
    std::vector<Vec2> capsule;
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Equal points have no heading.
        if (points[i] == points[i - 1]) continue;
        const float heading = (points[i] - points[i - 1]).Angle();
        capsule.clear();
        // Each segment is a capsule of its own, and the overlapping round ends form the joins. The
        // half circle at the far end comes first, then the near one, which makes the outline
        // counter-clockwise as FillConvex needs.
        for (const auto& [end, firstAngle] :
             {std::pair(points[i], heading - 90), std::pair(points[i - 1], heading + 90)}) {
            for (int step = 0; step <= kDiscSteps / 2; ++step) {
                capsule.push_back(end + Vec2::FromAngle(firstAngle + 360.f * step / kDiscSteps) * (width / 2));
            }
        }
        if (width > 0) FillConvex(capsule, color);
    }
}

void Painter::DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    placed_.clear();
    for (const Vertex& vertex : vertices) {
        placed_.push_back({toPixels_.Apply(vertex.position), vertex.uv, vertex.color * tint_});
    }
    // Meshes wholly inside the masks keep their own indices, and wholly hidden ones stop here.
    // Only the rest pay for cutting triangle by triangle.
    const Coverage coverage = CoverageOf(placed_);
    if (coverage == Coverage::All) renderer_.Draw(texture, blend_, placed_, indices);
    if (coverage != Coverage::Part) return;

    clippedVertices_.clear();
    clippedIndices_.clear();
    const auto corner = [&](std::size_t i) { return placed_.at(static_cast<std::size_t>(indices[i])); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) EmitClipped({corner(i), corner(i + 1), corner(i + 2)}, 0);
    renderer_.Draw(texture, blend_, clippedVertices_, clippedIndices_, placed_);
}

// Masks are applied to the geometry, so they may be turned or inverted and never split a batch.
void Painter::PushClip(std::span<const Vec2> polygon, bool inverted) {
    // Corners are stored in pixels under the present transform, so a later Begin doesn't move the
    // mask.
    std::vector<Vec2> corners;
    for (const Vec2 point : polygon) corners.push_back(toPixels_.Apply(point));
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);

    Clip& clip = clips_.emplace_back(Clip{{}, inverted});
    // The clip is pushed even when it has no area, so that PopClip still matches. Such a mask
    // hides everything, or nothing if inverted.
    if (area == 0) {
        clip.sides.push_back({{0, 0}, 1});  // holds no point
        return;
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 along = corners[(i + 1) % corners.size()] - corners[i];
        if (along == Vec2()) continue;
        // The sign of the area tells which way the corners run, so clockwise or mirrored polygons
        // work too.
        const Vec2 inward = LeftOf(along.Normalized()) * (area > 0 ? 1.f : -1.f);
        clip.sides.push_back({inward, Dot(inward, corners[i])});
    }
}

Painter::Coverage Painter::CoverageOf(std::span<const Vertex> vertices) const {
    Coverage result = Coverage::All;
    for (const Clip& clip : clips_) {
        bool allInside = true;
        bool allOutside = false;
        for (const HalfPlane& side : clip.sides) {
            const auto inside = static_cast<std::size_t>(std::ranges::count_if(
                vertices, [&](const Vertex& vertex) { return Dot(side.normal, vertex.position) >= side.offset; }));
            allInside = allInside && inside == vertices.size();
            // One side with every vertex beyond it is proof enough. A mesh passing near a corner
            // may count as Part without touching the mask, and cutting then leaves nothing of it.
            allOutside = allOutside || inside == 0;
        }
        if (clip.inverted ? allInside : allOutside) return Coverage::None;
        if (!allInside && !allOutside) result = Coverage::Part;
    }
    return result;
}

void Painter::EmitClipped(std::vector<Vertex> polygon, std::size_t firstClip) {
    for (std::size_t index = firstClip; index < clips_.size(); ++index) {
        const Clip& clip = clips_[index];
        for (const HalfPlane& side : clip.sides) {
            if (polygon.size() < 3) return;
            // What lies outside a convex mask needn't be convex, so it is split: the piece beyond
            // this side goes on to the remaining clips by itself, and the rest meets the next
            // side. A triangle around a square hole yields four pieces that don't overlap.
            if (clip.inverted) EmitClipped(Cut(polygon, -side.normal, -side.offset), index + 1);
            const auto inside = [&](const Vertex& vertex) { return Dot(side.normal, vertex.position) >= side.offset; };
            if (!std::ranges::all_of(polygon, inside)) polygon = Cut(polygon, side.normal, side.offset);
        }
        // What is left now lies within the hole.
        if (clip.inverted) return;
    }
    const auto first = static_cast<int>(clippedVertices_.size());
    clippedVertices_.insert(clippedVertices_.end(), polygon.begin(), polygon.end());
    // A fan suffices because cutting keeps the polygon convex. Five points from first = 10 give 10
    // 11 12, 10 12 13 and 10 13 14.
    for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
        clippedIndices_.insert(clippedIndices_.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace gh
