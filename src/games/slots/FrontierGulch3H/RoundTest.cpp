#include "net/SocketController.h"
#include "tests/support/ClientTest.h"

namespace gh::duel_line {
namespace {

class FrontierGulch3HRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch3H");
    }

    std::string FreeTime() { return TextOf("FreeTimeText"); }
};

// The series length is taken when the player taps for a spin: the free spins start by themselves, so a series shows
// at the tap after it.
TEST_F(FrontierGulch3HRound, TheFreeTimeTextTakesTheSeriesLengthAtThePlayersTap) {
    EXPECT_EQ(FreeTime(), "");
    Deal("free-games");
    Stake();
    PlayOut();
    const int series = Round().FreeGameRoundTotal;
    ASSERT_GT(series, 0);
    EXPECT_EQ(FreeTime(), "") << "no series when the player tapped";

    Deal("lose");
    Stake();
    EXPECT_EQ(FreeTime(), fmt::format("Free games {}", series));
    PlayOut();
}

}  // namespace
}  // namespace gh::duel_line
