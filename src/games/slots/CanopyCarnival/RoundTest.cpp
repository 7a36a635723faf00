#include "devtools/drive/Sight.h"
#include "engine/widgets/Button.h"
#include "games/slots/twin_shape/TwinShapeGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::canopy_carnival {
namespace {

class CanopyCarnivalRound : public SlotRoundTest<twin_shape::TwinShapeGame> {
protected:
    void SetUp() override {
        SignIn();
        Enter("CanopyCarnival");
    }
};

// The draw button is locked while the light runs and its prize shines, and free again for the next draw.
TEST_F(CanopyCarnivalRound, TheDrawButtonIsLockedWhileADrawRuns) {
    Deal("bonus");
    Stake();
    PlayUntil("the first draw", [] { return Slot().NextFeatureTap().has_value(); });
    const Ref<Node> node = Slot().NextFeatureTap()->node;
    const auto unlocked = [&node] { return node->Get<Button>().interactable; };
    EXPECT_TRUE(unlocked());
    Tap("DrawButton");
    Wait(0.5);
    EXPECT_FALSE(unlocked());
    WaitUntil("the next draw, or the settlement",
              [&node] { return Slot().NextFeatureTap().has_value() || !node->ActiveSelf(); });
    EXPECT_TRUE(unlocked());
    PlayOut();
    ExpectCreditSettled();
}

// The bonus song is asked for over the base game's song, which fades out under it rather than stopping at once.
TEST_F(CanopyCarnivalRound, TheBaseSongFadesUnderTheBonusSong) {
    Deal("bonus");
    Stake();
    PlayUntil("the bonus song", [] { return GameAudio().IsSongPlayingOnOrWaiting("BonusGame"); });
    Wait(0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("NormalGame"));
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting("NormalGame"));
    PlayOut();
    ExpectCreditSettled();
}

// The bonus song gives way to the intro's, which plays on through the draws.
TEST_F(CanopyCarnivalRound, TheIntroSongPlaysThroughTheDraws) {
    Deal("bonus");
    Stake();
    PlayUntil("the first draw", [] { return Slot().NextFeatureTap().has_value(); });
    Wait(1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("BonusGame_Start"));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying("BonusGame"));
    PlayOut();
    ExpectCreditSettled();
}

// The bonus song that the intro's song replaced holds no song back: the round after the bonus brings the base game's
// song again.
TEST_F(CanopyCarnivalRound, TheBaseSongComesBackWithTheRoundAfterTheBonus) {
    Deal("bonus");
    Stake();
    PlayOut();
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting("BonusGame"));
    Deal("lose");
    Stake();
    Wait(1);
    EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting("NormalGame"));
    PlayOut();
    Wait(3);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying("NormalGame"));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying("BonusGame_Start"));
}

// The jackpot counts up by a hundredth of the amount and a tenth of the bet unit a step: the step that passes the
// amount writes the sum it reached, and the next one the amount itself.
TEST_F(CanopyCarnivalRound, TheJackpotCountsUpPastItsAmountAndThenShowsIt) {
    Deal("jackpot-game");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double amount = MainUser().TotalBet * Round().LeftRollActor;
    ASSERT_GT(amount, 0);
    double passed = 0;
    while (passed < amount) {
        passed += amount / 100 + Room().GetBetUnitValue() / 10;
    }
    ASSERT_NE(ScoreText(passed), ScoreText(amount)) << "the sum met the amount exactly";
    std::vector<std::string> shown;
    WaitUntil("the count's end", [&] {
        const Node* score = Sight::Find("JackpotShow/Panel/Score");
        if (score && (shown.empty() || shown.back() != Sight::TextOf(*score))) {
            shown.push_back(Sight::TextOf(*score));
        }
        return !shown.empty() && shown.back() == ScoreText(amount);
    });
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2], ScoreText(passed));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::canopy_carnival
