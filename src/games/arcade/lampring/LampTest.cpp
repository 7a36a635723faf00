/*
 * Steps single lamps by hand at sixty frames a simulated second and checks their way, speed, stop
 * and trail on rings of 26 and 24. RunUntil updates a lamp until it reaches a wanted state and
 * returns the seconds that took, which the tests compare or add up. Where the drawing alone
 * matters, a test writes the lamp's distance, position and trail itself instead of running it.
 * Later tests check how results map to lamps, fields and prizes, and those that write the shared
 * round stores drop them at the end.
 */
#include "games/arcade/lampring/Lamp.h"

#include <gmock/gmock.h>

#include "core/Stores.h"
#include "games/arcade/lampring/LampBoard.h"
#include "games/arcade/lampring/ResultProcessor.h"

namespace gh {
namespace {

constexpr float kFrame = 1.f / 60;

// In seconds.
float RunUntil(Lamp& lamp, LampState state) {
    float time = 0;
    // States are compared by their order, so a lamp already at or past the wanted one gives 0. The
    // limit of 60 simulated seconds ends the wait for a lamp that doesn't get there.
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
            // The head has stopped, but the trail needs about another second to catch up. The
            // callback waits for that, so it must not have been called yet.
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
        // For 9 by 4 this is 4 * 122 + 116 = 604 and 1.5 * 103 + 55 = 209.5, so the side columns
        // stand 116 beyond the last lamp of the rows.
        const Vec2 reach{(ring.across - 1) * kPitch.x / 2 + 116, (ring.down - 1) * kPitch.y / 2 + 55};
        const std::vector<Vec2> places = RingPlaces(ring.across, ring.down, kPitch, reach);
        const int amount = std::ssize(places);
        const CometFactory comets(places, ring.across, {});
        Lamp lamp(0, 0, {.amount = amount});
        const auto placeAt = [&](float position) {
            // The last step lands on `amount`, which wraps to lamp 0, so the stretch from the last
            // lamp back to the first is checked too.
            lamp.position = std::fmod(position, static_cast<float>(amount));
            lamp.location = static_cast<int>(lamp.position);
            return comets.PlaceOf(lamp);
        };
        Vec2 last = placeAt(0);
        for (int step = 1; step * kStep <= amount; ++step) {
            const Vec2 at = placeAt(step * kStep);
            // A step of 0.05 lamps over a pitch of 122 is about 6 units. The limit of 20 leaves
            // room for the corners, yet a skip of a whole lamp fails.
            ASSERT_LT((at - last).Length(), kLongestStep) << "at " << lamp.position;
            // Being far enough out on one axis is enough. On the 9 by 4 ring that means x at least
            // 482 or y at least 158 from the middle.
            EXPECT_TRUE(std::abs(at.x) >= reach.x - kPitch.x || std::abs(at.y) >= reach.y - kPitch.y / 2)
                << "inside the ring at " << lamp.position;
            last = at;
        }
    }
}

TEST(Lamp, ALockedRunGrowsByTwoRoundsAtATime) {
    // Start and end are the same lamp and no rounds are asked for, yet the way becomes three whole
    // rounds, 3 * 26 = 78.
    EXPECT_EQ(Lamp(4, 4, {.round = 0}).totalDistance, 78);

    Lamp lamp(0, 5);
    // Seven rounds of 26 and the 5 lamps from start to end: 182 + 5.
    EXPECT_EQ(lamp.totalDistance, 187);
    lamp.Run(RunKind::Nomal, true);
    while (lamp.totalDistance == 187) lamp.Update(kFrame);
    EXPECT_EQ(lamp.totalDistance, 187 + 52);
    // The way keeps growing while the run is locked, so braking doesn't begin. This wait runs into
    // RunUntil's limit, with the lamp still at full speed.
    RunUntil(lamp, LampState::SlowDown);
    EXPECT_EQ(lamp.state, LampState::MaxSpeed);

    lamp.ContinuRun();
    RunUntil(lamp, LampState::SlowDown);
    EXPECT_NEAR(RunUntil(lamp, LampState::End), 4.9, 0.2);
    // The way grew by whole rounds, so the lamp it ends on is still 5.
    EXPECT_EQ(lamp.location, 5);
}

// A ring of 26 that adds three rounds at 70 lamps a second and reaches that speed in 14 lamps.
constexpr LampProperties kQuickRing{.round = 3, .maxSpeed = 70, .speedUpStretch = 0.2f, .solidTrail = true};

TEST(Lamp, AQuickRingCruisesFromItsFourteenthLamp) {
    Lamp lamp(5, 9, kQuickRing);
    // From 5 to 9 is 4 lamps, and three rounds would make 82. That is too short for this speed, so
    // a fourth round is added: 4 + 104 = 108.
    EXPECT_EQ(lamp.totalDistance, 108);
    EXPECT_EQ(Lamp(5, 5, kQuickRing).totalDistance, 130) << "104 lamps are too short at that speed";
    lamp.Run(RunKind::Nomal, false);
    float time = RunUntil(lamp, LampState::MaxSpeed);
    // At 70 lamps a second one frame covers about 1.17 lamps, and a change of state shows at a
    // frame's end. The tolerance of 1.2 allows for that one frame.
    EXPECT_NEAR(lamp.currDistance, 14, 1.2);
    time += RunUntil(lamp, LampState::SlowDown);
    // Braking takes the last 70 of the 108 lamps.
    EXPECT_NEAR(lamp.currDistance, 38, 1.2);
    time += RunUntil(lamp, LampState::End);
    EXPECT_NEAR(time, 6.1, 0.15);
    EXPECT_EQ(lamp.location, 9);
    EXPECT_NEAR(RunUntil(lamp, LampState::TrailEnd), 1, 0.05);
}

// Lit as brightly as the head to the trail's length, the trail growing with the way run and shrinking into the stop,
// a shoot's to what is left of its way.
TEST(Lamp, ASolidTrailLightsItsLampsFully) {
    struct Case {
        float distance;  // of the trail's end, with the head on lamp 10
        RunKind kind;
        std::vector<int> lit;
    };
    // With 1.5 lamps to go, a normal trail still reaches three lamps behind the head. With 0.5 to
    // go, a shoot's reaches one.
    for (const Case& test : {Case{36, RunKind::Nomal, {4, 5, 6, 7, 8, 9, 10}}, Case{3, RunKind::Nomal, {7, 8, 9, 10}},
                             Case{106.5f, RunKind::Nomal, {7, 8, 9, 10}}, Case{107.5f, RunKind::Shoot, {9, 10}}}) {
        SCOPED_TRACE(test.distance);
        Lamp lamp(0, 5, kQuickRing);
        lamp.totalDistance = 108;
        lamp.mRunKind = test.kind;
        lamp.location = 10;
        lamp.trail = {.distance = test.distance, .position = 10};
        std::vector<int> lit;
        for (int index = 0; index < lamp.properties.amount; ++index) {
            // Shade 0 is full brightness and 1 is dark, so a lamp that is partly faded isn't
            // counted as lit here.
            if (lamp.ShadeAt(index) == 0) lit.push_back(index);
        }
        EXPECT_EQ(lit, test.lit);
    }
}

TEST(Lamp, AnAnticlockwiseShootGoesTheShortWayRound) {
    Lamp lamp(3, 24,
              {.round = 0, .clockwise = false, .hasSpeedUp = false, .hasSlowDown = false, .runKind = RunKind::Shoot});
    // Counting down from 3 through 0 to 24 takes 5 steps; clockwise it would be 21.
    EXPECT_EQ(lamp.totalDistance, 5);
    EXPECT_EQ(lamp.EndLamp(), 24);
    lamp.Run(RunKind::Shoot, false);
    std::vector<int> visited{lamp.location};
    while (lamp.state < LampState::End) {
        lamp.Update(kFrame);
        // A lamp can hold the head for several frames, so it is noted on a change and not on each
        // update.
        if (lamp.location != visited.back()) visited.push_back(lamp.location);
    }
    EXPECT_THAT(visited, testing::ElementsAre(3, 2, 1, 0, 25, 24));
}

TEST(Lamp, ItsTrailFadesOverSixLamps) {
    Lamp lamp(0, 5);
    lamp.location = 10;
    lamp.trail = {.distance = 36, .position = 10};
    // The head and the lamp behind it are fully lit. From there each lamp back adds a sixth: lamp
    // 8 is two behind and has 1/6, lamp 4 is six behind and has 5/6, lamp 3 is dark. Lamp 11,
    // ahead of the head, is dark too.
    for (const auto& [index, shade] : {std::pair(10, 0.), {9, 0.}, {8, 1. / 6}, {4, 5. / 6}, {3, 1.}, {11, 1.}}) {
        EXPECT_NEAR(lamp.ShadeAt(index), shade, 1e-4) << "lamp " << index;
    }
}

// The ring of 24's runs: the way with its added rounds, or a shoot's direct way, and the time to the stop.
TEST(Lamp, TheRingOf24WorksOutItsWay) {
    struct Case {
        int start, end;
        LampProperties ring;
        float distance;
        int rounds;
        float toTheStop;  // seconds at 60 frames a second, or 0 to leave unchecked
    };
    constexpr LampProperties k24{.amount = 24, .round = 8, .maxSpeed = 35, .trailLength = 5};
    LampProperties none = k24;
    none.round = 0;
    none.maxSpeed = 50;
    LampProperties shoot = none;
    shoot.hasSpeedUp = shoot.hasSlowDown = false;
    shoot.runKind = RunKind::Shoot;
    LampProperties anticlockwise = k24;
    anticlockwise.clockwise = false;
    // Clockwise from 5 to 2 is 21 lamps, so eight rounds make 192 + 21 = 213; anticlockwise it is
    // 3, which makes 195. Without added rounds the normal run still gets three, 72 + 21 = 93. The
    // shoot from 7 to 3 takes its bare 20.
    for (const Case& test :
         {Case{5, 2, k24, 213, 9, 10.2f}, Case{5, 2, none, 93, 4, 0}, Case{2, 2, none, 96, 5, 0},
          Case{7, 7, shoot, 0, 0, 0}, Case{7, 3, shoot, 20, 0, 0}, Case{5, 2, anticlockwise, 195, 9, 0}}) {
        SCOPED_TRACE(fmt::format("{} to {}", test.start, test.end));
        Lamp lamp(test.start, test.end, test.ring);
        EXPECT_EQ(lamp.totalDistance, test.distance);
        // A normal run counts one more than the whole rounds in its way: 213 holds 8 rounds of 24
        // and gives 9, and 96 holds exactly 4 and gives 5. A shoot gives 0.
        EXPECT_EQ(lamp.Rounds(), test.rounds);
        lamp.Run(test.ring.runKind == RunKind::None ? RunKind::Nomal : test.ring.runKind, false);
        const float time = RunUntil(lamp, LampState::End);
        if (test.toTheStop > 0) EXPECT_NEAR(time, test.toTheStop, 0.1);
        EXPECT_EQ(lamp.location, test.end);
    }
}

TEST(Lamp, AShootOfNoWayStopsOnItsThirdUpdate) {
    Lamp lamp(7, 7, {.amount = 24, .round = 0, .hasSpeedUp = false, .hasSlowDown = false, .runKind = RunKind::Shoot});
    lamp.Run(RunKind::Shoot, false);
    for (const LampState state : {LampState::MaxSpeed, LampState::SlowDown, LampState::End}) {
        lamp.Update(kFrame);
        // Each update moves on by one state, even with no way to go and with speeding up and
        // slowing down turned off.
        EXPECT_EQ(lamp.state, state);
    }
    EXPECT_EQ(lamp.location, 7);
}

// A light without speed stands on its own start lamp, either way round, and is told to the listeners once, not every
// frame; its trail never arrives.
TEST(Lamp, ALightWithoutSpeedStandsOnItsStartAndIsToldOnce) {
    for (const bool clockwise : {true, false}) {
        LampManager manager;
        int told = 0;
        // Subscribed before the lamp is made, because making it is the one time the listeners are
        // told.
        manager.OnLampGroupMove.Subscribe([&](const LampManager::Lamps&) { ++told; });
        const auto lamp = manager.CreateLamp(3, 9, {.clockwise = clockwise, .maxSpeed = 0});
        int calls = 0;
        lamp->AddCallback([&] { ++calls; });
        lamp->Run(RunKind::Nomal, false);
        for (int frame = 0; frame < 120; ++frame) manager.Update(kFrame);
        EXPECT_EQ(lamp->state, LampState::End);
        EXPECT_EQ(lamp->location, 3) << clockwise;
        EXPECT_FLOAT_EQ(lamp->position, 3);
        EXPECT_EQ(told, 1) << "told once, as it was made";
        EXPECT_EQ(calls, 0);
    }
}

// Anticlockwise, the head counts down through 0 to 23, and between 23 and 0 it is on 0.
TEST(Lamp, AnAnticlockwiseHeadCountsDown) {
    Lamp lamp(5, 2, {.amount = 24, .round = 8, .clockwise = false, .maxSpeed = 35});
    lamp.Run(RunKind::Nomal, false);
    std::vector<int> visited{lamp.location};
    while (std::ssize(visited) < 8) {
        lamp.Update(kFrame);
        if (lamp.location != visited.back()) visited.push_back(lamp.location);
    }
    EXPECT_THAT(visited, testing::ElementsAre(5, 4, 3, 2, 1, 0, 23, 22));
    lamp.currDistance = 5.5f;
    // 5 - 5.5 is -0.5, which wraps round the 24 lamps to 23.5.
    lamp.position = lamp.Distance2Position(lamp.currDistance);
    EXPECT_FLOAT_EQ(lamp.position, 23.5f);
}

TEST(Lamp, RoundsGoneAreRoundedHalvesToEven) {
    Lamp lamp(0, 0, {.amount = 24});
    // 156 / 24 is 6.5 and goes to the even 6, while 180 / 24 is 7.5 and goes to the even 8. 157 is
    // just past the half and gives 7.
    for (const auto& [distance, rounds] : {std::pair(156.f, 6), {157.f, 7}, {180.f, 8}, {12.f, 0}}) {
        lamp.currDistance = distance;
        EXPECT_EQ(lamp.CurrentRound(), rounds) << distance;
    }
}

// The lit trail: five lamps, three from the seventh round, and near the stop the head and one lamp, or for a shoot
// what is left of the way.
TEST(Lamp, TheLitTrailShortensWithTheRoundsAndAtTheStop) {
    struct Case {
        float distance, trail;
        RunKind kind;
        std::vector<int> lit;
    };
    const TrailRule rule{.shortenFromRound = 7};
    // The whole way is 8 * 24 + 2 = 194. At 100 the head is on lamp 4 with five lamps behind it,
    // wrapping to 23; at 168, seven rounds gone, three are left. At 2 the trail can't be longer
    // than the way run. At 190, four lamps before the stop, one remains behind the head.
    for (const Case& test : {Case{100, 100, RunKind::Nomal, {0, 1, 2, 3, 4, 23}},
                             Case{168, 168, RunKind::Nomal, {0, 21, 22, 23}}, Case{2, 2, RunKind::Nomal, {0, 1, 2}},
                             Case{190, 190, RunKind::Nomal, {21, 22}}, Case{10, 8.5f, RunKind::Shoot, {6, 7, 8}}}) {
        SCOPED_TRACE(fmt::format("at {}", test.distance));
        Lamp lamp(0, 2, {.amount = 24, .round = 8, .maxSpeed = 35, .trailLength = 5, .runKind = test.kind});
        // With the trail at 8.5 of 10 lamps, 1.5 are left, which lights two lamps behind lamp 8.
        if (test.kind == RunKind::Shoot) lamp.totalDistance = 10;
        lamp.currDistance = test.distance;
        lamp.trail = {test.trail, lamp.Distance2Position(test.trail)};
        lamp.position = lamp.Distance2Position(test.distance);
        lamp.location = static_cast<int>(lamp.position);
        std::vector<int> lit;
        for (int index = 0; index < kLamps24; ++index) {
            if (lamp.Lights(index, rule)) lit.push_back(index);
        }
        EXPECT_EQ(lit, test.lit);
    }
}

TEST(Results, TheRingOf24HasALampForEachResult) {
    struct Case {
        int result, lamp, field, figure, colour;
        bool left;
    };
    // Results 13 to 24 repeat the fields 1 to 12 on the left half. Three neighbouring fields share
    // a figure, and the colour goes round in threes: 8 is field 8, figure 2, colour 1. Result 24
    // sits on lamp 0.
    for (const Case& test : {Case{1, 1, 1, 0, 0, false}, Case{12, 12, 12, 3, 2, false}, Case{13, 13, 1, 0, 0, true},
                             Case{23, 23, 11, 3, 1, true}, Case{24, 0, 12, 3, 2, true}, Case{8, 8, 8, 2, 1, false}}) {
        EXPECT_EQ(ToLampIndex24(test.result), test.lamp) << test.result;
        EXPECT_EQ(FieldOf24(test.result), test.field) << test.result;
        EXPECT_EQ(FigureOf24(test.result), test.figure) << test.result;
        EXPECT_EQ(ColourOf(test.result), test.colour) << test.result;
        EXPECT_EQ(IsLeftHalf24(test.result), test.left) << test.result;
    }
    EXPECT_FALSE(IsLampResult24(0));
    EXPECT_FALSE(IsLampResult24(25));
}

TEST(Results, KeysLightTheirTwoLamps) {
    // Keys 1 and 3 have the lamp of their own number, while 4, 11 and 12 stand one further on. The
    // second lamp is 13 on from the first, so key 12 has 13 and then 26, which wraps to 0.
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
    // One further lamp makes a triple prize show as a double.
    EXPECT_EQ(kindOf(三連, {{2, 0}}), GameType::二連);
    EXPECT_EQ(kindOf(腳色全中, {{9, 0}, {2, 0}}), GameType::悟淨全中);
    EXPECT_EQ(kindOf(四海歸一, {}), GameType::四海歸一);

    // No kind comes back when a prize lacks the lamps it needs, its number is unknown or the
    // outcome is out of range. A table then leaves out the show and goes to the count.
    EXPECT_FALSE(kindOf(二連, {}));
    EXPECT_FALSE(kindOf(腳色全中, {}));
    EXPECT_FALSE(kindOf(封神, {{13, 0}}));
    EXPECT_FALSE(kindOf(static_cast<EGameType>(13), {}));
    EXPECT_FALSE(kindOf(一般獎, {}, {}));
    EXPECT_FALSE(kindOf(一般獎, {}, {{1, 0}}, 4));
}

// The broadcast of every kind carries further lamps and a bonus; the records take what their kind has.
TEST(ResultProcessor, EachKindTakesOnlyItsOwnLampsAndBonus) {
    using enum EGameType;
    struct Case {
        EGameType kind;
        std::size_t subLamps;
        double bonus;
    };
    for (const auto& [kind, subLamps, bonus] :
         {Case{一般獎, 0, 0}, {連線彩金, 0, 1234}, {三連, 2, 0}, {四大天王, 2, 0}, {腳色全中, 2, 0}}) {
        SCOPED_TRACE(ToInt(kind));
        Round().Prize = ToInt(kind);
        Round().BankerPlayer = 2;
        Round().Bonus = 1234;
        ServerLamps::Get().main = {{10, 0}};
        ServerLamps::Get().sub = {{11, 1}, {12, 0}};
        const RtBaseGame result = ResultProcessor::CalculateRealResult();
        EXPECT_EQ(result.gameType, kind);
        EXPECT_EQ(result.mainResult, (LightDictionary{{10, 0}}));
        EXPECT_EQ(result.subResult.size(), subLamps);
        EXPECT_EQ(result.LotteryBonus, bonus);
        EXPECT_EQ(result.bpResult, EGameResultZXH::Xian);
    }
    // The round and its lamps are in shared stores that outlast this test, so its values must not
    // stay there for the next one.
    DropSharedState();
}

// The first further lamp names the character of a one-character prize, in the round as in its records and the strip.
TEST(ResultProcessor, TheFirstFurtherLampNamesTheCharacter) {
    Round().Prize = ToInt(EGameType::腳色全中);
    Round().BankerPlayer = 1;
    ServerLamps::Get().main = {{4, 0}};
    // The second case holds the order to the server's: 10 comes before 5 and must win. Sorted by
    // lamp, 5 would come first and give the third case's character.
    for (const auto& [sub, kind] : {std::pair(LightDictionary{{1, 0}, {10, 1}}, GameType::悟空全中),
                                    std::pair(LightDictionary{{10, 1}, {5, 0}}, GameType::牛魔王全中),
                                    std::pair(LightDictionary{{5, 1}}, GameType::八戒全中)}) {
        ServerLamps::Get().sub = sub;
        const RtBaseGame server = ResultProcessor::CalculateRealResult();
        EXPECT_EQ(server.AwardKind(), kind);
        EXPECT_EQ(TransEGameTypeToGameType(EGameType::腳色全中, sub.begin()->first), kind);
    }
    DropSharedState();
}

TEST(ResultEditor, ExchangesOnlyEntriesThatExist) {
    ResultEditor editor;
    editor.GameList = {{.LotteryBonus = 1}, {.LotteryBonus = 2}};
    // The first pair swaps entries 1 and 0, as 1.7 is cut to 1, and the rest must leave that as it
    // is. 2 is past the end, and NAN fails both comparisons. -0.5 would be cut to 0, so the range
    // is checked before the cut. The last pair names entry 0 twice.
    for (const Vec2 pair : {Vec2(1.7, 0), {0, 2}, {-0.5, 1}, {NAN, 1}, {0.5, 0.2}}) {
        editor.lookAtPoint = pair;
        editor.Change();
        EXPECT_EQ(editor.GameList[0].LotteryBonus, 2);
    }
}

}  // namespace
}  // namespace gh
