// How the kit's round answers the player, tried on the game that uses most of it unchanged.
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "games/slots/LadRegentHoard/Manager.h"
#include "slot/SlotStates.h"
#include "slot/kit/BuyPanel.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::lad_regent_hoard {
namespace {

class LadRegentHoardRound : public SlotRoundTest<SlotGame> {
protected:
    void SetUp() override {
        SignIn();
        Enter("LadRegentHoard");
    }
};

TEST_F(LadRegentHoardRound, TwoCobrasHoldTheLastThreeReelsExceptInTurbo) {
    EXPECT_NEAR(SecondsOfRoll("anticipation"), 2 * 0.15 + 3 * 2.5 + 0.4, 0.3);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("anticipation"), 0.8);
}

TEST_F(LadRegentHoardRound, ATapStopsTheReelsAndAnotherSkipsTheCelebration) {
    Deal("anticipation");
    Stake();
    WaitFor("Reel2Hint");
    Tap("SpinButton");
    WaitUntil("the reels to stop", [] { return Slot().reels->AtRest(); }, 0.6);
    PlayOut();

    Deal("super-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(1);
    Tap("SpinButton");
    WaitUntil("rest", [this] { return Game().IsAtRest(); }, 0.5);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_EQ(RoundsDealt(), 2);
    ExpectCreditSettled();
}

// Taps are dropped for the score's first second, not the celebration's: once the count-up has run past it, the
// first tap in a celebration ends it; a tap within it ends only the count-up.
TEST_F(LadRegentHoardRound, OnlyTheScoresFirstSecondDropsATapThatWouldEndTheCelebration) {
    Deal("super-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    ASSERT_GT(Slot().AnimRunTime, 1) << "the count-up ran past the score's first second";
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();

    Deal("super-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Tap("SpinButton");
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, 0.5);
    Wait(0.1);
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen) << "the tap that ended the count-up is dropped";
    WaitUntil("the score's first second", [] { return Slot().AnimRunTime > 1; });
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(LadRegentHoardRound, ATapJustBeforeAFreeSpinDoesNotSendASecondBet) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    WaitUntil(
        "its end",
        [] {
            if (Slot()._S->Is<Slot_State_Reset>()) {
                Slot().mBetController->PanelButten();
            }
            return IsLastFreeSpin();
        },
        300);
    PlayOut();
    EXPECT_EQ(RoundsDealt(), 1 + Round().FreeGameRoundTotal);
    ExpectCreditSettled();
}

TEST_F(LadRegentHoardRound, FreeSpinsResumeAndSettleWithTheWholeWin) {
    Play();
    const double before = Server().account().balance - MainUser().TotalBet;
    Deal("retrigger");
    Stake();
    PlayUntil("the fifth free spin", [] { return Round().FreeGameRound == 5; });
    KillClient();
    SignIn();
    TakeSeat("LadRegentHoard");
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_GE(Round().FreeGameRoundTotal, 2 * kFreeSpins);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "0");
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Server().account().balance - before));
}

// The game sells nothing, so the test gives it the kit's panel.
TEST_F(LadRegentHoardRound, OnlyAConfirmedPurchaseAtAnUnchangedBetIsCharged) {
    Room().IndepMaxRateLimit = Room().MaxRateLimit;
    AddBuyPanel(Scenes::Current(), Slot(), {}, std::nullopt);
    const auto priceOfNextSpin = [this] {
        const double credit = MainUser().ArtCredit();
        Stake();
        WaitForState<Slot_State_RollRun>();
        const double charged = Server().account().history.at(GameKind::LadRegentHoard).back().TotalBet;
        EXPECT_NEAR(credit - MainUser().ArtCredit(), charged, 1e-6);
        PlayOut();
        return charged;
    };
    Tap("BuyButton");
    Tap("BuyCancel");
    EXPECT_DOUBLE_EQ(priceOfNextSpin(), MainUser().TotalBet);

    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_DOUBLE_EQ(priceOfNextSpin(), 100 * MainUser().TotalBet);
    EXPECT_GT(RoundsDealt(), kFreeSpins);

    Tap("BuyButton");
    Tap("BuyConfirm");
    MainUser().TotalBet = SetLineAndResult(MainUser().LineCount, ++MainUser().BetUnitIndex).totalBet;
    EXPECT_DOUBLE_EQ(priceOfNextSpin(), MainUser().TotalBet);
}

// The bar's figures are drawn larger, and less so from eight characters on, as the panel is refreshed at rest.
TEST_F(LadRegentHoardRound, TheBarsLongFiguresAreDrawnSmaller) {
    const auto scaleOf = [this](const std::string& figure) { return WaitFor(figure).scale.x; };
    constexpr float kLong = 1.2f;
    constexpr float kShort = 1.3f;
    for (const char* scenario : {"", "win"}) {
        if (*scenario != 0) {
            Deal(scenario);
            Stake();
            PlayOut();
        }
        ASSERT_GE(TextOf("CreditText").size(), 8) << scenario;
        ASSERT_LT(TextOf("WinText").size(), 8) << scenario;
        EXPECT_FLOAT_EQ(scaleOf("CreditText"), kLong) << scenario;
        EXPECT_FLOAT_EQ(scaleOf("TotalBetText"), kShort) << scenario;
        EXPECT_FLOAT_EQ(scaleOf("WinText"), kShort) << scenario;
    }
}

