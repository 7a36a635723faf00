// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class FairwayRallyRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FairwayRally");
    }
};

TEST_F(FairwayRallyRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::FairwayRally);
}

TEST_F(FairwayRallyRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::FairwayRally);
}

TEST_F(FairwayRallyRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::FairwayRally);
}

}  // namespace
}  // namespace gh
