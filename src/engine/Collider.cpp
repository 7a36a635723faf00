/*
 * Finds which colliders touch and tells those that listen. Enabled colliders sit in one shared
 * list, which both the fixed step and the Physics queries read. In each step CollisionWorld places
 * every collider, sweeps for touching pairs and only then raises the events, so handlers may
 * enable or disable colliders freely. A shape is a box, line or point grown by a radius, so two
 * shapes overlap when their cores do or come within the sum of their radii.
 */
#include "engine/Collider.h"

#include "engine/Engine.h"

namespace gh {
namespace {

using Corners = std::array<Vec2, 4>;

// Projects the point on the segment and clamps to its ends. For (3, 4) and a segment from (0, 0)
// to (10, 0) the share is 30 / 100, the nearest point (3, 0) and the result 16. A segment of no
// length, as in a circle's core, would divide by zero, so its start is used.
float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = Dot(along, along);
    const Vec2 gap = point - (from + along * (length > 0 ? Clamp01(Dot(point - from, along) / length) : 0));
    return Dot(gap, gap);
}

// Looks only from the corners of one to the sides of the other, so callers must ask both ways: the
// shortest gap between two separate outlines starts at a corner of either.
bool CornerIsNear(const Corners& corners, const Corners& outline, float distance) {
    for (const Vec2 corner : corners) {
        for (int side = 0; side < 4; ++side) {
            if (SquaredDistanceToSegment(corner, outline[side], outline[(side + 1) % 4]) <= distance * distance)
                return true;
        }
    }
    return false;
}

// Strict comparisons make shapes that just touch count as overlapping. An axis of no length, from
// a side of no length, projects everything to 0 and so separates nothing.
bool SeparatedAlong(Vec2 axis, const Corners& a, const Corners& b) {
    const auto low = [axis](const Corners& c) {
        return std::min({Dot(axis, c[0]), Dot(axis, c[1]), Dot(axis, c[2]), Dot(axis, c[3])});
    };
    const auto high = [axis](const Corners& c) {
        return std::max({Dot(axis, c[0]), Dot(axis, c[1]), Dot(axis, c[2]), Dot(axis, c[3])});
    };
    return high(a) < low(b) || high(b) < low(a);
}

// A core may be a line or a point, so the line between the centres is tried beside the sides' normals.
bool CoresOverlap(const Corners& a, const Corners& b) {
    for (const Vec2 side : {a[1] - a[0], a[2] - a[1], b[1] - b[0], b[2] - b[1]}) {
        if (SeparatedAlong({-side.y, side.x}, a, b)) return false;
    }
    // Opposite corners add up to twice the centre; the factor doesn't matter for an axis.
    return !SeparatedAlong(a[0] + a[2] - b[0] - b[2], a, b);
}

}  // namespace

class CollisionWorld : public Object, public Shared<CollisionWorld> {
public:
    CollisionWorld() { Engine::Current().physics.Subscribe(*this, &CollisionWorld::Step); }

    std::vector<Collider*> colliders;

private:
    struct Body {
        Collider* collider;
        // Its place in `colliders`, kept because the bodies are then sorted by position.
        int order;
        PlacedShape shape;
    };
    struct Contact {
        std::pair<int, int> order;
        Collider* hearer;
        Collider* other;
    };

    void Step() {
        PlaceBodies();
        FindContacts();
        for (const auto& [order, hearer, other] : contacts_) {
            // An earlier contact may have put either of them away.
            if (!hearer->IsRunning() || !other->IsRunning()) continue;
            // Noted before the event is raised, so that a handler that disables the hearer also
            // clears this entry through OnDisable.
            hearer->touching_.push_back(other->GetLife());
            const bool stays = std::ranges::count(hearer->touchedBefore_, other->GetLife()) > 0;
            (stays ? hearer->onStay : hearer->onEnter).Raise(*other);
        }
    }

    void PlaceBodies() {
        bodies_.clear();
        for (Collider* collider : colliders) {
            // What was touched in the last step becomes the past to compare with, and this step
            // starts empty.
            collider->touchedBefore_.swap(collider->touching_);
            collider->touching_.clear();
            bodies_.push_back({collider, static_cast<int>(bodies_.size()), collider->Placed()});
        }
        std::ranges::sort(bodies_, {}, [](const Body& body) { return body.shape.bounds.min.x; });
    }

