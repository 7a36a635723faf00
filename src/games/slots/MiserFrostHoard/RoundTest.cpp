// MiserFrostHoard's respin sequence dresses the reels in their respin pictures and turns its respin ball into a ball,
// and its bought round takes the buy button away until the sequence closes.
#include <gmock/gmock.h>

#include <set>

#include "devtools/drive/Sight.h"
#include "engine/Assets.h"
#include "engine/motion/Skeleton.h"
#include "games/slots/MiserFrostHoard/History.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "platform/Device.h"
#include "slot/TestDraws.h"
#include "slot/kit/SlotGameStates.h"
#include "slot/kit/WinShow.h"
#include "slot/panel/BetPlanes.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::miser_frost_hoard {
namespace {

class MiserFrostHoardRound : public SlotRoundTest<MiserFrostHoard_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("MiserFrostHoard");
    }

    static const Image& FrameOf() { return Slot().reels->GetNode().Parent()->Child("Frame").Get<Image>(); }

    // The reels of which every cell wears its respin picture, the respin balls left out.
    static std::vector<int> ReelsInRespinArt() {
        std::vector<int> dressed;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            bool all = true;
            for (const int cell : Slot().reels->CellsOf(reel)) {
                const CellView& view = Slot().reels->Cell(cell);
                if (view.Symbol() == Respin) continue;
                all = all && view.icon->sprite == FindSprite(fmt::format("RespinSymbol{}", view.Symbol()));
            }
            if (all) dressed.push_back(reel);
        }
        return dressed;
    }

    static bool ButtonShown() { return Slot().indepMgr->button->GetNode().ActiveSelf(); }
};

TEST_F(MiserFrostHoardRound, TheReelsChangeIntoTheirRespinArtFromTheMiddleOutwardAndTheRespinBallTurnsIntoABall) {
    using testing::ElementsAre;
    using testing::IsEmpty;
    Deal("respin");
    Stake();
    WaitUntil(
        "the respin ball", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1); },
        kRoundTimeout);
    EXPECT_THAT(ReelsInRespinArt(), IsEmpty()) << "the round's own spin wears the base pictures";
    const int respin = Slot().reels->mResult.at(4) == Respin ? 4 : -1;
    ASSERT_EQ(respin, 4) << "the scenario's respin ball";
    WaitUntil("the change", [] { return !ReelsInRespinArt().empty(); }, kRoundTimeout);
    EXPECT_THAT(ReelsInRespinArt(), ElementsAre(2));
    Wait(0.1);
    EXPECT_THAT(ReelsInRespinArt(), ElementsAre(2));
    Wait(0.15);
    EXPECT_THAT(ReelsInRespinArt(), ElementsAre(1, 2, 3));
    EXPECT_EQ(Slot().reels->Cell(respin).Symbol(), Scatter) << "the respin ball has turned into a ball";
    EXPECT_EQ(FrameOf().sprite, FindSprite("ReelFrame"));
    Wait(0.2);
    EXPECT_THAT(ReelsInRespinArt(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(FrameOf().sprite, FindSprite("ReelFrameRespin"));
    PlayOut();
    EXPECT_EQ(FrameOf().sprite, FindSprite("ReelFrame")) << "the sequence has closed";
    ExpectCreditSettled();
}

// A ball running past reads x11 and nothing else does; a round that carries a respin sequence turns each reel's frame
// to the respin art as the reel is let go, and the next spin starts them all in the base art.
TEST_F(MiserFrostHoardRound, RunningBallsReadElevenAndEachReelsFrameTurnsAsItIsLetGo) {
    const auto frameOf = [](int reel) -> const Image& {
        return Slot().reels->GetNode().Parent()->Child(fmt::format("ReelFrame{}", reel)).Get<Image>();
    };
    Deal("respin");
    Stake();
    bool ballRan = false;
    bool otherRead = false;
    bool turnedBeforeTheRest = false;
    PlayUntil("the respin ball", [&] {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Reel& strip = Slot().reels->ReelAt(reel);
            if (!strip.IsSpinning()) continue;
            for (int passer = 0; passer < strip.PasserCount(); ++passer) {
                const Node& node = strip.PasserAt(passer).GetNode();
                const Node* value = node.FindChild("Value");
                const bool reads = value != nullptr && value->ActiveSelf() && node.ActiveSelf();
                const bool ball = strip.PasserAt(passer).sprite == BlurredSymbolSprite(Scatter);
                if (reads && ball) ballRan = ballRan || value->Get<Text>().GetText() == "x11";
                otherRead = otherRead || (reads && !ball);
            }
        }
        turnedBeforeTheRest = turnedBeforeTheRest || (frameOf(0).sprite == FindSprite("ReelFrameRespin") &&
                                                      frameOf(4).sprite == FindSprite("ReelFrame"));
        return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1);
    });
    EXPECT_TRUE(ballRan);
    EXPECT_FALSE(otherRead);
    EXPECT_TRUE(turnedBeforeTheRest) << "the first reel let go before the last";
    PlayOut();
    Deal("lose");
    Stake();
    Wait(0.1);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        EXPECT_EQ(frameOf(reel).sprite, FindSprite("ReelFrame")) << reel;
    }
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(MiserFrostHoardRound, ABoughtRoundTakesTheBuyButtonAwayUntilThreeSecondsIntoTheClosingOfItsSequence) {
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.05);
    EXPECT_FALSE(ButtonShown()) << "gone from the confirmation";
    EXPECT_FALSE(Slot().reels->AtRest()) << "the bought round starts at once";
    WaitUntil("the respin steps", [] { return Slot().freeGamePanel->GetNode().ActiveSelf(); }, kRoundTimeout);
    EXPECT_FALSE(ButtonShown());
    WaitUntil(
        "the closing", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_ending); },
        kRoundTimeout * 4);
    Wait(2.9);
    EXPECT_FALSE(ButtonShown());
    Wait(0.2);
    EXPECT_TRUE(ButtonShown());
    PlayOut();
    ExpectCreditSettled();
}

// A purchase confirmed after the credit has fallen below its price still plays the round, sent as a plain spin.
TEST_F(MiserFrostHoardRound, AConfirmTheCreditNoLongerCoversPlaysAPlainSpin) {
    Tap("BuyButton");
    ASSERT_TRUE(Slot().indepMgr->IsOpen());
    const double price = Slot().indepMgr->Price();
    ASSERT_GT(price - 0.01, MainUser().TotalBet);
    MainUser().SetCurCredit(price - 0.01);
    const std::size_t before = Server().requests().size();
    Tap("BuyConfirm");
    Wait(0.05);
    EXPECT_FALSE(Slot().indepMgr->IsOpen());
    EXPECT_FALSE(ButtonShown()) << "gone from the confirmation";
    EXPECT_FALSE(Slot().reels->AtRest()) << "the round starts at once";
    PlayOut();
    std::vector<int> modes;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) modes.push_back(request->betInfo->GameMode);
    }
    EXPECT_THAT(modes, testing::ElementsAre(0));
}

