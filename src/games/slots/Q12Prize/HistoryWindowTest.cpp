// Q12Prize's records window, as its player opens it: a page turn writes its number at once.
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

// A page turn writes the new page's number at once; its records follow with the reply.
TEST_F(Q12PrizeRecords, APageTurnWritesItsNumberAtOnce) {
    Records(GameKind::Q12Prize, 60);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("HistoryPageText"), "2/2");
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
}

TEST_F(Q12PrizeRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::Q12Prize);
}

TEST_F(Q12PrizeRecords, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::Q12Prize);
}

}  // namespace
}  // namespace gh
