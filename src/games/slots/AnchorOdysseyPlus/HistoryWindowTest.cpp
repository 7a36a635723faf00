// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class AnchorOdysseyPlusRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
};

TEST_F(AnchorOdysseyPlusRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::AnchorOdysseyPlus);
}

TEST_F(AnchorOdysseyPlusRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::AnchorOdysseyPlus);
}

TEST_F(AnchorOdysseyPlusRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::AnchorOdysseyPlus);
}

}  // namespace
}  // namespace gh