// The testers' mixed panel buys a round as the buy button would: it goes out in the bought mode at the button's
// price, and the buy button is away while it plays.
TEST_F(MiserFrostHoardRound, ARoundTheTestersMixedPanelDrawsToBuyGoesOutBought) {
    Scenes::AddPersistent("EBIFMixTest").Add<EBIFMixTest>().buy = {.on = true, .percent = 100};
    const double price = Slot().indepMgr->Price();
    const std::size_t before = Server().requests().size();
    Stake();  // by the spin button
    Wait(0.05);
    EXPECT_FALSE(ButtonShown());
    PlayOut();
    std::vector<std::pair<int, double>> bets;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
    }
    EXPECT_THAT(bets, testing::ElementsAre(testing::Pair(1, testing::DoubleNear(price, 1e-6))));
    ExpectCreditSettled();
}

// The price is written in thousands from 1,000 on.
TEST_F(MiserFrostHoardRound, TheBuyPriceIsShortenedFromAThousand) {
    const double bet = MainUser().TotalBet;
    ASSERT_GT(bet, 0);
    Room().IndepGameBetMulti = static_cast<int>(std::ceil(1500 / bet));
    Wait(0.05);
    EXPECT_THAT(TextOf("BuyPrice"), testing::EndsWith("k"));
    Room().IndepGameBetMulti = static_cast<int>(std::floor(999 / bet));
    Wait(0.05);
    EXPECT_THAT(TextOf("BuyPrice"), testing::Not(testing::EndsWith("k")));
}

// A buy button that can't be pressed is half grey and half see-through, its price as it was.
TEST_F(MiserFrostHoardRound, ALockedBuyButtonIsTintedWhileItsPriceStaysAsItIs) {
    const Button& button = *Slot().indepMgr->button;
    const Node& price = button.GetNode().Child("BuyPrice");
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.GetNode().color, kWhite);
    Deal("lose");
    Stake();
    Wait(0.1);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(button.GetNode().color, Gray(0.5f, 0.5f));
    EXPECT_EQ(price.color, kWhite);
    EXPECT_EQ(button.GetFeedback().brightness, 1) << "not darkened besides";
    PlayOut();
    EXPECT_EQ(button.GetNode().color, kWhite);
    ExpectCreditSettled();
}

// Through auto play the buy button comes alive, drawn whole and looping "on", as each round's idle state begins, and
// locks again as its reels start; a press between two rounds stops auto play and opens the dialog.
TEST_F(MiserFrostHoardRound, BetweenAutoPlaysRoundsTheBuyButtonIsLive) {
    const Button& button = *Slot().indepMgr->button;
    const Skeleton& art = button.GetNode().Get<Skeleton>();
    for (int round = 0; round < 3; ++round) Deal("lose");
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 2;
    PlayUntil("the next round's idle state", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    bool whole = false;
    bool looping = false;
    WaitUntil("the next roll", [&] {
        whole = whole || (button.interactable && button.GetNode().color == kWhite);
        looping = looping || art.AnimationName() == "on";
        return Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_TRUE(whole);
    EXPECT_TRUE(looping);
    Wait(0.05);
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(button.GetNode().color, Gray(0.5f, 0.5f));
    EXPECT_EQ(art.AnimationName(), "off");
    PlayUntil("the last round's idle state", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    Slot().indepMgr->button->onClick.Raise();
    EXPECT_TRUE(Slot().indepMgr->IsOpen());
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto()) << "auto play stops";
    Tap("BuyCancel");
    PlayOut();
    ExpectCreditSettled();
}

// The buy button's art loops "on" while it can be pressed and plays "off" once while it can't; a press plays "click"
// and then "on" again.
TEST_F(MiserFrostHoardRound, TheBuyButtonsArtLoopsWhileItCanBePressedAndClicksWhenItIs) {
    const Skeleton& art = Slot().indepMgr->button->GetNode().Get<Skeleton>();
    Wait(0.1);
    ASSERT_EQ(art.AnimationName(), "on");
    EXPECT_TRUE(art.Current()->Loops());
    Deal("lose");
    Stake();
    Wait(0.1);
    ASSERT_EQ(art.AnimationName(), "off");
    EXPECT_FALSE(art.Current()->Loops());
    PlayOut();
    Wait(0.1);
    EXPECT_EQ(art.AnimationName(), "on");
    Tap("BuyButton");
    Wait(0.05);
    EXPECT_EQ(art.AnimationName(), "click");
    Wait(0.4);
    EXPECT_EQ(art.AnimationName(), "on");
    EXPECT_TRUE(art.Current()->Loops());
    Tap("BuyCancel");
    ExpectCreditSettled();
}

// Opening the buy dialog leaves the round's winning line on the dimmed reels and the button under it lit; closing it
// leaves the spin button able to act again.
TEST_F(MiserFrostHoardRound, TheBuyDialogOpensOverTheRoundsWinsAndTheLitButton) {
    Deal("line");
    Stake();
    PlayOut();
    const auto dimmed = [] {
        int count = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            count += Slot().reels->Cell(cell).icon->GetNode().color == kWhite ? 0 : 1;
        }
        return count;
    };
    const int before = dimmed();
    ASSERT_GT(before, 0) << "the line's show";
    Tap("BuyButton");
    Wait(0.1);
    ASSERT_TRUE(Slot().indepMgr->IsOpen());
    EXPECT_EQ(dimmed(), before);
    EXPECT_EQ(Slot().indepMgr->button->GetNode().color, kWhite);
    Tap("BuyCancel");
    Wait(0.1);
    EXPECT_TRUE(Flags().準備完成);
    Deal("lose");
    Stake();
    PlayOut();
    ExpectCreditSettled();
}

// The bet bar's tips on turbo and auto play stand aside while the buy panel is open, and come back as it is
// cancelled or confirmed.
TEST_F(MiserFrostHoardRound, TheBarTipsGiveWayToTheBuyPanel) {
    const auto tipsUp = [] {
        auto& plane = dynamic_cast<PlaneManager_H_3rd&>(*Slot().mBetController->planeManager);
        return plane.QuickTipText->GetNode().ActiveSelf() || plane.AutoTipText->GetNode().ActiveSelf();
    };
    Wait(0.5);
    ASSERT_TRUE(tipsUp());
    Tap("BuyButton");
    Wait(0.5);
    EXPECT_FALSE(tipsUp()) << "over the open panel";
    Tap("BuyCancel");
    Frame();
    EXPECT_TRUE(tipsUp()) << "as the panel is cancelled";

    Deal("buy");
    Tap("BuyButton");
    Wait(0.2);
    EXPECT_FALSE(tipsUp());
    Tap("BuyConfirm");
    WaitUntil("the bought round", [] { return !Slot().reels->AtRest(); }, kRoundTimeout);
    PlayOut();
    Wait(0.5);
    EXPECT_TRUE(tipsUp()) << "once the bought round is over";
    ExpectCreditSettled();
}

// Lines are drawn, with their sound, only on a spin whose balls neither open a sequence nor pay: the balls' own show
// takes the others.
TEST_F(MiserFrostHoardRound, ALineIsShownOnlyOnASpinWhoseBallsNeitherOpenASequenceNorPay) {
    const auto drawn = [] { return !Slot().reels->GetNode().Child("Lines").Get<LineArt>().paths.empty(); };
    for (const auto& [scenario, shown] :
         {std::pair{"line", true}, std::pair{"balls-and-line", false}, std::pair{"respin-and-line", false}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        WaitUntil("the score", [] { return Slot()._S->template Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        EXPECT_FALSE(Slot().Award().outcome.wins.empty()) << "the scenario's line wins";
        bool seen = false;
        PlayUntil("the rest", [&] {
            seen = seen || drawn();
            return Slot().IsAtRest();
        });
        EXPECT_EQ(seen, shown);
        EXPECT_EQ(plays.Of(MiserFrostHoard_Sound::snd_payout_1) + plays.Of(MiserFrostHoard_Sound::snd_payout_big),
                  shown ? 1 : 0);
        ExpectCreditSettled();
    }
}

// The respin song plays on from the sequence's opening to the last step's balls, which silence it; the base game's
// comes back only after the closing.
TEST_F(MiserFrostHoardRound, TheRespinSongPlaysOnThroughEveryStepOfTheSequence) {
    using enum MiserFrostHoard_Song;
    Deal("respin-3");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSpecialSongPlaying(bgm_respin); });
    SoundPlays plays;
    bool onThroughout = true;
    PlayUntil(
        "the last step's balls",
        [&] {
            if (GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop)) return true;
            onThroughout = onThroughout && GameAudio().IsSpecialSongPlaying(bgm_respin);
            return false;
        },
        kRoundTimeout * 4);
    EXPECT_TRUE(onThroughout);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bgm_respin)) << "the respin song played on under the balls";
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_ending); });
    EXPECT_EQ(plays.Of(bgm_normal_reel), 0) << "the base game's song came back during the sequence";
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    EXPECT_EQ(plays.Of(bgm_normal_reel), 1);
    ExpectCreditSettled();
}

