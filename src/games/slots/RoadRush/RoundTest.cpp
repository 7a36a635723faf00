#include <set>

#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "games/slots/RoadRush/Manager.h"
#include "games/slots/RoadRush/ResultEditor.h"
#include "games/slots/RoadRush/Sounds.h"
#include "slot/SlotStates.h"
#include "slot/jackpot/State_JPAward.h"
#include "tests/support/ClientTest.h"

namespace gh::road_rush {
namespace {

class RoadRushRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("RoadRush");
    }

    static RoadRush_QvGM& Slot() { return *Scenes::Find<RoadRush_QvGM>(); }
};

// The win counts up for two seconds at most and then stands at the server's; the round ends only once the room is
// at rest.
TEST_F(RoadRushRound, TheCountUpEndsOnTheServersWinAndTheRoundWaitsForTheRoom) {
    Deal("big-win");
    Room().state = GameStateCode::SetBetTime;
    Stake();
    PlayUntil("the count-up", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double start = Time::Now();
    PlayUntil("the server's win", [] { return MainUser().ArtWinCredit() == GetWinCredit_OnlySlot(); });
    EXPECT_LE(Time::Now() - start, 2.2);
    Wait(5);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "the round waits for the room";
    Room().state = GameStateCode::None;
    PlayOut();
    ExpectCreditSettled();
}

// Over a lit wild its "WildBingo" plays, over a lit scatter its "ScatterBingo"; other cells, and cells not lit, play
// neither.
TEST_F(RoadRushRound, LitWildsAndScattersPlayTheirOwnAnimations) {
    for (const char* scenario : {"multiplied-left", "chain-both"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the win show",
                  [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && !Slot().winShow->Lit().empty(); });
        int playing = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const int symbol = Slot().reels->mResult.at(cell);
            const bool lit = std::ranges::count(Slot().winShow->Lit(), cell) > 0;
            const Node& special = *Slot().specialIcons.at(cell);
            const bool plays = lit && (symbol == Wild || symbol == Scatter);
            EXPECT_EQ(special.ActiveInHierarchy(), plays) << "cell " << cell;
            if (!plays) continue;
            ++playing;
            EXPECT_TRUE(special.Get<Animator>().IsIn(symbol == Wild ? "WildBingo" : "ScatterBingo")) << "cell " << cell;
        }
        EXPECT_GT(playing, 0);
        PlayOut();
    }
}

// The tip under the reels opens with its clip as the game starts.
TEST_F(RoadRushRound, TheTipOpensAsTheGameStarts) {
    const Animator* tip = Slot().winTip->GetNode().Find<Animator>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsIn("WinTipOpen"));
}

