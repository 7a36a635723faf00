/*
 * Runs whole races without a scene, by calling Update with a fixed frame time and listening to the
 * callbacks, and checks the finishing order, the cues and the frames. RunRace plays one race on a
 * new Race and returns what it saw. The tests about what one round leaves to the next drive a
 * single Race themselves, always with Reset, HorseRun, the two flags and Set_Start in that order.
 */
#include "games/arcade/GrandGallop/Race.h"

#include <gmock/gmock.h>

namespace gh::grand_gallop {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr float kFrame = 1.f / 60;
// In simulated seconds. It bounds the loops, so a race that never freezes fails its test instead
// of hanging it.
constexpr float kLongestRace = 40;

struct Finish {
    std::vector<int> order;  // by x when the race froze
    bool placed = false;
    std::vector<LeaderFrame> frames;
    std::vector<RaceCue> cues;
    float seconds = 0;
};

Finish RunRace(const std::vector<int>& script, const Placings& placings, bool staked = false, float frame = kFrame) {
    Race race;
    Finish finish;
    // Gait reports the same frame again for other horses and in later steps, so only changes are
    // kept.
    race.frame = [&](LeaderFrame frame) {
        if (finish.frames.empty() || finish.frames.back() != frame) finish.frames.push_back(frame);
    };
    race.cue = [&](RaceCue cue) { finish.cues.push_back(cue); };
    race.placed = [&](auto&, auto&) { finish.placed = true; };
    // The constructor has already reset the race, but with the empty default callbacks. This
    // second Reset lets the recorder hear the opening Right frame, and it has to come before the
    // flags, which it lowers.
    race.Reset();
    race.HorseRun(script);
    race.distribution_List = race.finishLine = true;
    race.Set_Start();
    // All horses freeze in the same step, so watching the first is enough.
    while (finish.seconds < kLongestRace && !race.horses()[0].gFX_Stop) {
        race.Update(frame, placings, staked, 0);
        finish.seconds += frame;
    }
    finish.order = race.OrderOnTheStretch();
    return finish;
}

// Every lane table and every way of handing it out brings the field home in the server's order.
TEST(GrandGallopRace, EveryTrackAndPlayerModeFinishesInTheServersOrder) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 5, 0, 3, 1, 4}};
    // The expected order at the finish is simply first, second and then the rest: 4, 6, 1, 3, 5,
    // 2.
    const Placings placings{.first = {4}, .second = {6}, .rest = {1, 3, 5, 2}};
    for (int playerMode = 0; playerMode < 2; ++playerMode) {
        for (int trackMode = 0; trackMode < 3; ++trackMode) {
            // Taken by copy, because the two modes are appended to it.
            for (std::vector<int> script : orders) {
                script.insert(script.end(), {playerMode, trackMode});
                SCOPED_TRACE(testing::PrintToString(script));
                // The 0.3 s frame is far longer than a step and shows that Update's slicing keeps
                // horses from running past their waypoints.
                for (const float frame : {kFrame, 0.3f}) {
                    const Finish finish = RunRace(script, placings, false, frame);
                    EXPECT_TRUE(finish.placed);
                    EXPECT_LT(finish.seconds, kLongestRace) << "the race never ended";
                    EXPECT_THAT(finish.order, ElementsAre(4, 6, 1, 3, 5, 2)) << "frames of " << frame << " s";
                }
            }
        }
    }
}