// The device pulses as a respin ball plays its award and as six balls or more pay, and vibrates through a
// celebration, a sequence's closing below the big-win show too.
TEST_F(MiserFrostHoardRound, TheDevicePulsesWithTheRespinBallAndThePayingBallsAndVibratesThroughACelebration) {
    const int before = VibrationRequests();
    Deal("respin");
    Stake();
    PlayUntil("the respin ball", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1); });
    EXPECT_EQ(VibrationRequests(), before + 1);
    PlayOut();
    ExpectCreditSettled();

    // A sequence's closing celebrates a total too small for the big-win show, and the device vibrates through it.
    Deal("respin-small");
    Stake();
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_ending); });
    const int beforeClosing = VibrationRequests();
    bool showed = false;
    PlayUntil("the closing's celebration", [&] {
        showed = showed || Slot().mBigWinArtController->IsOpen;
        return VibrationRequests() > beforeClosing || Slot().IsAtRest();
    });
    EXPECT_FALSE(showed);
    EXPECT_EQ(VibrationRequests(), beforeClosing + 1);
    PlayOut();
    ExpectCreditSettled();

    Deal("big-win");
    Stake();
    const int beforeBalls = VibrationRequests();
    PlayUntil("the balls", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_ball_hit); });
    EXPECT_EQ(VibrationRequests(), beforeBalls + 1);
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_EQ(VibrationRequests(), beforeBalls + 2);
    PlayOut();
    ExpectCreditSettled();
}

// The respin steps of a round that the reels gave hold the exit from the spin that opens them to the idle after the
// last; a plain round leaves it free.
TEST_F(MiserFrostHoardRound, ARespinSequenceHoldsTheExitUntilItsLastStepIsShown) {
    const auto exitLocked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    Deal("respin-3");
    Stake();
    PlayUntil("the first respin step", [] { return Slot().freeGamePanel->GetNode().ActiveSelf(); });
    bool heldThroughout = true;
    PlayUntil(
        "the closing",
        [&] {
            heldThroughout = heldThroughout && exitLocked();
            return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_ending);
        },
        kRoundTimeout * 4);
    EXPECT_TRUE(heldThroughout);
    PlayOut();
    EXPECT_FALSE(exitLocked());
    ExpectCreditSettled();
}

// A bought round takes its price from the shown credit as it goes out, once; the spin that opens a respin sequence
// counts no round of auto play, which the next paid spin does.
TEST_F(MiserFrostHoardRound, APurchaseLeavesTheCreditAsItGoesOutAndARespinOpeningCountsNoAutoRound) {
    const double price = Slot().indepMgr->Price();
    const double before = MainUser().ArtCredit();
    const int bought = Slot().PaidRounds();
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the bought round's request", [bought] { return Slot().PaidRounds() > bought; });
    ASSERT_FALSE(Flags().IsOpenGame) << "its result has not come in yet";
    EXPECT_NEAR(MainUser().ArtCredit(), before - price, 1e-6);
    WaitForState<Slot_State_RollRun>();
    EXPECT_NEAR(MainUser().ArtCredit(), before - price, 1e-6) << "charged once";
    PlayOut();
    ExpectCreditSettled();

    Deal("respin");
    Deal("lose");
    const int paid = Slot().PaidRounds();
    Stake();
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 5;
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 5) << "the opening spin";
    WaitUntil(
        "the next paid spin", [paid] { return Slot().PaidRounds() == paid + 2 && Slot()._S->Is<Slot_State_RollRun>(); },
        kRoundTimeout * 4);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 4);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// As a respin ball plays, every reel's frame flashes: on the opening spin in the base art, in a respin step in the
// respin art; the next roll sets them still.
TEST_F(MiserFrostHoardRound, EveryReelsFrameFlashesWhileARespinBallPlays) {
    const auto frames = [](const char* sprite, const char* clip) {
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Node& frame = Slot().reels->GetNode().Parent()->Child(fmt::format("ReelFrame{}", reel));
            if (frame.Get<Image>().sprite != FindSprite(sprite) || !frame.Get<Animator>().IsIn(clip)) return false;
        }
        return true;
    };
    Deal("respin-3");
    Stake();
    PlayUntil("the opening's respin ball",
              [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1); });
    EXPECT_TRUE(frames("ReelFrame", "Hit"));
    PlayUntil("the first respin step", [] { return !Slot().reels->AtRest(); });
    EXPECT_TRUE(frames("ReelFrameRespin", "Stay"));
    PlayUntil("a respin step's respin ball",
              [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_2); });
    EXPECT_TRUE(frames("ReelFrameRespin", "Hit"));
    PlayOut();
    ExpectCreditSettled();
}

