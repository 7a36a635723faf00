/*
 * Plays the fish through rounds of real games and, for sets of paths, on a small screen of
 * hand-made nodes. In the game tests a round runs until a condition holds, and that condition also
 * gathers what passes by, since fish, bursts and clips are gone by the time the state it waits for
 * is reached. The gathered sets and lists are then compared with what the game's row should give.
 * The path test instead steps the engine itself and works out the laps from the tracker's index.
 */
#include <set>

#include "core/Stores.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/fish/Fish.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/WidgetTest.h"

namespace gh::lamp24 {
namespace {

class FishTest : public ClientTest {
protected:
    // The skip returns before the client is set up and keeps the test's body from running, so a
    // build that lacks one of the three games reports a skip rather than a failure.
    void SetUp() override {
        if (!BuildsAll({GameKind::Corvane, GameKind::MightyNugget, GameKind::Motrix3D})) {
            GTEST_SKIP() << "the rings of 24 lamps are tested with Corvane, MightyNugget and Motrix3D built together";
        }
        ClientTest::SetUp();
    }
    // The cast is unchecked, so `game` must name a ring of 24; another kind of game would give
    // undefined behaviour.
    Lamp24Game& Sit(const std::string& game) {
        SignIn();
        Enter(game);
        return static_cast<Lamp24Game&>(Game());
    }
};

// While bets are open the school swims kinds of the draw list only; when they close every fish darts off in the same
// frame, and the school is put away once the last has reached its path's end.
TEST_F(FishTest, TheSchoolSwimsWhileBetsAreOpenAndDartsOffWhenTheyClose) {
    Lamp24Game& game = Sit("MightyNugget");
    RandomFishMovement& school = *game.mRandomFishMovement;
    std::set<FishType> seen;
    // The kinds are gathered while the school swims because a fish takes another kind when it
    // starts a new path; a single look at the end would see at most twenty draws.
    PlayUntil("bets closed", [&] {
        for (const Ref<Node>& fish : school.Fish) seen.insert(fish->Get<FishState>().fishType);
        return school.state == RandonFishPoolState::Stop;
    });
    EXPECT_EQ(school.Fish.size(), 20u);
    // Checks the draw list from both sides: four kinds that must not turn up, and enough different
    // ones to show that the draw varies.
    for (const FishType never : {1, 7, 11, 12}) EXPECT_FALSE(seen.contains(never)) << never;
    EXPECT_GE(seen.size(), 4u);
    // The darting step is 0.25 * 200 = 50 against 10 for swimming, so this tells a fish that was
    // sent off from one still on its way.
    for (const Ref<Node>& fish : school.Fish) EXPECT_EQ(fish->Get<WaypathTracker>().targetStep, kRunAwayStep);

    PlayUntil("the school put away", [&] { return school.state == RandonFishPoolState::None; });
    for (const Ref<Node>& fish : school.Fish) EXPECT_TRUE(fish->Get<WaypathTracker>().isEnd);
    // The list still holds its fish when the state turns to None, which is what lets `isEnd` be
    // read above; the short play gives the school time to hand them back before the list and the
    // pool are checked.
    PlayFor(0.1);
    EXPECT_TRUE(school.Fish.empty());
    EXPECT_EQ(school.pool->IdleCount(), 50);
    PlayUntil("the next school", [&] { return school.state == RandonFishPoolState::BetTime; });
}

// The first stage plays three times and the second five, green first; then the prize board comes back. A burst
// takes its kind's picture at its spawn point.
TEST_F(FishTest, TheMaxOddsShowPlaysItsStagesInTurnWithBurstsOfFish) {
    Lamp24Game& game = Sit("MightyNugget");
    Deal("max-odds");
    Stake();
    FishAnimationController& show = *game.mFishAnimationController;
    PlayUntil("the show", [&] { return show.state == FishAnimationState::FirstAnimation; });
    EXPECT_EQ(game.LampControlAnimator->StateName(), "CloseLampBoard");
    const double start = Time::Now();
    std::vector<std::string> plays;
    std::set<FishType> bursts;
    // Starts true like the controller's own `animEnd`, so that the first play counts as a change
    // from ended to running.
    bool wasEnded = true;
    PlayUntil("the show's end", [&] {
        // A play is noted only where `animEnd` goes from true to false, so a clip that runs for
        // many frames is listed once. The state at that moment tells which stage's animator to
        // ask.
        if (wasEnded && !show.animEnd) {
            const Node& stage =
                show.state == FishAnimationState::FirstAnimation ? *show.MaxOddsFirstAnim : *show.MaxOddsSecondAnim;
            plays.emplace_back(stage.Get<Animator>().StateName());
        }
        wasEnded = show.animEnd;
        // Burst groups are looked at while the show runs, as they hang under `fishParent` only for
        // a time.
        for (Node* group : show.fishParent->Children()) bursts.insert(group->Get<FishFireWorksControl>().Type);
        return show.state == FishAnimationState::None;
    });
    EXPECT_LT(Time::Now() - start, 24);
    EXPECT_THAT(plays, testing::ElementsAre("MaxOddsAnim1", "MaxOddsAnim1", "MaxOddsAnim1", "MaxOddsAnim2_Green",
                                            "MaxOddsAnim2_Blue", "MaxOddsAnim2_Green", "MaxOddsAnim2_Blue",
                                            "MaxOddsAnim2_Green"));
    EXPECT_EQ(bursts, (std::set<FishType>{2, 5, 9, 11}));
    // Five plays in turn end on green, so a flag merely flipped after each would stand at false;
    // true means the next show begins with green again.
    EXPECT_TRUE(show.IsGreen);
    EXPECT_EQ(game.LampControlAnimator->StateName(), "OpenLampBoard");

    auto& events = show.GetNode().Get<FishAnimEvent>();
    // The number in the method's name is not the kind: this one calls the third entry of the row's
    // `bursts`, which is kind 9 here. The argument 2 picks the spawn point `transform1[2]`.
    events.PlayFish04FireWorks(2);
    // The burst just asked for is the newest child, hence the last.
    Node& group = *show.fishParent->Children().back();
    const auto& burst = group.Get<FishFireWorksControl>();
    EXPECT_EQ(burst.Type, 9);
    EXPECT_NEAR(group.WorldPosition().x, events.transform1[2]->WorldPosition().x, 0.01);
    EXPECT_NEAR(group.WorldPosition().y, events.transform1[2]->WorldPosition().y, 0.01);
    for (const Ref<Node>& fish : burst.fishs) {
        EXPECT_EQ(fish->Get<FishState>().image->Get<Image>().sprite, FindSprite("Fish09"));
    }
    PlayOut();
    ExpectCreditSettled();
}

// Ninety-six fish swim their sets of paths while a school of the first kind swims at random; when the last path fish
// stops they go back to the pool, the school darts off and the prize board comes back.
TEST_F(FishTest, MotrixSendsItsMaxOddsFishAlongSetsOfPaths) {
    Lamp24Game& game = Sit("Motrix3D");
    Deal("max-odds");
    Stake();
    Motrix_FishAnimationController& show = *game.mPathFishController;
    RandomFishMovement& school = *game.mRandomFishMovement;
    PlayUntil("the show", [&] { return show.state == PathShowState::Animation; });
    const double start = Time::Now();
    std::size_t most = 0;
    std::set<FishType> pathKinds, schoolKinds;
    PlayUntil("the show's end", [&] {
        // The list fills as the fish are sent out and is empty again at the end, so its largest
        // size is kept: 12 sets of 8 fish make 96.
        most = std::max(most, show.fishObj.size());
        for (const Motrix_FishObj& entry : show.fishObj) pathKinds.insert(entry.Fish->Get<FishState>().fishType);
        // The same school swims other kinds while bets are open, so its kinds count only in the
        // max-odds state.
        if (school.state == RandonFishPoolState::Maxodds) {
            for (const Ref<Node>& fish : school.Fish) schoolKinds.insert(fish->Get<FishState>().fishType);
        }
        return show.state == PathShowState::None;
    });
    EXPECT_LT(Time::Now() - start, 24);
    EXPECT_EQ(most, 96u);
    EXPECT_EQ(pathKinds, (std::set<FishType>{3, 5}));
    EXPECT_EQ(schoolKinds, (std::set<FishType>{1}));
    EXPECT_TRUE(show.fishObj.empty());
    EXPECT_FALSE(school.IsMaxOddsAnim);
    EXPECT_EQ(game.LampControlAnimator->StateName(), "OpenLampBoard");
    // The show ends before its school has gone: those fish are still darting off and need time to
    // reach their paths' ends.
    PlayUntil("the school put away", [&] { return school.state == RandonFishPoolState::None; });
    PlayOut();
    ExpectCreditSettled();
}

// Motrix keeps a picture's scale for the kinds it lists none for.
TEST_F(FishTest, MotrixSetsOnlyTheScalesItLists) {
    Lamp24Game& game = Sit("Motrix3D");
    PlayUntil("a fish", [&] { return !game.mRandomFishMovement->Fish.empty(); });
    Node& fish = *game.mRandomFishMovement->Fish.front();
    auto& look = fish.Get<FishState>();
    // Kind 3 comes first to put a known scale on the picture. Kind 2 lists none, so the 1.5 must
    // still be there after it, while the size and the clip do change.
    look.Reset(3);
    EXPECT_FLOAT_EQ(look.image->scale.x, 1.5f);
    look.Reset(2);
    EXPECT_FLOAT_EQ(look.image->scale.x, 1.5f);
    EXPECT_EQ(look.imageSize, Vec2(91, 53));
    EXPECT_EQ(look.animationName, "Fish02Animation");
}

class PathSetTest : public WidgetTest {
protected:
    PathSetTest() {
        show.pool = AddPool(screen, "Pool", 0, [](Node&) {});
        // Hidden while it is put together, so that the school becomes active with `pathParentObj`
        // already set.
        Node& school = Hidden(AddNode(screen, "School"));
        show.randomFish = school.Add<RandomFishMovement>(row);
        show.randomFish->pathParentObj = AddNode(school, "Paths");
        school.SetActive(true);
        show.LampControlAnimator = AddNode(screen, "Board").Add<Animator>(Clip("OpenLampBoard", 1));
    }

