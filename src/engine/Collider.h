// Shapes that notice when they touch. Nothing is pushed or bounced.
#pragma once

#include <array>

#include "engine/Node.h"

namespace gh {

// In the space of its node, so it moves, turns and scales with it.
struct ColliderShape {
    Vec2 centre;
    Vec2 core;         // the size of the box, line or point that the shape is grown from
    float radius = 0;  // by how much

    static ColliderShape Box(Vec2 size, Vec2 centre = {}) { return {centre, size, 0}; }
    static ColliderShape Circle(float radius, Vec2 centre = {}) { return {centre, {}, radius}; }
    // Lies along its longer side.
    static ColliderShape Capsule(Vec2 size, Vec2 centre = {});
};

// A shape as it lies in the world.
struct PlacedShape {
    PlacedShape() = default;
    PlacedShape(const ColliderShape& shape, const Affine& toWorld);

    bool Overlaps(const PlacedShape& other) const;

    std::array<Vec2, 4> corners;
    float radius = 0;
    Rect bounds;
};

inline constexpr unsigned kAllLayers = ~0u;

class Collider : public Component {
public:
    // It is on the layers whose bits are in `layer`, and hears of colliders on those in `hears`.
    explicit Collider(ColliderShape shape, unsigned layer = 1, unsigned hears = 0)
        : shape(shape), layer(layer), hears(hears) {}

    ColliderShape shape;
    unsigned layer;
    unsigned hears;

    // Raised in the fixed step with the other collider: in the first step that they touch, and in each one after.
    Event<Collider&> onEnter;
    Event<Collider&> onStay;

    PlacedShape Placed() const { return {shape, GetNode().WorldTransform()}; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;
    std::vector<Life> touching_, touchedBefore_;
};

// Queries in world space, over the colliders that are running, in the order they were enabled.
namespace Physics {

std::vector<Collider*> Overlap(const PlacedShape& shape, unsigned layers = kAllLayers);
std::vector<Collider*> Overlap(const Collider& collider, unsigned layers = kAllLayers);
std::vector<Collider*> OverlapPoint(Vec2 point, unsigned layers = kAllLayers);
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, unsigned layers = kAllLayers);
std::vector<Collider*> OverlapBox(Vec2 centre, Vec2 size, float degrees, unsigned layers = kAllLayers);

}  // namespace Physics
}  // namespace gh
