// Tidelord's records window: the round in play, a busy server, its close button and the marks over and under the list.
#include <gmock/gmock.h>

#include "tests/support/HistoryWindowTest.h"

namespace gh::tidelord {
namespace {

class TidelordHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Tidelord");
    }
};

TEST_F(TidelordHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::Tidelord);
}

TEST_F(TidelordHistoryWindow, ABusyReplyFreesTheSearchButTheQuerysClockRunsOn) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::Tidelord);
}

TEST_F(TidelordHistoryWindow, ClosingStartsTheListAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::Tidelord);
}

TEST_F(TidelordHistoryWindow, TheMarksWaitForAFormerListThatHeldRecords) {
    ExpectTheMarksWaitForAFormerList(GameKind::Tidelord);
}

// A page size chosen after the page on show was drawn makes the next page arrow search again from page 1.
TEST_F(TidelordHistoryWindow, APageTurnAfterANewPageSizeSearchesAgain) {
    Records(GameKind::Tidelord, 120);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryNextButton");
    Wait(0.2);
    const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(asked.CurrentPage, 1);
    EXPECT_EQ(asked.DataUnitNum, 100);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 100);
}

}  // namespace
}  // namespace gh::tidelord