// A bet above the room's limit ends counted auto play at the next idle state, but endless auto play spins on.
TEST_F(RoadRushRound, ABetAboveTheRoomsLimitEndsCountedAutoPlayButNotEndless) {
    for (const bool endless : {true, false}) {
        SCOPED_TRACE(endless ? "endless" : "counted");
        Deal("lose");
        Stake();
        if (endless) {
            UserInterfaceInfo().AutoStart_LOOP();
        } else {
            UserInterfaceInfo().AutoStart_Times(5);
        }
        Room().MaxRateLimit = MainUser().TotalBet / 2;
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        PlayUntil("the idle state", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        Wait(0.5);
        EXPECT_EQ(!Slot()._S->Is<Slot_State_Reset>(), endless) << "a spin of its own";
        EXPECT_EQ(UserInterfaceInfo().CheckAutoType(), endless ? kAutoEndless : 0);
        UserInterfaceInfo().AutoReset();
        UserInterfaceInfo().AutoLoop = false;
        PlayUntil("the idle state", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        Room().MaxRateLimit = MainUser().TotalBet * 100;
    }
}

// The auto plane's count and the label beside it stand together; endless play shows its mark alone.
TEST_F(RoadRushRound, TheAutoCountsLabelGoesWithTheCountAtEndless) {
    Tap("AutoButton");
    for (int value = 0; value < 6; ++value) {
        EXPECT_NE(Sight::Find("AutoCountCaption"), nullptr) << "slider at " << value;
        EXPECT_EQ(Sight::Find("AutoEndless"), nullptr);
        Tap("AutoPlus");
    }
    EXPECT_EQ(Sight::Find("AutoCountCaption"), nullptr);
    EXPECT_EQ(Sight::Find("AutoCountText"), nullptr);
    EXPECT_NE(Sight::Find("AutoEndless"), nullptr);
    Tap("AutoMinus");
    EXPECT_NE(Sight::Find("AutoCountCaption"), nullptr);
    EXPECT_EQ(TextOf("AutoCountText"), "100");
}

// Each lamp's win is its path's from that end; a multiplied run's wilds carry the multiplier.
TEST_F(RoadRushRound, TheLampsOfAWinningPathLightWithItsWin) {
    Deal("multiplied-left");
    Stake();
    PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
    const Outcome& outcome = Slot().judgement.outcome;
    ASSERT_FALSE(outcome.wins.empty());
    for (const Win& win : outcome.wins) {
        const int path = (win.line - 1) % kPaths;
        const LampSide& side = win.line <= kPaths ? Slot().left : Slot().right;
        EXPECT_TRUE(side.wins.at(path)->GetNode().ActiveInHierarchy()) << "path " << path + 1;
        EXPECT_EQ(side.wins.at(path)->GetText(), UserInterfaceInfo().ScoreConvertRatioForText(win.amount));
    }
    // A wild in several multiplied runs carries one multiplier, not one tag over another.
    std::set<int> multipliedWilds;
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            if (win.multiplier > 1 && Slot().reels->mResult.at(cell) == Wild) multipliedWilds.insert(cell);
        }
    }
    ASSERT_TRUE(Slot().judgement.scatterWilds.empty());
    int tags = 0;
    for (const Text* text : Scenes::FindNode("Tags", true)->FindAllInChildren<Text>(true)) {
        tags += text->GetText().starts_with("X");
    }
    EXPECT_EQ(tags, std::ssize(multipliedWilds));
    EXPECT_FALSE(multipliedWilds.empty());
    // Through the show only the winning paths' lamps are on; back at rest every played path's lamps are on again.
    std::set<int> winning;
    for (const Win& win : outcome.wins) winning.insert((win.line - 1) % kPaths);
    ASSERT_LT(std::ssize(winning), kPaths) << "the deal leaves a path without a win";
    const auto lampsOn = [](int path) {
        return Slot().left.lamps.at(path)->ActiveSelf() && Slot().right.lamps.at(path)->ActiveSelf();
    };
    for (int path = 0; path < kPaths; ++path) {
        EXPECT_EQ(lampsOn(path), winning.contains(path)) << "in the show, path " << path + 1;
    }
    PlayOut();
    ExpectCreditSettled();
    for (int path = 0; path < kPaths; ++path) EXPECT_TRUE(lampsOn(path)) << "at rest, path " << path + 1;
}

// The wins of a round stand beside their lamps either way up, clear of the reels and of one another.
TEST_F(RoadRushRound, EachWinPillStandsBesideItsLampsClearOfTheReelsEitherWayUp) {
    Deal("multiplied-left");
    Stake();
    PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "landscape");
        Screen::SetPortrait(upright);
        Wait(0.1);
        const Rect window = Slot().reels->GetNode().WorldRect();
        std::vector<Rect> pills;
        for (const LampSide* side : {&Slot().left, &Slot().right}) {
            for (int path = 0; path < kPaths; ++path) {
                const Node& shown = *side->wins.at(path)->GetNode().Parent();
                if (!shown.ActiveInHierarchy()) continue;
                const Rect pill = shown.WorldRect();
                EXPECT_FALSE(pill.Overlaps(window)) << "path " << path + 1;
                EXPECT_FALSE(pill.Overlaps(side->lamps.at(path)->WorldRect())) << "path " << path + 1;
                pills.push_back(pill);
            }
        }
        EXPECT_GE(pills.size(), 2u);
        for (std::size_t one = 0; one < pills.size(); ++one) {
            for (std::size_t other = one + 1; other < pills.size(); ++other) {
                EXPECT_FALSE(pills[one].Overlaps(pills[other])) << one << " and " << other;
            }
        }
    }
    PlayOut();
}

// Upright the reels with their lines grow to 1.2 by 1.23 and rise 147; the lamps grow with them, 11 higher, and stand
// 152 further out on the left and 128 on the right. Lying again, all are back.
TEST_F(RoadRushRound, TheReelsAndLampsGrowAndRiseUpright) {
    Node& window = *Slot().reels->GetNode().Parent();
    const Node& stage = *window.Parent();
    const auto lampAt = [&](const LampSide& side, int path) {
        const Vec3 world = side.lamps.at(path)->WorldPosition(), origin = stage.WorldPosition();
        const Vec2 scale = stage.WorldScale();
        return Vec2((world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y);
    };
    const Vec2 leftLying = lampAt(Slot().left, 0), rightLying = lampAt(Slot().right, 0);
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "lying");
        Screen::SetPortrait(upright);
        Sys().SetGameOrientation(upright ? Orientation::Vertical : Orientation::Horizontal);
        Wait(0.1);
        EXPECT_FLOAT_EQ(window.position.y, upright ? 147 : 0);
        EXPECT_FLOAT_EQ(window.scale.x, upright ? 1.2f : 1);
        EXPECT_FLOAT_EQ(window.scale.y, upright ? 1.23f : 1);
        const Vec2 left = lampAt(Slot().left, 0), right = lampAt(Slot().right, 0);
        EXPECT_NEAR(left.x, upright ? leftLying.x * 1.2f - 152 : leftLying.x, 0.01);
        EXPECT_NEAR(right.x, upright ? rightLying.x * 1.2f + 128 : rightLying.x, 0.01);
        EXPECT_NEAR(left.y, upright ? leftLying.y * 1.23f + 158 : leftLying.y, 0.01);
        EXPECT_NEAR(right.y, upright ? rightLying.y * 1.23f + 158 : rightLying.y, 0.01);
    }
}

