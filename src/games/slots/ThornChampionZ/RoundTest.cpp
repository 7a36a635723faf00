#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/slots/ThornChampionZ/Manager.h"
#include "games/slots/ThornChampionZ/Sounds.h"
#include "tests/support/ClientTest.h"

namespace gh::thorn_champion {
namespace {

class ThornChampionZRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ThornChampionZ");
    }
};

// A rose that wins a jackpot lights its level over the reels, Grand in its own way and the others alike, and the
// board counts the jackpot up from nothing to what it is worth at the round's bet.
TEST_F(ThornChampionZRound, AJackpotLightsItsLevelAndCountsUp) {
    struct Case {
        const char* scenario;
        const char* level;
        const char* clip;
        TCZ_Jackpot jackpot;
    };
    for (const Case each : {Case{"rose-jackpot-5", "GameJackpots/GrandJackpotBox", "Grand", TCZ_Jackpot::Grand},
                            Case{"rose-jackpot-3", "GameJackpots/MajorJackpotBox", "Mini", TCZ_Jackpot::Major}}) {
        SCOPED_TRACE(each.scenario);
        Deal(each.scenario);
        Stake();
        PlayUntil("the jackpot", [] { return Sight::Find("BannerHeadline") != nullptr; });
        const Node* level = Sight::Find(each.level);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->Get<Animator>().IsIn(each.clip));
        const std::string worth = CreditText(ThornChampionZ_QvGM::JackpotOf(each.jackpot, MainUser().TotalBet));
        EXPECT_NE(TextOf("BannerHeadline"), worth) << "the jackpot shows whole at once";
        Wait(2);
        EXPECT_EQ(TextOf("BannerHeadline"), worth);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Each held reel sounds the notice for the scatters before it: the first for two (or five and more), the second for
// three, the third for four. Here scatters lie on the first three reels at least.
TEST_F(ThornChampionZRound, AHeldReelsNoticeRisesWithTheScattersBeforeIt) {
    Deal("anticipation-three");
    Stake();
    WaitUntil("the reels", [] { return Scenes::Find<ThornChampionZ_QvGM>()->reels->ReelAt(0).IsSpinning(); });
    constexpr std::array kNotices{"", "", "TCZ_reel_notify1", "TCZ_reel_notify2", "TCZ_reel_notify3"};
    std::set<std::string> expected;
    const std::vector<int>& upToReel = Scenes::Find<ThornChampionZ_QvGM>()->outcome.scatters.upToReel;
    for (int reel = 1; reel < kGrid.Reels(); ++reel) {
        if (upToReel.at(reel - 1) >= 2)
            expected.insert(upToReel[reel - 1] <= 4 ? kNotices.at(upToReel[reel - 1]) : kNotices[2]);
    }
    ASSERT_TRUE(expected.contains("TCZ_reel_notify2"));
    std::set<std::string> heard;
    WaitUntil("the reels to rest", [&] {
        for (const ThornChampionZ_Sound notice : {TCZ_reel_notify1, TCZ_reel_notify2, TCZ_reel_notify3}) {
            if (GameAudio().IsSoundPlaying(notice)) heard.insert(AudioTag(notice).name);
        }
        return Scenes::Find<ThornChampionZ_QvGM>()->reels->AtRest();
    });
    EXPECT_EQ(heard, expected);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::thorn_champion
