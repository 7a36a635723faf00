#include "games/arcade/lampring/Lamp.h"

#include "games/arcade/lampring/LampBoard.h"
#include "games/arcade/lampring/ResultProcessor.h"

namespace gh {
namespace {

constexpr float kFrame = 1.f / 60;

// In seconds.
float RunUntil(Lamp& lamp, LampState state) {
    float time = 0;
    for (; lamp.state < state && time < 60; time += kFrame) lamp.Update(kFrame);
    return time;
}

TEST(Lamp, StopsOnItsLampInEitherDirectionOnAnyRing) {
    for (const LampProperties& ring :
         {LampProperties{}, {.clockwise = false}, {.amount = 24, .round = 0, .maxSpeed = 30}}) {
        for (int end = 0; end < ring.amount; ++end) {
            Lamp lamp(3, end, ring);
            int calls = 0;
            lamp.AddCallback([&] { ++calls; });
            lamp.Run(RunKind::Nomal, false);
            RunUntil(lamp, LampState::End);
            EXPECT_EQ(lamp.location, end);
            EXPECT_EQ(calls, 0);
            EXPECT_NEAR(RunUntil(lamp, LampState::TrailEnd), 1, 0.05);
            lamp.Update(kFrame);
            EXPECT_EQ(calls, 1);
        }
    }
}

// A comet goes round the ring's outline without a jump, corners and all, on a ring of any shape.
TEST(Comet, RidesTheOutlineOfAnyRing) {
    constexpr Vec2 kPitch{122, 103};
    constexpr float kStep = 0.05f;
    constexpr float kLongestStep = 20;
    const struct {
        int across, down;
    } rings[] = {{9, 4}, {8, 4}, {7, 5}};
    for (const auto& ring : rings) {
        SCOPED_TRACE(fmt::format("{} by {}", ring.across, ring.down));
        const Vec2 reach{(ring.across - 1) * kPitch.x / 2 + 116, (ring.down - 1) * kPitch.y / 2 + 55};
        const std::vector<Vec2> places = RingPlaces(ring.across, ring.down, kPitch, reach);
        const int amount = std::ssize(places);
        const CometFactory comets(places, ring.across, {});
        Lamp lamp(0, 0, {.amount = amount});
        const auto placeAt = [&](float position) {
            lamp.position = std::fmod(position, static_cast<float>(amount));
            lamp.location = static_cast<int>(lamp.position);
            return comets.PlaceOf(lamp);
        };
        Vec2 last = placeAt(0);
        for (int step = 1; step * kStep <= amount; ++step) {
            const Vec2 at = placeAt(step * kStep);
            ASSERT_LT((at - last).Length(), kLongestStep) << "at " << lamp.position;
            EXPECT_TRUE(std::abs(at.x) >= reach.x - kPitch.x || std::abs(at.y) >= reach.y - kPitch.y / 2)
                << "inside the ring at " << lamp.position;
            last = at;
        }
    }
}

TEST(Lamp, ALockedRunGrowsByTwoRoundsAtATime) {
    EXPECT_EQ(Lamp(4, 4, {.round = 0}).totalDistance, 78);

    Lamp lamp(0, 5);
    EXPECT_EQ(lamp.totalDistance, 187);
    lamp.Run(RunKind::Nomal, true);
    while (lamp.totalDistance == 187) lamp.Update(kFrame);
    EXPECT_EQ(lamp.totalDistance, 187 + 52);
    RunUntil(lamp, LampState::SlowDown);
    EXPECT_EQ(lamp.state, LampState::MaxSpeed);

    lamp.ContinuRun();
    RunUntil(lamp, LampState::SlowDown);
    EXPECT_NEAR(RunUntil(lamp, LampState::End), 4.9, 0.2);
    EXPECT_EQ(lamp.location, 5);
}

TEST(Lamp, ItsTrailFadesOverSixLamps) {
    Lamp lamp(0, 5);
    lamp.location = 10;
    lamp.trail = {.distance = 36, .position = 10};
    for (const auto& [index, shade] : {std::pair(10, 0.), {9, 0.}, {8, 1. / 6}, {4, 5. / 6}, {3, 1.}, {11, 1.}}) {
        EXPECT_NEAR(lamp.ShadeAt(index), shade, 1e-4) << "lamp " << index;
    }
}

TEST(Results, KeysLightTheirTwoLamps) {
    for (const auto& [key, upper, lower] : {std::tuple(1, 1, 14), {3, 3, 16}, {4, 5, 18}, {11, 12, 25}, {12, 13, 0}}) {
        EXPECT_EQ(ToLampIndex(key, 0), upper);
        EXPECT_EQ(ToLampIndex(key, 1), lower);
    }
}

TEST(Results, TheLampsDecideWhatIsShown) {
    using enum EGameType;
    const auto kindOf = [](EGameType type, LightDictionary sub, LightDictionary main = {{1, 0}}, int outcome = 1) {
        return RtBaseGame{type, std::move(main), std::move(sub), static_cast<EGameResultZXH>(outcome)}.AwardKind();
    };
    EXPECT_EQ(kindOf(三連, {{2, 0}}), GameType::二連);
    EXPECT_EQ(kindOf(腳色全中, {{9, 0}, {2, 0}}), GameType::悟淨全中);
    EXPECT_EQ(kindOf(四海歸一, {}), GameType::四海歸一);

    EXPECT_FALSE(kindOf(二連, {}));
    EXPECT_FALSE(kindOf(腳色全中, {}));
    EXPECT_FALSE(kindOf(封神, {{13, 0}}));
    EXPECT_FALSE(kindOf(static_cast<EGameType>(13), {}));
    EXPECT_FALSE(kindOf(一般獎, {}, {}));
    EXPECT_FALSE(kindOf(一般獎, {}, {{1, 0}}, 4));
}

TEST(ResultEditor, ExchangesOnlyEntriesThatExist) {
    ResultEditor editor;
    editor.GameList = {{.LotteryBonus = 1}, {.LotteryBonus = 2}};
    for (const Vec2 pair : {Vec2(1.7, 0), {0, 2}, {-0.5, 1}, {NAN, 1}, {0.5, 0.2}}) {
        editor.lookAtPoint = pair;
        editor.Change();
        EXPECT_EQ(editor.GameList[0].LotteryBonus, 2);
    }
}

}  // namespace
}  // namespace gh
