// MiserFrostHoard's respin sequence dresses the reels in their respin pictures and turns its respin ball into a ball,
// and its bought round takes the buy button away until the sequence closes.
#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "platform/Device.h"
#include "slot/kit/SlotGameStates.h"
#include "slot/kit/WinShow.h"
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

// The respin song plays on from the sequence's opening to its closing; the base game's comes back only after it.
TEST_F(MiserFrostHoardRound, TheRespinSongPlaysOnThroughEveryStepOfTheSequence) {
    using enum MiserFrostHoard_Song;
    Deal("respin-3");
    Stake();
    PlayUntil("the opening", [] { return GameAudio().IsSpecialSongPlaying(bgm_respin); });
    SoundPlays plays;
    bool onThroughout = true;
    PlayUntil(
        "the closing",
        [&] {
            if (GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_ending)) return true;
            onThroughout = onThroughout && GameAudio().IsSpecialSongPlaying(bgm_respin);
            return false;
        },
        kRoundTimeout * 4);
    EXPECT_TRUE(onThroughout);
    EXPECT_EQ(plays.Of(bgm_normal_reel), 0) << "the base game's song came back during the sequence";
    PlayOut();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bgm_normal_reel));
    EXPECT_EQ(plays.Of(bgm_normal_reel), 1);
    ExpectCreditSettled();
}

// The device pulses as a respin ball plays its award and as six balls or more pay, and vibrates through a
// celebration.
TEST_F(MiserFrostHoardRound, TheDevicePulsesWithTheRespinBallAndThePayingBallsAndVibratesThroughACelebration) {
    const int before = VibrationRequests();
    Deal("respin");
    Stake();
    PlayUntil("the respin ball", [] { return GameAudio().IsSoundPlaying(MiserFrostHoard_Sound::snd_respin_hit_1); });
    EXPECT_EQ(VibrationRequests(), before + 1);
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

}  // namespace
}  // namespace gh::miser_frost_hoard
