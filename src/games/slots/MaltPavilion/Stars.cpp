#include "games/slots/MaltPavilion/Stars.h"

#include <cmath>

#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Ease.h"
#include "slot/kit/SlotLayers.h"

namespace gh::malt_pavilion {
namespace {

constexpr Vec2 kStarSize{64, 64};
constexpr float kRise = 1;  // the path's height offset at time 1, in scene units

// Of the path, by the star's clock: it sets off slowly and comes in at full speed.
const Curve kSpeed{{0, 0}, {0.5f, 0.35f}, {StarClock::kEnd, 1}};
// Of the star: out of nothing, full size for most of the way, a little smaller as it arrives.
const Curve kScale{{0, 0}, {0.15f, 1.1f}, {0.3f, 1}, {0.9f, 1}, {StarClock::kEnd, 0.7f}};

}  // namespace

bool StarClock::Step(float seconds) {
    time += time > kQuickensAt ? seconds * kQuickSpeed : seconds;
    return time >= kEnd;
}

Vec2 AroundTheMiddle(Vec2 from, Vec2 to, float share) {
    const float fromLength = from.Length();
    const float toLength = to.Length();
    const float length = fromLength + (toLength - fromLength) * share;
    if (fromLength == 0 || toLength == 0) return from + (to - from) * share;
    const float angle = std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * share;
    const Vec2 direction = from / fromLength;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Vec2{direction.x * c - direction.y * s, direction.x * s + direction.y * c} * length;
}

Vec2 StarPath::At(float time) const {
    const Vec2 point = AroundTheMiddle(from, to, std::clamp(kSpeed.Evaluate(time), 0.f, 1.f));
    return point + Vec2{0, kRise * std::min(time, 1.f)};
}

float StarPath::Scale(float time) {
    return std::max(kScale.Evaluate(time), 0.f);
}

Routine FlyStar(Vec2 from, Vec2 to, std::function<void()> arrived) {
    Node& star = AddNode(Scenes::Current(), "Star", from);
    SetSorting(star, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(star, "Picture", "Star", {}, kStarSize).preserveAspect = true;
    star.scale = {0, 0, 1};
    const StarPath path{from, to};
    StarClock clock;
    while (true) {
        co_await NextFrame();
        const bool done = clock.Step(Time::Delta());
        const float scale = StarPath::Scale(clock.time);
        star.scale = {scale, scale, 1};
        const Vec2 at = path.At(clock.time);
        star.position = {at.x, at.y, 0};
        if (done) break;
    }
    star.Destroy();
    arrived();
}

}  // namespace gh::malt_pavilion
