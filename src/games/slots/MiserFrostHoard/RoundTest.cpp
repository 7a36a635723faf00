// MiserFrostHoard's bought round takes the buy button away until its respin sequence closes.
#include <gmock/gmock.h>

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

    static bool ButtonShown() { return Slot().indepMgr->button->GetNode().ActiveSelf(); }
};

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
