#include "core/text/CreditDisplay.h"
#include "devtools/drive/Sight.h"
#include "tests/support/ClientTest.h"

namespace gh::duchess_bloom {
namespace {

class DuchessBloomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }
};

TEST_F(DuchessBloomRound, TheGoldRoseAwardIsWrittenInTheShownUnit) {
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Deal("gold-rose");
    Stake();
    PlayUntil("the gold-rose award", [] { return Sight::Find("GoldFlowerScore") != nullptr; });
    EXPECT_EQ(TextOf("GoldFlowerScore"), ScoreText(Round().RBonus));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::duchess_bloom
