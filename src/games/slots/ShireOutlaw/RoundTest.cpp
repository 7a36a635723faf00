#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/super_wild/BingoArt.h"
#include "games/slots/super_wild/Figure.h"
#include "games/slots/super_wild/States.h"
#include "games/slots/super_wild/SuperWildGame.h"
#include "lobby/MachineNumberShow.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/ClientTest.h"

namespace gh::super_wild {
namespace {

class ShireOutlawRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShireOutlaw");
    }

    static SuperWildGame& Slot() { return *Scenes::Find<SuperWildGame>(); }
    static std::string StateName() {
        const auto* state = Slot().stateMachine->currentState();
        return state ? state->name : "";
    }
};

// The exit is locked while the free game runs and open again once it has ended; the free game's last scatters
// open no other.
TEST_F(ShireOutlawRound, AFreeGameLocksTheExitUntilItEnds) {
    Deal("level-up");
    Stake();
    PlayUntil("the free game", [] { return Slot().bonusTime; });
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr);
    PlayUntil("the free game's end", [] { return !Slot().bonusTime; });
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock) << "the exit opens only once the round has ended";
    PlayOut();
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
    EXPECT_EQ(Slot().ScatterCount(), 0);
    EXPECT_EQ(StateName(), "ShireOutlaw_Reset_AutoCheck");
    ExpectCreditSettled();
}

// The level-up wheel writes the level and the spins left; the arrows of the new level come with the arrow show
// that follows it, not with the wheel.
TEST_F(ShireOutlawRound, TheLevelUpLeavesTheArrowsToTheArrowShow) {
    Deal("level-up");
    Stake();
    PlayUntil("the level-up wheel", [] { return StateName() == "ShireOutlaw_Free_Again"; });
    const int arrows = Slot().crl_Panel.Arrows->Lit();
    bool steady = true;
    PlayUntil("the arrow show", [&] {
        if (StateName() == "ShireOutlaw_Free_Again") steady = steady && Slot().crl_Panel.Arrows->Lit() == arrows;
        return StateName() == "ShireOutlaw_ScoreAnimation_Arrow";
    });
    EXPECT_TRUE(steady) << "the arrows changed during the wheel";
    PlayUntil("the arrows", [] { return Slot().crl_Panel.Arrows->Lit() == std::max(Slot().mailroom.level, 1); });
    EXPECT_GT(Slot().crl_Panel.Arrows->Lit(), arrows) << "the level went up";
    PlayOut();
    ExpectCreditSettled();
}

// The settlement's close takes the free game's backdrop down; the box with the spins left goes 0.15 s later.
TEST_F(ShireOutlawRound, TheSettlementTakesTheBackdropDownBeforeTheBox) {
    Deal("free-games");
    Stake();
    const auto closing = [] {
        const auto* state = Slot().stateMachine->currentState();
        return state && state->name == "ShireOutlaw_Free_End" && state->step == 2;
    };
    PlayUntil("the settlement's close", closing);
    EXPECT_FALSE(Slot().crl_Panel.Black->ActiveSelf()) << "the dimming closes with the settlement";
    const Ref<Node> backdrop = Slot().freeGamePanel->scenery;
    ASSERT_TRUE(backdrop);
    float alpha = 1;
    PlayUntil("the box to close", [&] {
        if (closing()) alpha = backdrop->alpha;
        return !closing();
    });
    EXPECT_LT(alpha, 1) << "the backdrop stayed up with the box";
    PlayOut();
    ExpectCreditSettled();
}

// The free game's box counts the spins left and nothing else: its win shows in the win panel and the shown win.
TEST_F(ShireOutlawRound, TheFreeGamesBoxCountsTheSpinsLeftAlone) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's win", [] { return Slot().bonusTime && MainUser().ArtWinCredit() > 0; });
    const Node* box = Sight::Find("FreeGameBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Slot().SpinsLeftShown()));
    const Node* win = Sight::Find("FreeGameWin");
    EXPECT_TRUE(win == nullptr || !win->ActiveInHierarchy()) << "the box shows the free game's win";
    PlayOut();
    ExpectCreditSettled();
}

