// DuchessBloom's records window as its players open it: the round in play, a busy server, closing while a query is
// out.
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

class DuchessBloomHistoryClosing : public HistoryWindowTest {};

TEST_F(DuchessBloomHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("DuchessBloom");
}

}  // namespace
}  // namespace gh