// A reel rings once as it lands, for the first ball, star or respin ball on it; one that stays on show from the step
// before rings no more.
TEST_F(MiserFrostHoardRound, AReelRingsOnceForItsFirstSpecialSymbolNotOnShowBefore) {
    using enum MiserFrostHoard_Sound;
    Deal("respin-3");
    SoundPlays plays;
    Stake();
    PlayOut();
    const Board cells = SymbolsOf(Round().SlotInfo);
    ASSERT_EQ(std::ssize(cells), 4 * kCells);
    int balls = 0;
    int stars = 0;
    for (int step = 0; step < 4; ++step) {
        int starsSoFar = 0;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            int first = 0;
            for (int row = 0; row < 3; ++row) {
                const int cell = reel * 3 + row;
                const int symbol = cells.at(step * kCells + cell);
                starsSoFar += symbol == AllWinStar ? 1 : 0;
                const bool onShow = step > 0 && cells.at((step - 1) * kCells + cell) >= Scatter;
                if (first == 0 && symbol >= Scatter && !onShow) first = symbol;
            }
            balls += first == Scatter || first == Respin ? 1 : 0;
            stars += first == AllWinStar && starsSoFar <= 5 ? 1 : 0;
        }
    }
    int ballSounds = 0;
    int starSounds = 0;
    for (int n = 0; n < 5; ++n) {
        ballSounds += plays.Of(static_cast<MiserFrostHoard_Sound>(static_cast<int>(snd_ball_appear_1) + n));
        starSounds += plays.Of(static_cast<MiserFrostHoard_Sound>(static_cast<int>(snd_scatter_appear_1) + n));
    }
    EXPECT_EQ(ballSounds, balls);
    EXPECT_EQ(starSounds, stars);
    ExpectCreditSettled();
}

// The reels open on any symbol, balls, stars and respin balls among them, with no value written.
TEST_F(MiserFrostHoardRound, TheReelsOpenOnAnySymbolWithoutValues) {
    std::set<int> shown;
    for (int entry = 0; entry < 5 && !shown.contains(Respin); ++entry) {
        if (entry > 0) {
            Leave();
            Enter("MiserFrostHoard");
        }
        for (int cell = 0; cell < kCells; ++cell) {
            const CellView& view = Slot().reels->Cell(cell);
            shown.insert(view.Symbol());
            EXPECT_EQ(view.label->GetText(), "") << "cell " << cell;
        }
    }
    EXPECT_GE(*shown.begin(), static_cast<int>(Balance));
    EXPECT_TRUE(std::ranges::any_of(shown, [](int symbol) { return symbol >= Scatter; }));
}

// A result cell without a symbol keeps the picture it had.
TEST_F(MiserFrostHoardRound, ACellWithoutASymbolKeepsItsPicture) {
    const CellView& view = Slot().reels->Cell(4);
    const int before = view.Symbol();
    const Sprite picture = view.icon->sprite;
    Slot().reels->mResult.at(4) = MiserFrostHoard_slotName::None;
    Slot().reels->Repaint(4);
    EXPECT_EQ(view.Symbol(), before);
    EXPECT_EQ(view.icon->sprite, picture);
    EXPECT_TRUE(view.icon->GetNode().ActiveSelf());
}

// In a respin step a ball, star or respin ball that the step before had on show lands no more; the others land.
TEST_F(MiserFrostHoardRound, WhatStaysOnShowFromTheStepBeforeLandsNoMore) {
    Deal("respin-3");
    int held = 0;
    int fresh = 0;
    Slot().reels->onLanded.Subscribe(Slot(), [&](int reel) {
        const Board cells = SymbolsOf(Round().SlotInfo);
        for (int step = 1; step * kCells < std::ssize(cells); ++step) {
            if (!std::equal(Slot().reels->mResult.begin(), Slot().reels->mResult.end(), cells.begin() + step * kCells))
                continue;
            for (const int cell : Slot().reels->CellsOf(reel)) {
                if (Slot().reels->mResult.at(cell) < Scatter) continue;
                const Animator* animator = Slot().reels->Cell(cell).face->Find<Animator>();
                const bool lands = animator != nullptr && animator->IsIn("Land");
                const bool before = cells.at((step - 1) * kCells + cell) >= Scatter;
                EXPECT_NE(lands, before) << "step " << step << ", cell " << cell;
                (before ? held : fresh) += 1;
            }
            return;
        }
    });
    Stake();
    PlayOut();
    EXPECT_GT(held, 0);
    ExpectCreditSettled();
}

// While a respin step turns, what the step before showed stays on show where the step has it again, as it was shown,
// over its turning reel: each stands until its own reel lands.
TEST_F(MiserFrostHoardRound, WhatStaysFromTheStepBeforeStandsOverTheTurningReelsUntilTheyLand) {
    Deal("respin-3");
    Stake();
    const Board all = SymbolsOf(Round().SlotInfo);
    ASSERT_GE(std::ssize(all), 3 * kCells) << "the scenario's stored steps";
    const auto stepShown = [&all] {
        const Board& shown = Slot().reels->mResult;
        for (int step = all.size() / kCells - 1; step >= 1; --step) {
            if (std::equal(shown.begin(), shown.end(), all.begin() + step * kCells)) return step;
        }
        return 0;
    };
    // How each cell looks as the first respin step's show ends.
    std::vector<std::pair<Sprite, std::string>> looks(kCells);
    PlayUntil("the second respin step turning", [&] {
        if (Slot().reels->AtRest() && stepShown() == 1) {
            for (int cell = 0; cell < kCells; ++cell) {
                const CellView& view = Slot().reels->Cell(cell);
                looks[cell] = {view.icon->sprite, view.label->GetNode().ActiveSelf() ? view.label->GetText() : ""};
            }
        }
        return !Slot().reels->AtRest() && stepShown() == 2;
    });
    int held = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const bool stays = all.at(kCells + cell) >= Scatter && all.at(2 * kCells + cell) >= Scatter;
        const CellView& front = Slot().reels->Front(cell);
        ASSERT_EQ(&front != &Slot().reels->Cell(cell), stays) << "cell " << cell;
        if (!stays) continue;
        ++held;
        EXPECT_EQ(front.icon->sprite, looks.at(cell).first) << "cell " << cell;
        EXPECT_EQ(front.label->GetNode().ActiveSelf() ? front.label->GetText() : "", looks.at(cell).second)
            << "cell " << cell;
    }
    EXPECT_GT(held, 0);
    PlayUntil("the step's reels landed", [] { return Slot().reels->AtRest(); });
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_EQ(&Slot().reels->Front(cell), &Slot().reels->Cell(cell)) << "cell " << cell << " has landed";
    }
    PlayOut();
    ExpectCreditSettled();
}