// A tap while the reels run stops them, and that is all it does: the lamps light and the win counts up as ever.
TEST_F(RoadRushRound, AQuickStopStillLightsTheLampsAndCountsTheWinUp) {
    Deal("multiplied-left");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Tap("SpinButton");
    PlayUntil("the win show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(0.04);
    const auto lit = [](const LampSide& side) {
        return std::ranges::count_if(side.wins,
                                     [](const Ref<Text>& win) { return win->GetNode().ActiveInHierarchy(); });
    };
    EXPECT_GT(lit(Slot().left) + lit(Slot().right), 0);
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
    EXPECT_LT(MainUser().ArtWinCredit(), GetWinCredit_OnlySlot()) << "still counting";
    // A tap in the show ends the count on the server's win.
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_EQ(MainUser().ArtWinCredit(), GetWinCredit_OnlySlot());
    PlayOut();
    ExpectCreditSettled();
}

// The reels are told to stop half a second apart (all at once after half a second in turbo, at once on a quick stop),
// and the win show follows 0.3 s after the last word to stop, whether or not that reel has landed yet.
TEST_F(RoadRushRound, TheWinShowFollowsTheLastStopWordByThreeTenths) {
    struct Case {
        const char* name;
        bool turbo;
        double quickStopAt;  // below 0: none
        double showAt;
    };
    for (const Case& c :
         {Case{"in turn", false, -1, 2.8}, Case{"turbo", true, -1, 0.8}, Case{"a quick stop", false, 1.2, 1.5}}) {
        SCOPED_TRACE(c.name);
        UserInterfaceInfo().IsQuick = c.turbo;
        Deal("win");
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const double start = Time::Now();
        if (c.quickStopAt >= 0) {
            Wait(c.quickStopAt);
            Tap("SpinButton");
        }
        PlayUntil("the win show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_NEAR(Time::Now() - start, c.showAt, 0.1);
        UserInterfaceInfo().IsQuick = false;
        PlayOut();
    }
}

// Each visit starts on the nine paths at the lowest bet unit; a celebration's song plays until the next round starts.
TEST_F(RoadRushRound, AVisitStartsOnNinePathsAndACelebrationsSongLastsToTheNextRound) {
    EXPECT_EQ(std::tuple(MainUser().LineCount, MainUser().BetUnitIndex), std::tuple(kPaths, 0));
    Deal("big-win");
    Play();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(RoadRush_Song::BGM_02) ||
                GameAudio().IsSpecialSongPlaying(RoadRush_Song::BGM_03));
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(1.5);  // the celebration's song fades out first
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(RoadRush_Song::BGM_01));
    PlayOut();
}

// In the idle state the lamps of the paths played follow the line count as it is changed.
TEST_F(RoadRushRound, TheLampsOfThePathsPlayedFollowTheLineCount) {
    Room().SetLineMinLimit(1);
    Room().MinRateLimit = 0;
    Room().ResetLockBetSetting = 1;
    MainUser().LineCount = kPaths;
    Tap("BetButton");
    Tap("LinesMinus");
    Tap("LinesMinus");
    ASSERT_EQ(MainUser().LineCount, kPaths - 2);
    for (int path = 1; path <= kPaths; ++path) {
        const bool played = path <= kPaths - 2;
        EXPECT_EQ(Slot().left.lamps.at(path - 1)->ActiveSelf(), played) << "path " << path;
        EXPECT_EQ(Slot().right.lamps.at(path - 1)->ActiveSelf(), played) << "path " << path;
    }
}

// A jackpot after a win closes only the celebration: the win's lights are still up when the jackpot's show gives the
// board back, and go out as the next round starts.
TEST_F(RoadRushRound, AWinsLightsOutlastTheJackpotsShowUntilTheNextRound) {
    Deal("jackpot-after-win");
    Stake();
    PlayUntil("the jackpot's show", [] { return Slot()._S->Is<State_JPAward>(); });
    ASSERT_FALSE(Slot().winShow->Lit().empty());
    PlayOut();
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "back at idle after the jackpot";
    Deal("lose");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Slot().winShow->Lit().empty());
    PlayOut();
}

