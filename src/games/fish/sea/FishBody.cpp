/*
 * Draws a fish as one flexible mesh: the picture is cut into strips, a wave displaces each cut,
 * and the result is turned into the node's space and painted, shadow first. Draw leads the work,
 * taking the moment of the stroke from Phase, the displacement from Ripple and the turn from
 * Posture. A body with castBy borrows picture, gait and stroke from that body, but keeps its own
 * place, size and shadow colour. Motion follows from the clock, so nothing has to be stepped each
 * frame.
 */
#include "games/fish/sea/FishBody.h"

#include <array>

#include "engine/Build.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "engine/motion/Ease.h"

namespace gh::fish {
namespace {

constexpr int kStrips = 8;
constexpr float kFlashTime = 0.1f;
constexpr float kThrashSpeed = 3.5f, kThrashWidth = 1.8f;
constexpr Vec2 kShadowOffset{9, -20};

using Strip = std::array<Vertex, 2 * (kStrips + 1)>;

// Two triangles fill the space between neighbouring cuts, whose vertices lie at 2 * cut + side.
// Index 6 opens the second quad: 6 / 6 * 2 + 0 = vertex 2.
constexpr auto kIndices = [] {
    std::array<int, 6 * kStrips> indices{};
    constexpr int kQuad[] = {0, 1, 2, 1, 3, 2};
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i / 6) * 2 + kQuad[i % 6];
    return indices;
}();

// How far a cut through the picture has moved, in parts of the picture's size. `along` runs from left to right, or for
// a drifter from top to bottom.
Vec2 Ripple(Gait gait, float along, float phase) {
    const float fromMiddle = 2 * along - 1;
    switch (gait) {
        case Gait::Swim:
            // The squared term keeps the head nearly still: the height swings by 0.012 at the left
            // edge and by 0.112 at the tail.
            return {0.035f * along * along * std::sin(2 * phase),
                    (0.012f + 0.1f * along * along) * std::sin(phase - 4 * along)};
        case Gait::Glide:
            return {-0.05f * fromMiddle * (1 + std::sin(phase)),
                    0.11f * fromMiddle * fromMiddle * std::sin(phase - 1.5f * std::abs(fromMiddle))};
        case Gait::Drift: return {0.07f * along * along * std::sin(phase - 5 * along), 0.06f * along * std::sin(phase)};
        case Gait::Scuttle: return {0, 0.05f * fromMiddle * std::sin(phase) + 0.012f * std::sin(2 * phase)};
        case Gait::Upright: return {0, 0.02f * std::sin(phase - 2 * along)};
    }
    return {};
}

// From the picture's space into the node's, for a fish that heads this way.
Affine Posture(Gait gait, float heading) {
    const float rightward = std::cos(heading * kRadiansPerDegree);
    // Turning by minus the heading cancels the parent's rotation, which keeps the upright gaits
    // level.
    const Vec2 right = Vec2::FromAngle(-heading), up = Vec2::FromAngle(90 - heading);
    switch (gait) {
        case Gait::Swim: {
            // It rolls over as it turns back.
            const float roll = std::copysign(std::clamp(5 * std::abs(rightward), 0.55f, 1.f), rightward);
            // The roll is full until the cosine falls below 0.2. At 0.1 it would be 0.5, and the
            // floor lifts it to 0.55, so the fish doesn't thin to a line when it heads straight
            // up.
            return {{-1, 0}, {0, roll}, {}};
        }
        case Gait::Glide: return {{0, -1}, {1, 0}, {}};
        case Gait::Upright: return {rightward > 0 ? -right : right, up, {}};
        default: return {right, up, {}};
    }
}

}  // namespace

void FishBody::OnEnable() {
    phase_ = Random::Between(0, 2 * kPi);
    heldPhase_.reset();
    flashedAt_ = -1;
}

float FishBody::Phase() const {
    if (heldPhase_) return *heldPhase_;
    const double strokes = Time::Now() * beat * (thrashes ? kThrashSpeed : 1);
    // The whole strokes are dropped while still in double, so the float stays precise however long
    // the clock has run.
    return phase_ + 2 * kPi * static_cast<float>(strokes - std::floor(strokes));
}

void FishBody::Hold(bool on) {
    // Without this reset Phase would hand back the value already held. The clock runs on during a
    // hold, so a release takes up the stroke of that moment.
    heldPhase_.reset();
    if (on) heldPhase_ = Phase();
}

void FishBody::Flash() {
    flashedAt_ = Time::Now();
}

void FishBody::Draw(Painter& painter) {
    const FishBody& body = castBy ? *castBy : *this;
    const Sprite& sprite = body.sprite;
    if (!sprite) return;
    const Node& node = GetNode();
    const float heading = node.Parent()->WorldAngle();
    const Gait gait = body.gait;
    const Affine posture = Posture(gait, heading);
    const Vec2 size = painter.NodeRect().Size();
    const float phase = body.Phase();
    const float reach = body.sway * (body.thrashes ? kThrashWidth : 1);

    Strip strip;
    for (int cut = 0; cut <= kStrips; ++cut) {
        const float along = static_cast<float>(cut) / kStrips;
        const Vec2 ripple = Ripple(gait, along, phase) * reach;
        for (int side = 0; side < 2; ++side) {
            const Vec2 at = gait == Gait::Drift ? Vec2(side, along) : Vec2(along, side);
            Vertex& vertex = strip[2 * cut + side];
            vertex.position = posture.Direction((Vec2(at.x - 0.5f, 0.5f - at.y) + ripple) * size);
            vertex.uv = sprite.uvMin + (sprite.uvMax - sprite.uvMin) * (body.mirrored ? Vec2(1 - at.x, at.y) : at);
        }
    }

    const auto paint = [&](Vec2 offset, Color color) {
        // Painting works on a copy, or the shadow's offset would carry over into the picture.
        Strip painted = strip;
        for (Vertex& vertex : painted) {
            vertex.position += offset;
            vertex.color = color;
        }
        painter.DrawMesh(sprite.texture.get(), painted, kIndices);
    };
    // Both rotations are undone, so the shadow falls to the same side on the screen whichever way
    // the fish heads.
    if (hasShadow && (castBy || !shadowApart)) paint(kShadowOffset.Rotated(-heading - node.rotation.z), shadow);
    if (castBy) return;
    const float sinceHit = static_cast<float>(Time::Now() - flashedAt_);
    paint({}, Lerp(hurt, kWhite, Eased(Ease::InBounce, sinceHit / kFlashTime)));
}

FishBody& AddFishBody(Node& parent, std::string_view sprite, Gait gait, Vec2 size) {
    auto& body = AddNode(parent, "Body").Add<FishBody>();
    body.sprite = FindSprite(sprite);
    body.gait = gait;
    body.GetNode().size = size == Vec2() ? body.sprite.size : size;
    return body;
}

}  // namespace gh::fish