// Once the reels have changed into their respin pictures, every ball writes its value, a ball of 1 too, until the
// first respin step rolls.
TEST_F(MiserFrostHoardRound, TheRespinPicturesWriteEveryBallsValueAOneToo) {
    bool sawOne = false;
    for (int round = 0; round < 20 && !sawOne; ++round) {
        Deal("respin");
        Stake();
        PlayUntil("the changed reels",
                  [] { return Slot().banner->IsOpen() && std::ssize(ReelsInRespinArt()) == kGrid.Reels(); });
        for (int cell = 0; cell < kCells; ++cell) {
            const CellView& view = Slot().reels->Cell(cell);
            const int value = Round().WheelInfo.at(cell);
            if (view.Symbol() != Scatter && view.Symbol() != Respin) continue;
            sawOne = sawOne || value == 1;
            EXPECT_EQ(view.label->GetText(), value >= 1 ? fmt::format("x{}", value) : "") << "cell " << cell;
        }
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_TRUE(sawOne) << "no ball of 1 came";
}

// As the reels come to rest a ball writes a value from 2 up, and a respin ball none, whatever it carries.
TEST_F(MiserFrostHoardRound, ALandedRespinBallWritesNoValue) {
    bool sawValued = false;
    for (int round = 0; round < 20 && !sawValued; ++round) {
        Deal("respin");
        Stake();
        WaitForState<Slot_State_RollRun>();
        PlayUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
        for (int cell = 0; cell < kCells; ++cell) {
            const CellView& view = Slot().reels->Cell(cell);
            const int value = Round().WheelInfo.at(cell);
            if (view.Symbol() == Respin) {
                sawValued = sawValued || value >= 2;
                EXPECT_EQ(view.label->GetText(), "") << "cell " << cell;
            } else if (view.Symbol() == Scatter) {
                EXPECT_EQ(view.label->GetText(), value >= 2 ? fmt::format("x{}", value) : "") << "cell " << cell;
            }
        }
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_TRUE(sawValued) << "no respin ball carried a value";
}

// The respin ball that drives a step writes its value from 2 up as it plays, and none below.
TEST_F(MiserFrostHoardRound, ThePlayingRespinBallWritesAValueFromTwoUp) {
    bool sawValued = false;
    for (int round = 0; round < 20 && !sawValued; ++round) {
        Deal("respin");
        Stake();
        WaitUntil(
            "the respin ball", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1); },
            kRoundTimeout);
        const int cell = 4;  // the scenario's respin ball
        ASSERT_EQ(Slot().reels->Cell(cell).Symbol(), Respin);
        const int value = Round().WheelInfo.at(cell);
        sawValued = sawValued || value >= 2;
        EXPECT_EQ(Slot().reels->Cell(cell).label->GetText(), value >= 2 ? fmt::format("x{}", value) : "");
        PlayOut();
        ExpectCreditSettled();
    }
    EXPECT_TRUE(sawValued) << "no respin ball carried a value";
}

// Six balls or more dim every other cell to the reels' dark grey, and the stars go as dark once the balls climb.
TEST_F(MiserFrostHoardRound, ABallAwardAndTheStarsAfterItDimToTheReelsDarkGrey) {
    const Color dark = Gray(0.25f);
    Deal("big-win");
    Stake();
    PlayUntil("the balls", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_ball_hit); });
    ASSERT_TRUE(Slot().Award().balls.isWin);
    for (int cell = 0; cell < kCells; ++cell) {
        const CellView& view = Slot().reels->Cell(cell);
        EXPECT_EQ(view.icon->GetNode().color, Slot().reels->mResult.at(cell) >= Scatter ? kWhite : dark) << cell;
    }
    PlayUntil("the balls' chain", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop); });
    ASSERT_FALSE(Slot().Award().balls.stars.empty());
    for (const int cell : Slot().Award().balls.stars) {
        EXPECT_EQ(Slot().reels->Cell(cell).icon->GetNode().color, dark) << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The record of a ball win gives the balls' total as sent, so that its odds times the total bet are its win.
TEST_F(MiserFrostHoardRound, ABallWinsRecordReadsOddsThatPayItsWin) {
    Deal("big-win");
    Stake();
    PlayOut();
    const auto& rows = Server().account().history[GameKind::MiserFrostHoard];
    ASSERT_FALSE(rows.empty());
    const HistoryRound round = ReadRecord({.totalBet = rows.back().TotalBet, .result = rows.back().Result});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    const auto ball = std::ranges::find(lines, fmt::format("Symbol{}", static_cast<int>(Scatter)), &HistoryLine::icon);
    ASSERT_NE(ball, lines.end());
    ASSERT_TRUE(ball->win);
    EXPECT_NEAR(std::stod(ball->odds) * rows.back().TotalBet, *ball->win, 1e-6) << ball->label.Str();
}

// Through a sequence the tree lights a star that a step adds as that star's own reel is let go, counted on top of the
// stars it shows already; stars that stay light nothing again.
TEST(MiserFrostHoardStarTree, AStepsNewStarLightsTheTreeAtItsOwnReel) {
    StarTreeCount tree;
    tree.Spin(2, {0, 0, 0, 1, 2}, true);  // the opening spin: stars on reels 3 and 4
    const auto release = [&tree](int stars, const std::vector<int>& upTo) {
        std::vector<int> lit;
        for (int reel = 0; reel < 5; ++reel) lit.push_back(tree.Release(reel, stars, upTo, 5));
        return lit;
    };
    EXPECT_EQ(release(3, {1, 1, 1, 2, 3}), (std::vector<int>{3, 0, 0, 0, 0})) << "a new star on reel 0";
    EXPECT_EQ(release(3, {1, 1, 1, 2, 3}), (std::vector<int>{0, 0, 0, 0, 0})) << "no new star";
    EXPECT_EQ(release(5, {1, 1, 2, 4, 5}), (std::vector<int>{0, 0, 4, 5, 0})) << "new stars on reels 2 and 3";
    EXPECT_EQ(release(6, {1, 2, 3, 5, 6}), (std::vector<int>{0, 0, 0, 0, 0})) << "the tree holds five at most";

    StarTreeCount plain;
    plain.Spin(2, {0, 0, 0, 1, 2}, false);
    EXPECT_EQ(plain.shown, 0) << "a spin without a sequence keeps no count";
    EXPECT_TRUE(plain.upTo.empty());
}

class MiserFrostHoardOpening : public SlotRoundTest<MiserFrostHoard_QvGM> {};

TEST_F(MiserFrostHoardOpening, TheDeviceGivesOneShortVibrationAsTheGameOpens) {
    SignIn();
    const int before = VibrationRequests();
    Enter("MiserFrostHoard");
    EXPECT_EQ(VibrationRequests(), before + 1);
}

// The round's win stands over the reels once the lines or the balls have been counted in, until the next spin. Balls
// that pay silence the base game's song; the quiet one comes at the idle after them, and the next spin brings the base
// song back.
TEST_F(MiserFrostHoardRound, TheWinStandsOverTheReelsAndPayingBallsSilenceTheSong) {
    using enum MiserFrostHoard_Song;
    const auto amount = [this] {
        return Sight::Find("RoundWinText") != nullptr ? TextOf("RoundWinText") : std::string();
    };
    Deal("line");
    Play();
    EXPECT_EQ(amount(), ScoreText(GetWinCredit_OnlySlot()));
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));

    Deal("big-win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(amount(), "") << "the last round's win stayed into the spin";
    PlayUntil("the balls' chain", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop); });
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    PlayOut();
    EXPECT_EQ(amount(), ScoreText(GetWinCredit_OnlySlot()));
    Wait(IdleSong::kAfter + 0.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_nospin));
    Deal("lose");
    Play();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bgm_nospin));
    ExpectCreditSettled();
}