// The arrow show turns the cells that the arrows cross into the final board's, from a corner in all eight
// directions.
TEST_F(ShireOutlawRound, TheArrowsTurnTheFirstBoardIntoTheFinal) {
    Deal("super-wild-corner");
    Stake();
    PlayUntil("the arrows", [] { return StateName() == "ShireOutlaw_ScoreAnimation_Arrow"; });
    const Mailroom& mail = Slot().mailroom;
    EXPECT_EQ(mail.coordinate, 24);
    EXPECT_EQ(mail.fireWays.size(), 8u);
    EXPECT_NE(mail.fResult, mail.mResult);
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), mail.fResult[cell]) << "before the arrows, cell " << cell;
    }
    PlayUntil("the line show", [] { return StateName() == "ShireOutlaw_ScoreAnimation_Award"; });
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), mail.mResult[cell]) << "after the arrows, cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A celebration's type picks its screen and sound: from 3 the big-win screen with its loop, -10 the loop alone, any
// other neither; each holds the show for its seconds, and the all-off silences the loop.
TEST_F(ShireOutlawRound, ACelebrationsTypePicksItsScreenAndSound) {
    SuperWildGame& slot = Slot();
    const AudioTag loop = slot.Sound("big_win");
    struct Case {
        int rank;
        bool screen, sound;
    };
    for (const Case& c : {Case{2, false, false}, Case{-10, false, true}, Case{4, true, true}}) {
        SuperWild_BingoArtControl& art = *slot.bingoArtController;
        art.CelebrateAnimation_Start(c.rank, 1, 1000);
        EXPECT_TRUE(art.AwardEnd) << "type " << c.rank;
        EXPECT_EQ(slot.mBigWinArtController->IsOpen, c.screen) << "type " << c.rank;
        EXPECT_EQ(GameAudio().IsSoundPlaying(loop), c.sound) << "type " << c.rank;
        PlayFor(1.2);
        EXPECT_FALSE(art.AwardEnd) << "type " << c.rank;
        art.Allclose();
        EXPECT_FALSE(GameAudio().IsSoundPlaying(loop)) << "type " << c.rank;
        slot.mBigWinArtController->StopShow();
    }
}

// The mega win's loop silences both songs, and the music comes back only with the next music check.
TEST_F(ShireOutlawRound, TheMegaWinSilencesTheMusicUntilTheNextCheck) {
    SuperWildGame& slot = Slot();
    const AudioTag song = slot.Sound("normalbgm");
    slot.CheckBGM();
    ASSERT_TRUE(GameAudio().IsSpecialSongPlaying(song));
    slot.music.MegaWin(1);
    EXPECT_TRUE(GameAudio().IsSoundPlaying("TFI_megawin"));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(song));
    slot.music.MegaWin(0);
    EXPECT_FALSE(GameAudio().IsSoundPlaying("TFI_megawin"));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(song));
    EXPECT_TRUE(slot.CheckBGM());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song));
}

// The rolling loop is silent in turbo and cut off once the player stopped the reels.
TEST_F(ShireOutlawRound, TheRollingLoopFollowsTurboAndTheSkip) {
    const AudioTag rolling = "TFI_reelroll";
    struct Case {
        bool quick, skip, rolls;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        GameAudio().StopSound(rolling);
        if (c.skip) GameAudio().PlaySound(rolling);
        UserInterfaceInfo().IsQuick = c.quick;
        Flags().跳過滾動紀錄 = c.skip;
        Slot().music.Roll();
        EXPECT_EQ(GameAudio().IsSoundPlaying(rolling), c.rolls) << "turbo " << c.quick << ", skipped " << c.skip;
    }
    UserInterfaceInfo().IsQuick = false;
    Flags().跳過滾動紀錄 = false;
}

// Without the server the developer's board has wilds on cells 2, 7 and 12, scatters on 15 and 20 and at most one
// super wild, alone on its first board; the scatter switch sets up a free game of three spins once, and the left
// Control key shows the round's values.
TEST_F(ShireOutlawRound, WithoutTheServerTheTestBoardPlaysUnderTheOverlay) {
    Leave();
    MachineNumberShow::Create();
    Enter("ShireOutlaw");
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const Mailroom& mail = Slot().mailroom;
    bool superWild = false;
    for (int draw = 0; draw < 200; ++draw) {
        Slot().SetResult();
        ASSERT_EQ(std::ssize(mail.mResult), kCells);
        for (int cell : {2, 7, 12}) EXPECT_EQ(mail.mResult[cell], Wild) << cell;
        for (int cell : {15, 20}) EXPECT_EQ(mail.mResult[cell], Scatter) << cell;
        const auto placed = std::ranges::count(mail.mResult, SuperWild);
        ASSERT_LE(placed, 1);
        Board first = mail.mResult;
        std::ranges::replace_if(first, [](int symbol) { return symbol != SuperWild; }, N10);
        EXPECT_EQ(mail.fResult, placed ? first : Board{});
        superWild |= placed == 1;
    }
    EXPECT_TRUE(superWild);

    Slot().chk_ScatterAward = true;
    Press(Key::LeftControl);
    Stake();
    PlayOut();
    EXPECT_FALSE(Slot().chk_ScatterAward);
    EXPECT_TRUE(Round().FreeGameAction);
    const std::string overlay = TextOf("DebugText");
    for (const char* line :
         {"FreeGameAction：true\r\n", "FreeGameRoundTotal：3\r\n", "_S：ShireOutlaw_State_Reset\r\n"}) {
        EXPECT_NE(overlay.find(line), std::string::npos) << line << " in " << overlay;
    }
    EXPECT_EQ(Server().account().roundsPlayed, 0);
    const Node* box = Sight::Find("DebugOverlay");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Vec2(box->position.x, box->position.y), Vec2(-553, 154)) << "5 and 80 from the top left";
    EXPECT_EQ(box->size, Vec2(250, 300));
}

