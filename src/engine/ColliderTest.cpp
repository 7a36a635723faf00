/*
 * Tests the overlap of shapes directly, and then the contact events through a running Engine. The
 * first test compares pairs of placed shapes; the second stacks colliders on one spot and records
 * what one of them hears.
 */
#include "engine/Collider.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace gh {
namespace {

using Shape = ColliderShape;

TEST(Collider, ShapesOverlapByTheirOutlinesNotTheirBounds) {
    const Affine turned{Vec2::FromAngle(45), Vec2::FromAngle(135), {}};
    // Only the first shape is turned. Circles of radius 10 reach 20 together: centres at (14, 14)
    // are 19.8 apart and touch, at (15, 15) 21.2 and don't, though their bounds overlap.
    const struct {
        Shape turnedShape, other;
        bool overlap;
    } cases[] = {
        {Shape::Circle(10), Shape::Circle(10, {14, 14}), true},
        {Shape::Circle(10), Shape::Circle(10, {15, 15}), false},
        {Shape::Box({100, 10}), Shape::Circle(0, {30, 30}), true},
        {Shape::Box({100, 10}), Shape::Box({10, 10}, {30, -30}), false},
        {Shape::Capsule({100, 2}), Shape::Capsule({2, 100}), true},
        {Shape::Capsule({100, 20}), Shape::Circle(1, {37, 37}), false},
        {Shape::Box({100, 100}), Shape::Box({2, 2}), true},
    };
    for (const auto& entry : cases) {
        const PlacedShape a(entry.turnedShape, turned), b(entry.other, Affine());
        // Asked both ways, since the answer must not depend on which shape comes first.
        EXPECT_EQ(a.Overlaps(b), entry.overlap) << "case " << &entry - cases;
        EXPECT_EQ(b.Overlaps(a), entry.overlap) << "case " << &entry - cases;
    }
}

TEST(Collider, EntersOnceThenStaysAndASpentBulletHitsNoSecondFish) {
    Engine engine;
    Node& scene = Scenes::Current();
    for (const char* name : {"first", "second"}) scene.AddChild(name).Add<Collider>(Shape::Circle(20), 1);
    scene.AddChild("rock").Add<Collider>(Shape::Circle(20), 2);
    // On layer 4 and hearing layer 1 alone, so the rock on layer 2 raises nothing.
    auto& bullet = scene.AddChild("bullet").Add<Collider>(Shape::Circle(2), 4, 1);
    std::vector<std::string> trace;
    bullet.onEnter.Subscribe([&](Collider& other) { trace.push_back("enter " + other.GetNode().name); });
    bullet.onStay.Subscribe([&](Collider& other) {
        trace.push_back("stay " + other.GetNode().name);
        // Both contacts of this step are already found; the second is dropped because the bullet
        // no longer runs.
        bullet.SetActive(false);
    });
    engine.Run(0.2);
    EXPECT_THAT(trace, testing::ElementsAre("enter first", "enter second", "stay first"));
    // Both fish and the rock; the hidden bullet has left the list.
    EXPECT_EQ(Physics::OverlapPoint({0, 0}).size(), 3u);
}

}  // namespace
}  // namespace gh
