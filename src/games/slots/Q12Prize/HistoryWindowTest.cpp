// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class Q12PrizeRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Q12Prize");
    }
};

TEST_F(Q12PrizeRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::Q12Prize);
}

}  // namespace
}  // namespace gh