// The songs take turns on the one music channel: the quiet song waits for the base game's to fade out, five seconds
// into the wait, and the next spin's waits for the quiet song's in the same way.
TEST_F(MiserFrostHoardRound, TheQuietSongComesInAsTheBaseGamesFadesOut) {
    using enum MiserFrostHoard_Song;
    const auto music = [] {
        std::string heard;
        for (const SysAudio::Sounding& song : GameAudio().Player().SoundingNow(AudioInfo::AudioType::music)) {
            heard += (song.fadingOut ? "~" : "") + song.name + " ";
        }
        return heard;
    };
    Deal("lose");
    Play();
    EXPECT_EQ(music(), "bgm_normal_reel ");
    Wait(IdleSong::kAfter + 0.5);
    EXPECT_EQ(music(), "~bgm_normal_reel ");
    Wait(1);
    EXPECT_EQ(music(), "bgm_nospin ");
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(music(), "~bgm_nospin ");
    PlayOut();
    EXPECT_EQ(music(), "bgm_normal_reel ");
}

// The tree lights a star for each that has landed, as its reel is let go; the big coin comes in once the balls are
// through their first level and goes out after them, before the celebration.
TEST_F(MiserFrostHoardRound, TheTreeCountsTheLandedStarsAndTheBigCoinRisesWithTheBalls) {
    SoundPlays plays;
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(Slot().starTree->Lit(), 0);
    WaitUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
    EXPECT_EQ(Slot().starTree->Lit(), 3) << "three stars, on the first three reels";
    EXPECT_EQ(Sight::Find("BigCoin"), nullptr);
    PlayUntil("the balls' chain", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop); });
    const Balls& balls = Slot().Award().balls;
    ASSERT_FALSE(balls.paying.empty());
    const int cell = balls.paying.front();
    const int value = balls.values.at(cell);
    const auto figure = [cell] { return std::stoi(Slot().reels->Cell(cell).label->GetText().substr(1)); };
    EXPECT_TRUE(Slot().starTree->GetNode().Get<Animator>().IsIn("Pay"));
    Wait(1);
    EXPECT_GT(figure(), value / balls.multiplier) << "the stars' figures count up over two seconds";
    EXPECT_LT(figure(), value);
    PlayUntil("the coin", [] { return Sight::Find("BigCoin") != nullptr; });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_loop)) << "the coin came before the balls";
    PlayUntil("the balls' end", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_coin_end); });
    const Animator& tree = Slot().starTree->GetNode().Get<Animator>();
    EXPECT_TRUE(tree.IsIn("PayOnce")) << "the tree pays once more as the balls have ended";
    PlayUntil("the tree's rest", [&tree] { return tree.IsIn("Rest"); });
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_EQ(figure(), value);
    EXPECT_TRUE(tree.IsIn("Rest"));
    EXPECT_EQ(Sight::Find("BigCoin"), nullptr);
    EXPECT_EQ(plays.Of(MiserFrostHoard_Sound::snd_coin_end), 1) << "the coins' loop ends on their own ending";
    EXPECT_EQ(plays.Of(MiserFrostHoard_Sound::snd_coin_pump), 0);
    PlayOut();
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(Slot().starTree->Lit(), 0) << "a new round's tree starts bare";
    PlayOut();
}

// In a respin step the balls, stars and respin balls that stay where they were wear their held pictures, and no box
// writes the steps left.
TEST_F(MiserFrostHoardRound, ARespinStepShowsWhatStaysInItsHeldPictureAndNoCountOfItsSteps) {
    Deal("respin-3");
    Stake();
    // The step on the reels, among the boards that the round brought.
    const auto step = [] {
        const Board all = SymbolsOf(Round().SlotInfo);
        const Board& shown = Slot().reels->mResult;
        for (int step = 1; step * kCells + kCells <= std::ssize(all); ++step) {
            if (std::equal(shown.begin(), shown.end(), all.begin() + step * kCells)) return step;
        }
        return 0;
    };
    PlayUntil("a respin step at rest", [&] { return Slot().reels->AtRest() && step() >= 1; });
    const Board all = SymbolsOf(Round().SlotInfo);
    const Board before(all.begin() + (step() - 1) * kCells, all.begin() + step() * kCells);
    const Board& now = Slot().reels->mResult;
    int held = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = Slot().reels->Cell(cell).Symbol();
        if (symbol < Scatter || now.at(cell) != symbol) continue;
        const bool stays = before.at(cell) == symbol || before.at(cell) == Respin;
        const std::string picture = fmt::format("{}Symbol{}", stays ? "Held" : "Respin", symbol);
        EXPECT_TRUE(Slot().reels->Cell(cell).icon->sprite == FindSprite(picture)) << "cell " << cell;
        held += stays ? 1 : 0;
    }
    EXPECT_GT(held, 0);
    EXPECT_EQ(Sight::Find("FreeGameBox"), nullptr) << "no count of the steps shows";
    PlayOut();
    ExpectCreditSettled();
}

// The reels are let go one by one, 0.3 s apart at the normal speed and 0.2 s in turbo, each with its stop sound; a
// quick stop lets them go without one.
TEST_F(MiserFrostHoardRound, TheReelsStopInTurnAtTheSpeedsPaceWithASoundEach) {
    // When each stop sound is asked for, which is when its reel is let go: a reel's landing after that depends on
    // where its strip stood.
    struct Releases : Object {
        Releases() {
            SysAudio::onPlay.Subscribe(*this, [this](const AudioInfo& info) {
                if (info.clip.name == EnumName(MiserFrostHoard_Sound::snd_reel_stop_1)) at.push_back(Time::Now());
            });
        }
        std::vector<double> at;
    };
    const auto landings = [this] {
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        Releases releases;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            WaitUntil("the reel", [reel] { return !Slot().reels->ReelAt(reel).IsSpinning(); });
        }
        EXPECT_EQ(static_cast<int>(releases.at.size()), kGrid.Reels());
        PlayOut();
        return releases.at;
    };
    for (const auto& [turbo, gap] : {std::pair{false, 0.3}, std::pair{true, 0.2}}) {
        SCOPED_TRACE(turbo ? "turbo" : "normal");
        if (turbo) Tap("TurboButton");
        const std::vector<double> landed = landings();
        for (std::size_t reel = 1; reel < landed.size(); ++reel) {
            EXPECT_NEAR(landed[reel] - landed[reel - 1], gap, 0.05) << "reel " << reel;
        }
    }
    Tap("TurboButton");
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    SoundPlays plays;
    Tap("SpinButton");
    WaitUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
    EXPECT_EQ(plays.Of(MiserFrostHoard_Sound::snd_reel_stop_1), 0);
    PlayOut();
}

}  // namespace
}  // namespace gh::miser_frost_hoard

