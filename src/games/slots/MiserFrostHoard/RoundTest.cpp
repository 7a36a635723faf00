// MiserFrostHoard's respin sequence dresses the reels in their respin pictures and turns its respin ball into a ball,
// and its bought round takes the buy button away until the sequence closes.
#include <gmock/gmock.h>

#include "engine/Assets.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "tests/support/SlotRoundTest.h"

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

}  // namespace
}  // namespace gh::miser_frost_hoard
