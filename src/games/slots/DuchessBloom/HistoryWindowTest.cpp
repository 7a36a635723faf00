// DuchessBloom's records window as its players open it: the round in play, a busy server, closing while a query is
// out, the detail's heading.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class DuchessBloomHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }
};

TEST_F(DuchessBloomHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::DuchessBloom);
}

TEST_F(DuchessBloomHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::DuchessBloom);
}

// The detail writes nothing of its record over its pages: the list's row gives its number and time.
TEST_F(DuchessBloomHistoryWindow, TheDetailNamesNoRecord) {
    Records(GameKind::DuchessBloom, 1).front().Result = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6!1,1,1,1,1,1,1,1,1,1,1,1,1,1,1!;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

class DuchessBloomHistoryClosing : public HistoryWindowTest {};

TEST_F(DuchessBloomHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("DuchessBloom");
}

}  // namespace
}  // namespace gh