namespace gh::miser_frost_hoard {
namespace {

// The sounds asked for, in order, each with whether it loops.
class SoundLog : public Object {
public:
    SoundLog() {
        SysAudio::onPlay.Subscribe(*this,
                                   [this](const AudioInfo& info) { plays.emplace_back(info.clip.name, info.loop); });
    }
    int Of(MiserFrostHoard_Sound sound, bool loop) const {
        return static_cast<int>(std::ranges::count(plays, std::pair{std::string(EnumName(sound)), loop}));
    }
    std::vector<std::pair<std::string, bool>> plays;
};

using MiserFrostHoardScore = MiserFrostHoardRound;

// A line win is counted in, over the reels, as soon as its lines are drawn, and its payout gives way to its ending.
TEST_F(MiserFrostHoardScore, ALineWinIsCountedInAsItsLinesAreDrawn) {
    const auto shown = [] { return Sight::Find("RoundWinText") != nullptr; };
    Deal("line");
    Stake();
    PlayUntil("the lines", [] {
        return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_payout_1) ||
               GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_payout_big);
    });
    const double drawn = Time::Now();
    EXPECT_FALSE(shown());
    PlayUntil("the count-in", shown);
    EXPECT_LT(Time::Now() - drawn, 0.2);
    PlayOut();
    ExpectCreditSettled();
}

// Each level that the balls climb past the first gives the payout before it way to its own, played once; the first
// level's loops from the chain's start, and the coin's loop starts again as the first level is through.
TEST_F(MiserFrostHoardScore, EachLevelOfTheBallsGivesThePayoutBeforeItWayOnce) {
    using enum MiserFrostHoard_Sound;
    Deal("balls-3-stars");
    SoundLog log;
    Play();
    ASSERT_EQ(log.Of(snd_payout_5_end, false) + log.Of(snd_payout_5, false), 2) << "the scenario's balls climb to 4";
    EXPECT_EQ(log.Of(snd_payout_2, true), 1);
    for (const auto sound : {snd_payout_3, snd_payout_4, snd_payout_5}) {
        EXPECT_EQ(log.Of(sound, true), 0) << EnumName(sound);
        EXPECT_EQ(log.Of(sound, false), 1) << EnumName(sound);
    }
    EXPECT_EQ(log.Of(snd_coin_loop, true), 2);
    ExpectCreditSettled();
}

// The respin steps that follow the opening play their respin ball alone, without the balls' hit; the count of the
// steps left, the server's, is set at every roll but never shows; the backdrop is up from half a second into the
// opening until the closing's pop-up goes, as the base song comes back.
TEST_F(MiserFrostHoardScore, TheRespinStepsPlayTheirRespinBallAloneUnderTheServersCount) {
    using enum MiserFrostHoard_Sound;
    const auto backdrop = [] { return Slot().freeGamePanel->scenery->ActiveSelf(); };
    const auto box = [] { return Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf(); };
    Deal("respin-3");
    Stake();
    SoundLog log;
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying(snd_respin_opening_1); });
    const double opening = Time::Now();
    EXPECT_FALSE(box()) << "the count is set but hidden through the opening";
    EXPECT_FALSE(backdrop());
    ASSERT_TRUE(Slot().banner->IsOpen());
    EXPECT_EQ(Slot().banner->Headline(), nullptr) << "the opening's banner writes no figure";
    PlayUntil("the backdrop", backdrop);
    EXPECT_NEAR(Time::Now() - opening, 0.5, 0.1);
    std::set<std::string> counts;
    bool shown = false;
    PlayUntil(
        "the closing",
        [&] {
            shown = shown || box();
            if (!Slot().reels->AtRest()) {
                counts.insert(
                    Slot().freeGamePanel->GetNode().Child("FreeGameBox").Child("FreeSpinsLeft").Get<Text>().GetText());
            }
            return GameAudio().IsSoundPlaying(snd_respin_ending);
        },
        kRoundTimeout * 4);
    EXPECT_FALSE(shown) << "no count of the steps shows through the sequence";
    EXPECT_THAT(counts, testing::ElementsAre(std::to_string(Round().FreeGameRoundTotal - Round().FreeGameRound)));
    EXPECT_EQ(log.Of(snd_ball_hit, false), 2) << "the opening's balls and the last step's, no more";
    EXPECT_EQ(log.Of(snd_respin_hit_2, false), 2);
    const double closing = Time::Now();
    // The pop-up writes the multiple and the win alone: no title, no caption.
    PlayUntil("the pop-up", [] { return Sight::Find("BannerNote") != nullptr; });
    EXPECT_THAT(TextOf("BannerHeadline"), testing::MatchesRegex("x[0-9]+"));
    EXPECT_EQ(TextOf("BannerNote"), ScoreText(Round().FreeGameTotalWin));
    EXPECT_EQ(TextOf("BannerTitle"), "");
    EXPECT_EQ(Sight::Find("BannerCaption"), nullptr);
    PlayUntil("the base song", [] { return GameAudio().IsSpecialSongPlaying(MiserFrostHoard_Song::bgm_normal_reel); });
    EXPECT_NEAR(Time::Now() - closing, 6, 0.1);
    EXPECT_FALSE(Slot().banner->IsOpen()) << "the pop-up goes with the base song";
    EXPECT_FALSE(backdrop());
    PlayOut();
    ExpectCreditSettled();
}

// As the balls pay each writes the value it came with, a ball of 1 included; then each star writes the multiplier
// it plays, and nothing covers the reels.
TEST_F(MiserFrostHoardScore, ThePayingBallsWriteTheirValuesAndTheStarsTheirMultiplier) {
    Deal("balls-2-stars");
    Stake();
    PlayUntil("the stars", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_scatter_hit); });
    const std::vector<int> sent(Round().WheelInfo.begin(), Round().WheelInfo.begin() + kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        const CellView& view = Slot().reels->Cell(cell);
        const int symbol = Slot().reels->mResult.at(cell);
        if (symbol == AllWinStar) {
            EXPECT_EQ(view.label->GetText(), fmt::format("x{}", Round().FreeGameMultiplier)) << "cell " << cell;
        } else if (symbol == Scatter && sent.at(cell) >= 1) {
            EXPECT_EQ(view.label->GetText(), fmt::format("x{}", sent.at(cell))) << "cell " << cell;
        }
    }
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
    ExpectCreditSettled();
}

// Only the multipliers of the stars' table have a star award that writes its figure: a 4, or the value stored for
// more stars than the table holds, plays the plain star award, which writes none.
TEST_F(MiserFrostHoardScore, AStarWritesOnlyAMultiplierOfTheStarsTable) {
    for (const int multiplier : {4, kBeyondTheStars}) {
        Deal("balls-2-stars");
        Stake();
        PlayUntil("the balls", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_ball_hit); });
        Round().FreeGameMultiplier = multiplier;
        PlayUntil("the stars", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_scatter_hit); });
        int stars = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            if (Slot().reels->mResult.at(cell) != AllWinStar) continue;
            ++stars;
            EXPECT_EQ(Slot().reels->Cell(cell).label->GetText(), "") << multiplier << ", cell " << cell;
        }
        EXPECT_EQ(stars, 2) << "the scenario's stars";
        PlayOut();
    }
}