// The super wild shows as many tails as its level, at most one a direction.
TEST_F(ShireOutlawRound, TheSuperWildShowsATailForEachLevel) {
    SuperWild_Figure& figure = *Slot().figure;
    for (const int level : {0, 1, 3, 8, 11}) {
        Slot().mailroom.level = level;
        for (int draw = 0; draw < 20; ++draw) {
            figure.DisplayArrowTails();
            const auto shown =
                std::ranges::count_if(figure.arrowTails, [](const Ref<Node>& tail) { return tail->ActiveSelf(); });
            ASSERT_EQ(shown, std::min(level, kDirections)) << "level " << level;
        }
    }
}

// A cell that an arrow hits shows its final symbol a tenth of a second after its burn, in its full size.
TEST_F(ShireOutlawRound, AHitCellTurnsATenthOfASecondAfterItsBurn) {
    Deal("super-wild-corner");
    Stake();
    PlayUntil("the arrows", [] { return StateName() == "ShireOutlaw_ScoreAnimation_Arrow"; });
    const Mailroom& mail = Slot().mailroom;
    const Cells near = TargetsAt(mail.coordinate, mail.fireWays, 1);
    const auto changes = std::ranges::find_if(near, [&](int cell) { return mail.fResult[cell] != mail.mResult[cell]; });
    ASSERT_NE(changes, near.end()) << "a cell next to the super wild changes";
    const int cell = *changes;
    const std::string burn = fmt::format("Burn{}", cell);
    PlayUntil("the burn", [&] { return Sight::Find(burn) != nullptr; });
    const CellView& view = Slot().reels->Cell(cell);
    PlayFor(0.05);
    EXPECT_EQ(view.Symbol(), mail.fResult[cell]) << "not before the tenth of a second";
    PlayFor(0.1);
    EXPECT_EQ(view.Symbol(), mail.mResult[cell]);
    EXPECT_EQ(view.face->scale, Vec3(1, 1, 1));
    PlayOut();
    ExpectCreditSettled();
}

// In the arrow show the heads of the directions fired give way to their arrows and the tails go; once the cells
// have turned, every head is back at rest.
TEST_F(ShireOutlawRound, TheSuperWildFiresTheHeadsOfItsDirections) {
    Deal("super-wild");
    Stake();
    PlayUntil("the arrows", [] { return StateName() == "ShireOutlaw_ScoreAnimation_Arrow"; });
    const SuperWild_Figure& figure = *Slot().figure;
    const std::vector<int>& fired = Slot().mailroom.fireWays;
    ASSERT_FALSE(fired.empty());
    ASSERT_LT(fired.size(), 8u);
    PlayFor(1.3);
    for (int direction = 0; direction < kDirections; ++direction) {
        const bool fires = std::ranges::count(fired, direction) > 0;
        EXPECT_EQ(figure.arrows[direction]->ActiveSelf(), fires) << direction;
        EXPECT_EQ(figure.arrowHeads[direction]->ActiveSelf(), !fires) << direction;
        EXPECT_FALSE(figure.arrowTails[direction]->ActiveSelf()) << direction;
    }
    PlayUntil("the line show", [] { return StateName() == "ShireOutlaw_ScoreAnimation_Award"; });
    for (int direction = 0; direction < kDirections; ++direction) {
        EXPECT_FALSE(figure.arrows[direction]->ActiveSelf()) << direction;
        EXPECT_TRUE(figure.arrowHeads[direction]->ActiveSelf()) << direction;
        EXPECT_EQ(figure.arrowHeads[direction]->scale, Vec3(1, 1, 1)) << direction;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A free spin's super wild turns its wheel while the reels run, and stands upright once they rest.
TEST_F(ShireOutlawRound, AFreeSpinsSuperWildTurnsUntilTheReelsRest) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin's reels", [] {
        return Slot().bonusTime && StateName() == "ShireOutlaw_RollRun" && Slot().superWild->ActiveSelf();
    });
    const Node& wheel = *Slot().figure->wheel;
    PlayFor(0.2);
    EXPECT_NE(wheel.rotation.z, 0) << "the wheel turns";
    PlayUntil("the reels' rest", [] { return Slot().ReelsStopped(); });
    PlayFor(0.05);
    EXPECT_EQ(wheel.rotation, Vec3()) << "the wheel is upright";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::super_wild
