#include "devtools/drive/Sight.h"
#include "engine/motion/Animator.h"
#include "games/slots/ThornChampionZ/Manager.h"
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

}  // namespace
}  // namespace gh::thorn_champion