// A win below a big win is not celebrated: the round ends 0.1 s after the half second that follows the count-in of
// its lines, give or take the few frames by which each wait overshoots its time.
TEST_F(MiserFrostHoardScore, AWinBelowABigWinEndsTheRoundWithoutACelebration) {
    Deal("line");
    Stake();
    PlayUntil("the count-in", [] { return Sight::Find("RoundWinText") != nullptr; });
    const double countedIn = Time::Now();
    const int type = GetAwardShowType();
    ASSERT_GE(type, 1) << "the scenario wins";
    ASSERT_LT(type, kFirstCelebratedType) << "the scenario's win is below a big win";
    WaitForState<Slot_State_Reset>();
    EXPECT_NEAR(Time::Now() - countedIn, 0.6, 0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    ExpectCreditSettled();
}

// The jackpots' sparkles never show over the game, through a round or at rest.
TEST_F(MiserFrostHoardScore, TheJackpotsSparklesNeverShowOverTheGame) {
    Sys().JPEffect->SetActive(true);
    Wait(0.05);
    EXPECT_FALSE(Sys().JPEffect->ActiveSelf());
    Deal("win");
    Stake();
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    Sys().JPEffect->SetActive(true);
    Wait(0.05);
    EXPECT_FALSE(Sys().JPEffect->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A tap ends a celebration at once, however soon it comes; the balls stay lit over the dimmed reels, the stars among
// them, and the win stays over them until the next spin.
TEST_F(MiserFrostHoardScore, ATapEndsACelebrationAtOnceAndLeavesTheBallsLit) {
    Deal("big-win");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(0.2);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayUntil("the rest", [] { return Slot().IsAtRest(); });
    int dimmed = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int symbol = Slot().reels->mResult.at(cell);
        const bool ball = symbol == Scatter || symbol == Respin;  // the stars went dark as the balls climbed
        const bool dark = Slot().reels->Cell(cell).icon->GetNode().color != kWhite;
        EXPECT_EQ(dark, !ball) << "cell " << cell;
        dimmed += dark ? 1 : 0;
    }
    EXPECT_GT(dimmed, 0);
    EXPECT_NE(Sight::Find("RoundWinText"), nullptr);
    ExpectCreditSettled();
}

// A round without a win ends 0.1 s after its show, or at once when the player has tapped to skip.
TEST_F(MiserFrostHoardScore, ATapEndsTheRoundWithoutItsLastMoment) {
    const auto secondsOfScore = [this](bool tap) {
        Deal("lose");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        const double start = Time::Now();
        if (tap) {
            Wait(0.04);
            Tap("SpinButton");
        }
        WaitForState<Slot_State_Reset>();
        return Time::Now() - start;
    };
    const double whole = secondsOfScore(false);
    EXPECT_NEAR(whole - secondsOfScore(true), 0.1, 0.05);
    ExpectCreditSettled();
}

// The press that stopped the reels ends the round without its last moment, with a line or without.
TEST_F(MiserFrostHoardScore, AQuickStopEndsTheRoundWithoutItsLastMoment) {
    const auto secondsOfScore = [this](const char* scenario, bool quick) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        if (quick) Tap("SpinButton");
        WaitForState<Slot_State_ScoreAnimation>();
        const double start = Time::Now();
        WaitForState<Slot_State_Reset>();
        return Time::Now() - start;
    };
    for (const char* scenario : {"lose", "line"}) {
        EXPECT_NEAR(secondsOfScore(scenario, false) - secondsOfScore(scenario, true), 0.1, 0.05) << scenario;
    }
    ExpectCreditSettled();
}

// A press after the lines' count-in is not taken; one during the balls' show ends the celebration that follows at
// once.
TEST_F(MiserFrostHoardScore, APressDuringTheBallsShowEndsTheCelebrationAfterIt) {
    Deal("line");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    PlayUntil("the count-in", [] { return Sight::Find("RoundWinText") != nullptr; });
    Wait(0.1);
    EXPECT_FALSE(Flags().準備完成) << "the half second after the count-in takes no press";
    PlayOut();

    Deal("big-win");
    Stake();
    PlayUntil("the balls", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_ball_hit); });
    Wait(0.5);
    Tap("SpinButton");
    bool stood = false;
    PlayUntil("the rest", [&] {
        stood = stood || Slot().mBigWinArtController->IsOpen;
        return Slot()._S->Is<Slot_State_Reset>();
    });
    ASSERT_GE(GetAwardShowType(), kFirstCelebratedType) << "the scenario's balls are celebrated";
    EXPECT_FALSE(stood) << "the celebration closes as it opens";
    ExpectCreditSettled();
}

// A spin without a line leaves its balls, stars and misers in their standing loop until the next spin; a spin with a
// line leaves none.
TEST_F(MiserFrostHoardScore, WithoutALineTheBallsStarsAndMisersStand) {
    const auto standing = [](int cell) {
        const Animator* stand = Slot().reels->Cell(cell).icon->GetNode().Find<Animator>();
        return stand != nullptr && stand->IsIn("Stand");
    };
    bool sawOne = false;
    for (int round = 0; round < 10 && !sawOne; ++round) {
        Deal("lose");
        Play();
        for (int cell = 0; cell < kCells; ++cell) {
            const int symbol = Slot().reels->mResult.at(cell);
            const bool stands = symbol == Miser || symbol >= Scatter;
            sawOne = sawOne || stands;
            EXPECT_EQ(standing(cell), stands) << "cell " << cell << " symbol " << symbol;
        }
    }
    EXPECT_TRUE(sawOne);
    Deal("line");
    Stake();
    WaitForState<Slot_State_RollRun>();
    for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(standing(cell)) << "the spin stills cell " << cell;
    PlayOut();
    for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(standing(cell)) << "cell " << cell;
    ExpectCreditSettled();
}

// A tap during the respin opening ends the rest of it: the first respin step rolls at once.
TEST_F(MiserFrostHoardScore, ATapEndsTheRestOfTheRespinOpening) {
    Deal("respin");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_opening_1); });
    EXPECT_TRUE(Slot().banner->IsOpen()) << "the banner comes up with the opening's sound";
    PlayUntil("the banner", [] { return Slot().banner->IsOpen(); });
    const double tapped = Time::Now();
    Tap("SpinButton");
    PlayUntil("the first respin step", [] { return !Slot().reels->AtRest(); });
    EXPECT_LT(Time::Now() - tapped, 0.5);
    EXPECT_EQ(ReelsInRespinArt().size(), 5u) << "the reels' change is through before they roll";
    PlayOut();
    ExpectCreditSettled();
}

class MiserFrostHoardOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("MiserFrostHoard"); }
};

// The test switch plays in a room of its own: twenty bet units from 1, no least bet, nine or ten lines, a hundred to
// the coin and a thousand credits.
TEST_F(MiserFrostHoardOffline, ItPlaysInARoomOfItsOwn) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().GetBetUnitValue(0), 1);
    EXPECT_EQ(Room().MinRateLimit, 0);
    EXPECT_EQ(Room().LineMinLimit(), 9);
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 1000);
}

}  // namespace
}  // namespace gh::miser_frost_hoard
