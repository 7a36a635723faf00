// What a Graphic draws with. Positions are in the space of its node, y up, with the node's pivot at (0, 0); colours
// are multiplied by the node's tint and alpha, and everything is cut by the masks above it.
#pragma once

#include <span>
#include <vector>

#include "base/Math.h"
#include "engine/Assets.h"
#include "platform/Renderer.h"

namespace gh {

class Painter {
public:
    explicit Painter(Renderer& renderer) : renderer_(renderer) {}

    // Stretches the sprite over the rectangle, keeping its nine-slice border. An empty sprite draws nothing.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {1, 1, 1, 1});
    // Turned counter-clockwise about its centre. An empty sprite draws plain colour.
    void DrawQuad(const Sprite& sprite, Vec2 centre, Vec2 size, float degrees, Color color = {1, 1, 1, 1});
    void FillRect(const Rect& rect, Color color, float cornerRadius = 0);
    // A smooth-edged line through the points, with round ends and joins.
    void DrawLine(std::span<const Vec2> points, float width, Color color);
    // Three indices to a triangle. The uvs are the texture's (see Sprite::uvMin); no texture draws plain colour.
    void DrawMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

    // Both hold for the rest of this graphic's Draw.
    void SetBlend(Blend blend) { blend_ = blend; }
    void UseWorldSpace() { toPixels_ = worldToPixels_; }

    // Keeps what lies inside a convex polygon (outside, if inverted) until the matching PopClip.
    void PushClip(std::span<const Vec2> polygon, bool inverted = false);
    void PopClip() { clips_.pop_back(); }

    float PixelsPerUnit() const;
    // The node's LocalRect, which the walk down the tree already knows.
    const Rect& NodeRect() const { return nodeRect_; }

    // For the walk itself: starts a graphic, and drops the clips that one left behind.
    void Begin(const Affine& localToPixels, const Affine& worldToPixels, Color tint, const Rect& nodeRect);
    void KeepClips(std::size_t count) { clips_.resize(std::min(count, clips_.size())); }

private:
    // The points p with Dot(normal, p) >= offset.
    struct HalfPlane {
        Vec2 normal;
        float offset = 0;
    };
    struct Clip {
        std::vector<HalfPlane> sides;
        bool inverted = false;
    };
    enum class Coverage { None, Part, All };

    Coverage CoverageOf(std::span<const Vertex> vertices) const;
    void EmitClipped(std::vector<Vertex> polygon, std::size_t firstClip);
    void FillConvex(std::span<const Vec2> outline, Color color);

    Renderer& renderer_;
    Affine toPixels_;
    Affine worldToPixels_;
    Rect nodeRect_;
    Color tint_;
    Blend blend_ = Blend::Normal;
    std::vector<Clip> clips_;
    std::vector<Vertex> placed_;
    std::vector<Vertex> clippedVertices_;
    std::vector<int> clippedIndices_;
};

// The corners of a rectangle with rounded corners, counter-clockwise.
std::vector<Vec2> RoundedOutline(const Rect& rect, float radius);

}  // namespace gh