// Without the server the developer's boards are played in turn on the test room, and the game pays them itself.
TEST_F(RoadRushRound, WithoutTheServerTheDevelopersBoardsArePlayedInTurn) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    // Five wheels at 10 a bet unit; then four flags at 10 a bet unit on each of the nine paths.
    for (const double win : {10.0, 90.0, 10.0}) {
        Stake();
        PlayOut();
        EXPECT_DOUBLE_EQ(MainUser().WinCredit(), win * Room().GetBetUnitValue());
    }
    EXPECT_EQ(Server().account().roundsPlayed, 0);
}

// Without real results and with no board of the developer's left, nothing is judged: the cells the game deals itself
// light no path and add nothing to the win.
TEST_F(RoadRushRound, WithoutRealResultsAndWithoutADevelopersBoardNothingIsJudged) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    Slot().ResultEditor->TestResultClass.clear();
    Stake();
    PlayOut();
    EXPECT_EQ(Slot().reels->mResult.at(0), 活塞) << "the dealt cells stand on the reels";
    EXPECT_TRUE(Slot().judgement.outcome.wins.empty());
    EXPECT_FALSE(Slot().judgement.outcome.scatters.isWin);
    EXPECT_EQ(Slot().LocalTotalWin, 0);
    for (const LampSide* side : {&Slot().left, &Slot().right}) {
        for (const auto& win : side->wins) {
            EXPECT_EQ(win->GetText(), UserInterfaceInfo().ScoreConvertRatioForText(0));
        }
    }
}

// A developer's board takes no multiplier that the server sent last: a run with a wild draws one from 2 to 9, and the
// round pays what the game judged.
TEST_F(RoadRushRound, ADevelopersWildRunDrawsItsMultiplierAndPaysIt) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    // Four wheels from the left on the top row, a wild second among them; the other paths win nothing.
    const SlotDictionary middle{{6, 輪胎}, {7, 活塞}, {8, 輪胎}, {9, 活塞}, {10, 輪胎}};
    const SlotDictionary bottom{{11, 活塞}, {12, 輪胎}, {13, 活塞}, {14, 輪胎}, {15, 活塞}};
    Slot().ResultEditor->TestResultClass = {
        {.SecondLine = {{1, 方向盤}, {2, Wild}, {3, 方向盤}, {4, 方向盤}, {5, 骰子}},
         .FirstLine = middle,
         .ThirdLine = bottom}};
    std::set<int> drawn;
    for (int round = 0; round < 12; ++round) {
        Round().LeftWild_X.assign(kPaths, 1);
        Stake();
        PlayOut();
        const std::vector<Win>& wins = Slot().judgement.outcome.wins;
        ASSERT_EQ(wins.size(), 1u);
        EXPECT_EQ(wins[0].line, 2);
        EXPECT_GE(wins[0].multiplier, 2);
        EXPECT_LE(wins[0].multiplier, 9);
        EXPECT_DOUBLE_EQ(MainUser().WinCredit(), 10 * Room().GetBetUnitValue() * wins[0].multiplier);
        drawn.insert(wins[0].multiplier);
    }
    EXPECT_GT(drawn.size(), 1u) << "drawn anew each round";
}

// Every cell of a winning run is lit, but only its wilds, and the scatters, play their animation.
TEST_F(RoadRushRound, AWinningRunLightsEveryCellAndAnimatesOnlyItsWilds) {
    Deal("multiplied-left");
    Stake();
    PlayUntil("the win", [] { return MainUser().ArtWinCredit() > 0; });
    int plainCells = 0;
    for (const int cell : Slot().winShow->Lit()) {
        const CellView& view = Slot().reels->Front(cell);
        const bool special = view.Symbol() == Wild || view.Symbol() == Scatter;
        plainCells += special ? 0 : 1;
        const Animator* animator = view.face->Find<Animator>();
        EXPECT_TRUE(view.GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
        // The wilds' animation plays over the cell; the picture itself stays still.
        EXPECT_FALSE(animator && animator->IsIn("Win")) << "cell " << cell;
        EXPECT_EQ(Slot().specialIcons.at(cell)->ActiveSelf(), special)
            << "cell " << cell << ", symbol " << view.Symbol();
    }
    EXPECT_GT(plainCells, 0);
    PlayOut();
    ExpectCreditSettled();
}

// The game's help is two pages, the pays and then the wild and the scatter over the paths, before the jackpots' page.
TEST_F(RoadRushRound, TheHelpIsTwoPagesOfTheGamesOwn) {
    Tap("MenuButton");
    WaitFor("HelpButton");
    Tap("HelpButton");
    WaitFor("HelpPageNumber");
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 3");
    Tap("HelpNextButton");
    Wait(0.5);
    EXPECT_NE(Sight::Find("Features"), nullptr);
    EXPECT_NE(Sight::Find("Paths"), nullptr);
}

}  // namespace
}  // namespace gh::road_rush