// A winning line's cobra and pharaohs move under their frames; its other symbols are framed and stand still.
TEST_F(LadRegentHoardRound, OnlyTheCobraAndThePharaohsOfAWinMove) {
    Deal("wild");
    Stake();
    SlotGame& game = Slot();
    WaitUntil("the win", [&] { return !game.winShow->Lit().empty(); });
    Wait(0.1);
    bool sawWild = false, sawPlain = false;
    for (int cell : game.winShow->Lit()) {
        CellView& view = game.reels->Front(cell);
        const bool moves = game.reels->mResult.at(cell) >= Cobra;
        const Animator* motion = view.face->Find<Animator>();
        (moves ? sawWild : sawPlain) = true;
        EXPECT_EQ(motion != nullptr && motion->IsIn("Win"), moves) << "cell " << cell;
        EXPECT_TRUE(view.GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    EXPECT_TRUE(sawWild && sawPlain);
    PlayOut();
}

// Lying, the reels stand on their bed at x -427.5, -214, -1.5, 212.5 and 427.5 and y -22; upright, 1.25 times as
// large, at x -480, -235, 0, 235 and 480 and y 100. A turned screen moves them as the panel is next refreshed.
TEST_F(LadRegentHoardRound, TheReelsStandAtTheirPlacesLyingAndUpright) {
    struct Places {
        bool upright;
        std::array<float, 5> x;
        float y, scale;
    };
    const Places lying{false, {-427.5f, -214, -1.5f, 212.5f, 427.5f}, -22, 1};
    const Places upright{true, {-480, -235, 0, 235, 480}, 100, 1.25f};
    const auto expectAt = [](const Places& places) {
        const Node* bed = Scenes::FindNode("ReelBed", true);
        ASSERT_NE(bed, nullptr);
        const ReelSet& reels = *Slot().reels;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            const Node& node = reels.ReelAt(reel).GetNode();
            const Vec2 at = bed->ToLocal(node.ToWorld({}));
            EXPECT_NEAR(at.x, places.x.at(reel), 0.01) << "reel " << reel;
            EXPECT_NEAR(at.y, places.y, 0.01) << "reel " << reel;
            EXPECT_NEAR(node.WorldScale().x / bed->WorldScale().x, places.scale, 1e-4) << "reel " << reel;
            if (reel > 0) {
                const Node& left = reels.ReelAt(reel - 1).GetNode();
                EXPECT_LE(left.ToWorld({left.size.x / 2, 0}).x, node.ToWorld({-node.size.x / 2, 0}).x)
                    << "reel " << reel;
            }
        }
        // The frame holds the reels, and the screen the frame.
        const Node& frame = reels.GetNode().Parent()->Child("Frame");
        EXPECT_LE(frame.ToWorld({-frame.size.x / 2, 0}).x, reels.ReelAt(0).GetNode().ToWorld({-94, 0}).x);
        EXPECT_GE(frame.ToWorld({frame.size.x / 2, 0}).x, reels.ReelAt(4).GetNode().ToWorld({94, 0}).x);
        EXPECT_LT(frame.ToWorld({frame.size.x / 2, 0}).x, Screen::Size().x / 2);
    };
    const auto turn = [this](bool upright) {
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Wait(0.5);
    };
    expectAt(lying);
    Stake();
    turn(true);
    {
        SCOPED_TRACE("upright, until the panel is refreshed");
        expectAt(lying);
    }
    PlayOut();
    expectAt(upright);

    turn(false);
    {
        SCOPED_TRACE("lying, until the panel is refreshed");
        expectAt(upright);
    }
    Play();
    expectAt(lying);
    // Lying, the logo and the free-spins box stand clear of the frame on either side.
    const Node& frame = Slot().reels->GetNode().Parent()->Child("Frame");
    const Node& logo = *Scenes::FindNode("Logo", true);
    const Node& box = *Scenes::FindNode("FreeGameBox", true);
    EXPECT_LT(logo.ToWorld({logo.size.x / 2, 0}).x, frame.ToWorld({-frame.size.x / 2, 0}).x);
    EXPECT_GT(box.ToWorld({-box.size.x / 2, 0}).x, frame.ToWorld({frame.size.x / 2, 0}).x);
}

// The free-spins box is the lying layout's: a free game played upright leaves it hidden, and once the screen lies
// again the next refresh shows it. One that stood when the screen was turned upright stays, reading what it read.
TEST_F(LadRegentHoardRound, UprightTheFreeSpinsBoxIsLeftAsItStands) {
    const auto turn = [this](bool upright) {
        UserInterfaceInfo().GameOientation = upright ? Orientation::Vertical : Orientation::Horizontal;
        Screen::SetPortrait(upright);
        Wait(0.6);
    };
    Deal("free-games");
    Stake();
    turn(true);
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Slot().freeGame.spins < kFreeSpins - 1; });
    const Node* box = Slot().freeGamePanel->GetNode().FindDescendant("FreeGameBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->ActiveSelf());
    turn(false);
    PlayUntil("the next free spin's refresh", [box] { return box->ActiveSelf(); });

    const std::string spins = TextOf("FreeSpinsLeft");
    const std::string win = TextOf("FreeGameWin");
    const int spinsLeft = Slot().freeGame.spins;
    turn(true);
    PlayUntil("two more free spins", [spinsLeft] { return Slot().freeGame.spins <= spinsLeft - 2; });
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), spins);
    EXPECT_EQ(TextOf("FreeGameWin"), win);
    turn(false);
    PlayUntil("the next refresh", [this, spins] { return TextOf("FreeSpinsLeft") != spins; });
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Slot().freeGame.spins));
    PlayOut();
}

}  // namespace
}  // namespace gh::lad_regent_hoard