    // Sweeps from left to right, so that only neighbours are compared.
    void FindContacts() {
        contacts_.clear();
        for (const Body *a = bodies_.data(), *end = a + bodies_.size(); a != end; ++a) {
            // Bodies are sorted by left edge, so the first one that starts beyond a's right edge
            // ends the search. If a spans 0 to 10, one starting at 8 is compared and one at 12
            // stops the loop.
            for (const Body* b = a + 1; b != end && b->shape.bounds.min.x <= a->shape.bounds.max.x; ++b) {
                if (!a->shape.bounds.Overlaps(b->shape.bounds)) continue;
                // Hearing may be one-sided. A pair that both hear gives two contacts, and one that
                // neither hears skips the costly shape test.
                const bool aHears = a->collider->hears & b->collider->layer;
                const bool bHears = b->collider->hears & a->collider->layer;
                if (!(aHears || bHears) || !a->shape.Overlaps(b->shape)) continue;
                if (aHears) contacts_.push_back({{a->order, b->order}, a->collider, b->collider});
                if (bHears) contacts_.push_back({{b->order, a->order}, b->collider, a->collider});
            }
        }
        // By hearer, then by the other, in the order they were enabled, so that events don't
        // depend on where things lie.
        std::ranges::sort(contacts_, {}, &Contact::order);
    }

    std::vector<Body> bodies_;
    std::vector<Contact> contacts_;
};

ColliderShape ColliderShape::Capsule(Vec2 size, Vec2 centre) {
    const float thickness = std::min(size.x, size.y);
    return {centre, size - Vec2(thickness, thickness), thickness / 2};
}

// The radius grows by the longer axis, so a circle under uneven scaling stays a circle, of the
// larger size.
PlacedShape::PlacedShape(const ColliderShape& shape, const Affine& toWorld)
    : radius(shape.radius * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length())) {
    const Rect core = Rect::Around(shape.centre, shape.core);
    // In order round the outline: the overlap tests take neighbours as sides and 0 and 2 as
    // opposite corners.
    corners = {toWorld.Apply(core.min), toWorld.Apply({core.max.x, core.min.y}), toWorld.Apply(core.max),
               toWorld.Apply({core.min.x, core.max.y})};
    bounds = toWorld.Bounds(core).Grown(radius);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!bounds.Overlaps(other.bounds)) return false;
    const float reach = radius + other.radius;
    // The core test is needed beside the distances: a small box deep inside a large one has no
    // corner near an outline.
    return CoresOverlap(corners, other.corners) || CornerIsNear(corners, other.corners, reach) ||
           CornerIsNear(other.corners, corners, reach);
}

void Collider::OnEnable() {
    CollisionWorld::Get().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(CollisionWorld::Get().colliders, this);
    // Enabled again, it hears onEnter afresh for whatever it still touches.
    touching_.clear();
}

// Places each collider anew, so it sees nodes where they are now and not where the last step found
// them. What a collider hears plays no part.
std::vector<Collider*> Physics::Overlap(const PlacedShape& shape, unsigned layers) {
    std::vector<Collider*> found;
    for (Collider* collider : CollisionWorld::Get().colliders) {
        if ((collider->layer & layers) != 0 && collider->Placed().Overlaps(shape)) found.push_back(collider);
    }
    return found;
}

std::vector<Collider*> Physics::Overlap(const Collider& collider, unsigned layers) {
    auto found = Overlap(collider.Placed(), layers);
    std::erase(found, &collider);
    return found;
}

std::vector<Collider*> Physics::OverlapPoint(Vec2 point, unsigned layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, unsigned layers) {
    return Overlap({ColliderShape::Circle(radius, centre), Affine()}, layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 centre, Vec2 size, float degrees, unsigned layers) {
    // The box is centred on the origin, so it turns about its own centre before it is moved there.
    const Affine toWorld{Vec2::FromAngle(degrees), Vec2::FromAngle(degrees + 90), centre};
    return Overlap({ColliderShape::Box(size), toWorld}, layers);
}

}  // namespace gh
