#include "games/slots/TabbyRanger/Accumulate.h"

#include <gtest/gtest.h>

#include "engine/Build.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"

namespace gh::tabby_ranger {
namespace {

class Accumulate : public testing::Test {
protected:
    Accumulate() {
        Node& scene = Scenes::AddPersistent("Scene");
        const auto pool = [&scene](const char* name) -> GameLooby_JPObjPool& {
            return AddPool(scene, name, 3, [](Node& coin) { coin.Add<AccumulateClass>(); });
        };
        controller.BigCoinPool = pool("Big");
        controller.SmallCoinPool = pool("Small");
    }

    Engine engine;
    AccumulateController& controller =
        AddNode(Scenes::AddPersistent("Coins"), "Accumulate").Add<AccumulateController>();
};

// A flight starts at its start point, grown from nothing; a full pool lends no more.
TEST_F(Accumulate, AFlightTakesACoinOfItsPoolUntilThePoolIsEmpty) {
    for (int i = 0; i < 3; ++i) controller.BuidSmall({100, 0, 0}, {0, 100, 0}, 2, 1, 1);
    ASSERT_EQ(controller.mBlessingClass.size(), 3u);
    const Node& coin = controller.mBlessingClass.front()->GetNode();
    EXPECT_EQ(coin.Parent(), &controller.GetNode());
    EXPECT_TRUE(coin.ActiveSelf());
    EXPECT_EQ(coin.position, Vec3(100, 0, 0));
    EXPECT_EQ(coin.scale, Vec3(0, 0, 0));
    EXPECT_EQ(controller.mBlessingClass.front()->AngleCurve.Evaluate(1), 2) << "the flight's height key";

    controller.BuidSmall({100, 0, 0}, {0, 100, 0}, 2, 1, 1);
    EXPECT_EQ(controller.mBlessingClass.size(), 3u) << "the small pool is empty";
    controller.BuidBig({100, 0, 0}, {0, 100, 0}, 2, 1, 1);
    EXPECT_EQ(controller.mBlessingClass.size(), 4u) << "the big pool is not";
}

// Half way the coin stands round the origin half way from one point to the other, at the curve's height; at the end of
// its time it goes back to its pool and leaves the list.
TEST_F(Accumulate, ACoinGoesRoundTheOriginAndBackToItsPoolAtTheEnd) {
    controller.BuidBig({100, 0, 0}, {0, 100, 0}, 0, 1, 1);
    AccumulateClass& coin = *controller.mBlessingClass.front();
    coin.SpeedCurve = Curve::Straight({{0, 0}, {1, 1}});
    coin.AngleCurve = Curve::Straight({{0, 0}, {1, 0}});
    coin.ScaleCurve = Curve::Straight({{0, 1}, {1, 1}});
    engine.Run(0.5);
    EXPECT_NEAR(coin.GetNode().position.x, 100 * std::sqrt(0.5f), 0.5f);
    EXPECT_NEAR(coin.GetNode().position.y, 100 * std::sqrt(0.5f), 0.5f);
    EXPECT_NEAR(coin.GetNode().scale.x, 0.8f, 1e-4f);

    EXPECT_EQ(controller.BigCoinPool->IdleCount(), 2);
    engine.Run(0.55);
    EXPECT_FALSE(coin.GetNode().ActiveSelf());
    EXPECT_EQ(controller.BigCoinPool->IdleCount(), 3);
    EXPECT_TRUE(controller.mBlessingClass.empty());
}

// After 0.75 s the flight runs at its speed factor; a flashing coin rises three quarters as high.
TEST_F(Accumulate, AfterThreeQuartersOfASecondTheSpeedFactorHurriesTheFlight) {
    controller.BuidSmall({100, 0, 0}, {-100, 0, 0}, 0, 5, 2);
    controller.BuidSmall({100, 0, 0}, {-100, 0, 0}, 0, 5, 1);
    AccumulateClass& quick = *controller.mBlessingClass[0];
    AccumulateClass& plain = *controller.mBlessingClass[1];
    for (int i = 0; i < 9; ++i) engine.Step(0.1);
    EXPECT_NEAR(quick._animationTimePosition, 1, 1e-4f) << "the step from 0.8 s counts twice";
    EXPECT_NEAR(plain._animationTimePosition, 0.9f, 1e-4f);

    plain.isFlash = true;
    quick.AngleCurve = plain.AngleCurve = Curve::Straight({{0, 40}, {5, 40}});
    engine.Step(0.1);
    EXPECT_NEAR(plain.NowPosition.y - plain.NextVector3.y, 30, 1e-3f);
    EXPECT_NEAR(quick.NowPosition.y - quick.NextVector3.y, 40, 1e-3f);
}

// Putting the small coins away leaves a flashing one in flight.
TEST_F(Accumulate, PuttingTheCoinsAwayLeavesTheFlashingOnes) {
    for (int i = 0; i < 3; ++i) controller.BuidSmall({100, 0, 0}, {0, 100, 0}, 0, 1, 1);
    controller.mBlessingClass[1]->isFlash = true;
    controller.DestroyAllCoinSmall();
    EXPECT_EQ(controller.SmallCoinPool->IdleCount(), 2);
    EXPECT_TRUE(controller.mBlessingClass[1]->GetNode().ActiveSelf());
    engine.Step();
    EXPECT_EQ(controller.mBlessingClass.size(), 1u);
}

}  // namespace
}  // namespace gh::tabby_ranger
