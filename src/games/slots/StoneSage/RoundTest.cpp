#include "devtools/drive/Sight.h"
#include "tests/support/ClientTest.h"

namespace gh::stone_sage {
namespace {

class StoneSageRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("StoneSage");
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::StoneSage]; }
};

// The respin's three boards come with the spin that starts it: they are played without a request or a stake, and the
// exit opens once the last has been shown.
TEST_F(StoneSageRound, ARespinIsPlayedBackFromOneResult) {
    const double before = Server().account().balance;
    const double bet = MainUser().TotalBet;
    Deal("respin-3");
    Stake();
    PlayUntil("the respin", [] { return Round().RightRollActor == 3; });
    const double after = Server().account().balance;
    PlayOut();
    ASSERT_EQ(Records().size(), 1u) << "one request";
    EXPECT_NEAR(Records().front().TotalBet, bet, 1e-9);
    EXPECT_NEAR(after, before - bet + Records().front().TotalWin, 1e-6) << "the whole respin is paid at once";
    EXPECT_EQ(Round().RightRollActor, 0);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

}  // namespace
}  // namespace gh::stone_sage