    // The laps swum on each path of the set.
    std::vector<int> Swim(std::vector<int> laps) {
        Motrix_FishPathInfo set;
        // Three straight paths, each with anchors at x = 0, 20, 40 and 60, lying 20 apart in y.
        // Four anchors are enough for the sampled curve rather than the bare points.
        for (int path = 0; path < 3; ++path) {
            std::vector<Vec3> anchors;
            for (int anchor = 0; anchor < 4; ++anchor) anchors.push_back({anchor * 20.f, path * 20.f, 0});
            set.wayPathList.push_back(WayPath::AddTo(screen, "Path", anchors));
        }
        *set.loopTime = std::move(laps);
        Node& fish = AddNode(screen, "Fish");
        auto& tracker = fish.Add<WaypathTracker>();
        // The fish is its own target, so placing the target on a sample moves the fish there too.
        // Its distance is then 0, below `trackDist`, and the tracker moves on at each fixed step
        // without anything else to drive the fish.
        tracker.target = fish;
        tracker.targetStep = 3;
        tracker.trackDist = 1;
        show.fishObj.push_back({fish, set.Share()});
        Motrix_FishPathInfo& info = show.fishObj.back().Info;
        // Must come before `SwitchPath`, which takes the current path that the reset chooses.
        info.Reset();
        tracker.SwitchPath(info.currentPath);
        show.state = PathShowState::Animation;

        // A lap ends where the tracker starts its path again, moves on to the next path, or stops.
        std::vector<int> swum(3);
        int lastIndex = 0, lastPath = 0;
        // The limit ends the test with a wrong count, rather than a hang, if the fish never stops.
        for (int frame = 0; frame < 2000; ++frame) {
            engine.Step();
            const Motrix_FishObj& entry = show.fishObj.back();
            const auto& now = entry.Fish->Get<WaypathTracker>();
            // Changing path also puts the index back to 0, so the two signs share one condition
            // and count one lap. The lap goes to `lastPath`, the path just left. With laps {2, 1,
            // 3} the first path counts one at its restart and one at the change to the second.
            if (entry.Info.currentPathIndex != lastPath || now.curPathIndex < lastIndex) ++swum.at(lastPath);
            lastPath = entry.Info.currentPathIndex;
            lastIndex = now.curPathIndex;
            // The last lap ends in a stop, with neither a restart nor a change of path, so it is
            // added here.
            if (now.isEnd) {
                ++swum.at(lastPath);
                break;
            }
        }
        return swum;
    }

    // The school keeps a reference to this row, so it has to be a member and not a local of the
    // constructor.
    FishRow row;
    Motrix_FishAnimationController& show = AddNode(screen, "Show").Add<Motrix_FishAnimationController>();
};

TEST_F(PathSetTest, EachPathIsSwumItsLapsInTurnAndTheFishStopsAtTheEndOfTheLast) {
    EXPECT_THAT(Swim({2, 1, 3}), testing::ElementsAre(2, 1, 3));
    // Lets the controller notice that its only fish has stopped and close the show before a second
    // fish is sent.
    engine.Run(0.1);
    EXPECT_EQ(show.state, PathShowState::None);
    EXPECT_THAT(Swim({2}), testing::ElementsAre(2, 1, 1));
}

}  // namespace
}  // namespace gh::lamp24