// A round reset in mid-race leaves nothing behind: a horse that was to fall in a race cut short runs the next one on
// its feet, and a race reads its placings when its own sixth horse enters the home stretch.
TEST(GrandGallopRace, ARaceCutShortLeavesNothingToTheNext) {
    Race race;
    const auto inStretch = [&] {
        // RunFallOut comes after RunOver in the enum, so a fallen horse still counts as in the
        // stretch.
        return std::ranges::count_if(race.horses(),
                                     [](const RaceHorse& horse) { return horse.IAnimState >= AnimRun::RunOver; });
    };
    long placedAt = -1;
    // The sixth horse is already in RunOver when the callback is raised, so a correct race records
    // 6 here, not 5.
    race.placed = [&](auto&, auto&) { placedAt = inStretch(); };
    // Runs a race until `cut` holds or it ends.
    const auto run = [&](const Placings& placings, const std::function<bool()>& cut) {
        race.Reset();
        race.HorseRun({0, 1, 2, 3, 4, 5, 0, 0});
        race.distribution_List = race.finishLine = true;
        race.Set_Start();
        placedAt = -1;
        for (float seconds = 0; seconds < kLongestRace && !race.horses()[0].gFX_Stop && !cut(); seconds += kFrame) {
            race.Update(kFrame, placings, false, 0);
        }
    };
    const Placings standing{.first = {1}, .second = {2}, .rest = {3, 4, 5, 6}};

    // Cut as soon as horse 3 has been marked to fall but before it reaches the fall zone. If the
    // mark outlived the Reset, horse 3 would fall in a later race, where nobody is to.
    run({.first = {1}, .second = {2}, .fallen = {3}, .rest = {4, 5, 6}}, [&] { return placedAt >= 0; });
    ASSERT_EQ(placedAt, 6);
    ASSERT_TRUE(race.Fallen().empty()) << "cut short before the fall";
    // Cut with three horses counted into the stretch. If that count were carried over, the next
    // race would read its placings at its own third horse and record 3.
    run(standing, [&] { return inStretch() == 3; });
    EXPECT_TRUE(race.Fallen().empty());
    EXPECT_EQ(placedAt, -1) << "cut short before the placings";

    run(standing, [] { return false; });
    EXPECT_EQ(placedAt, 6);
    EXPECT_TRUE(race.Fallen().empty());
    EXPECT_THAT(race.OrderOnTheStretch(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(GrandGallopRace, TheBarFramesTheLeadersStageByStageAndTheSoundsComeInTurn) {
    const Finish finish = RunRace({3, 1, 0, 2, 5, 4, 0, 1}, {.first = {2}, .second = {1}, .rest = {3, 4, 5, 6}});
    EXPECT_THAT(finish.frames,
                ElementsAre(LeaderFrame::Right, LeaderFrame::Under, LeaderFrame::Left, LeaderFrame::End));
    // One Gun for each of the six gates, then one of each song cue, although all six horses enter
    // the stretch. Nothing is staked, so there is no Vibrate.
    EXPECT_THAT(finish.cues,
                ElementsAre(RaceCue::Gun, RaceCue::Gun, RaceCue::Gun, RaceCue::Gun, RaceCue::Gun, RaceCue::Gun,
                            RaceCue::RaceSong, RaceCue::StretchSong, RaceCue::StopStretchSong));
}

TEST(GrandGallopRace, DeadHeatsAndFallsKeepThePlacedHorsesInOrder) {
    const std::vector<int> script = {1, 0, 3, 2, 4, 5, 0, 2};
    const Finish deadHeat = RunRace(script, {.first = {5, 2}, .second = {4}, .rest = {1, 3, 6}}, true);
    // Both winners head for the same mark, and which is ahead when the race freezes depends on
    // where each entered the stretch, so only the pair is fixed.
    EXPECT_THAT(std::vector(deadHeat.order.begin(), deadHeat.order.begin() + 2), testing::UnorderedElementsAre(2, 5));
    EXPECT_THAT(std::vector(deadHeat.order.begin() + 2, deadHeat.order.end()), ElementsAre(4, 1, 3, 6));
    // The jackpot is 0 in RunRace, so the vibration can only come from the dead heat: two winners
    // and a second make three.
    EXPECT_THAT(deadHeat.cues, testing::Contains(RaceCue::Vibrate));

    Race race;
    std::vector<std::pair<int, int>> falls;
    race.fell = [&](int horse, int slot) { falls.emplace_back(horse, slot); };
    const Placings fall{.first = {3}, .second = {1}, .fallen = {6, 2}, .rest = {4, 5}};
    // The second round on the same Race shows that the fallen list starts empty again; otherwise
    // its slots would go on from 3.
    for (int round = 0; round < 2; ++round) {
        falls.clear();
        race.Reset();
        race.HorseRun(script);
        race.distribution_List = race.finishLine = true;
        race.Set_Start();
        for (float t = 0; t < kLongestRace && !race.horses()[0].gFX_Stop; t += kFrame)
            race.Update(kFrame, fall, false, 0);
        ASSERT_EQ(falls.size(), 2u) << "only this round's falls";
        // Whichever of the two reaches the fall zone first falls first, so the order is left open.
        EXPECT_THAT((std::vector{falls[0].first, falls[1].first}), testing::UnorderedElementsAre(6, 2));
        EXPECT_EQ(falls[1].second, 2) << "each in its own icon slot";
        // Fallen horses make for the winner's mark too, but over two seconds more, so the winner
        // still has to be in front.
        EXPECT_EQ(race.OrderOnTheStretch().front(), 3);
    }
}

TEST(GrandGallopRace, AScriptThatCannotBeRunIsAPlainRace) {
    // One script is too short, the other names horse 0 twice and horse 1 not at all.
    for (const std::vector<int>& script : std::vector<std::vector<int>>{{0, 1, 2}, {0, 0, 2, 3, 4, 5, 0, 0}}) {
        Race race;
        race.HorseRun(script);
        EXPECT_THAT(race.RunningOrder(), ElementsAre(0, 1, 2, 3, 4, 5));
        EXPECT_EQ(race.TrackMode(), 0);
        EXPECT_THAT(RunRace(script, {.first = {1}, .second = {2}, .rest = {3, 4, 5, 6}}).order,
                    ElementsAre(1, 2, 3, 4, 5, 6));
    }
    // Unknown modes in the first race, which has no lanes to keep, run it in the plain lanes.
    for (const std::vector<int>& script :
         std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5, 2, 0}, {0, 1, 2, 3, 4, 5, 0, 3}}) {
        // The first script has an unknown player mode, the second an unknown track mode; each
        // falls back on mode 0 separately.
        EXPECT_THAT(RunRace(script, {.first = {1}, .second = {2}, .rest = {3, 4, 5, 6}}).order,
                    ElementsAre(1, 2, 3, 4, 5, 6));
    }
}

// An unknown track mode keeps the last race's lanes, an unknown player mode the horses' waypoints; the running order
// is the server's all the same, and the start dash follows it.
TEST(GrandGallopRace, UnknownModesKeepTheLastRacesLanesButTheServersRunningOrder) {
    const auto ways = [](const Race& race) {
        std::vector<std::vector<float>> all;
        for (const RaceHorse& horse : race.horses()) {
            const Waypoints& w = horse.way;
            // Flattened to floats so that whole sets of waypoints can be compared at once. The
            // control points of the two curves are left out.
            all.push_back({w.asPerPoint_02.x, w.asPerPoint_02.y, w.asPerPoint_03.x, w.asPerPoint_03.y,
                           w.asPerPoint_04.x, w.asPerPoint_04.y, w.point_01.x, w.point_01.y, w.point_03.x, w.point_03.y,
                           w.point_05.x, w.point_05.y, w.point_End.x, w.point_End.y});
        }
        return all;
    };
    const std::vector<int> order = {5, 3, 1, 0, 2, 4};
    struct Case {
        int playerMode, trackMode;
    };
    // An unknown track mode alone, an unknown player mode alone, and both.
    for (const Case c : {Case{0, 7}, Case{3, 1}, Case{-1, -1}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector{c.playerMode, c.trackMode}));
        Race race;
        // Player mode 1 gives slot i to horse i, so `before`, listed by horse, can also be read as
        // a list by slot.
        race.HorseRun({2, 0, 4, 1, 5, 3, 1, 2});
        const auto before = ways(race);
        race.Reset();
        std::vector<int> script = order;
        script.insert(script.end(), {c.playerMode, c.trackMode});
        race.HorseRun(script);
        EXPECT_THAT(race.RunningOrder(), ElementsAreArray(order));
        const auto after = ways(race);
        if (c.playerMode == 0) {
            // The last race gave slot i to horse i; this one gives it to the horse at running position i.
            for (int slot = 0; slot < kHorses; ++slot) EXPECT_EQ(after[order[slot]], before[slot]) << slot;
        } else {
            // In the case {3, 1} the lane table is rebuilt for track mode 1, yet no horse is given
            // its new slots.
            EXPECT_EQ(after, before) << "the waypoints of the last race";
        }
        for (int position = 0; position < kHorses; ++position) {
            // Holds in all three cases, since the dash flags are set before the player mode is
            // looked at.
            EXPECT_TRUE(race.horses()[order[position]].firstDashChoose[position]);
        }
    }
}

}  // namespace
}  // namespace gh::grand_gallop
