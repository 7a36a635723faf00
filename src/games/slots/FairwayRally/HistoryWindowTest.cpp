// FairwayRally's records window, as its player opens it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"

namespace gh {
namespace {

class FairwayRallyRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FairwayRally");
        Deal("win");
        Play();
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::FairwayRally]; }
};

// The detail's total row gives the total bet as the list writes it, read back as a plain number: where the money is
// shown at another rate, the figure of the list.
TEST_F(FairwayRallyRecords, TheTotalRowsBetIsTheListsReadBackAsAPlainNumber) {
    UserInterfaceInfo().History_MoneyRate = 2;
    UserGameAccountData& record = Records().front();
    record.Result = "1,2,3,4,5,6,7,8,1,2,3,4,5,6,7;1_12_1.5;;";
    record.PlayInfo = "0.5;25;0";
    record.TotalBet = 1234.5;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    ASSERT_EQ(HistoryText(1234.5), "617.25") << "the money must read otherwise for the test to tell";
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "617.25");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(1.5));
    EXPECT_EQ(TextOf("HistoryLine0/Bet"), HistoryText(0.5));
}

TEST_F(FairwayRallyRecords, AWinIsWrittenAsTheOtherAmounts) {
    ExpectAWinIsWrittenAsTheOtherAmounts(GameKind::FairwayRally);
}

// Signed in and seated by the test itself.
class FairwayRallyRecordsFromTheStart : public HistoryWindowTest {};

// Closed while a query is out, the window frees the search; opened again, the query's clock runs on, and the busy tip
// comes once its five seconds are out.
TEST_F(FairwayRallyRecordsFromTheStart, AQueryOutAsTheWindowClosesRunsOnItsClockWhenOpenedAgain) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::FairwayRally, true);
}

TEST_F(FairwayRallyRecordsFromTheStart, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    SignIn();
    Enter("FairwayRally");
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::FairwayRally, 125);
}

TEST_F(FairwayRallyRecordsFromTheStart, AHeldBackPageSetsThePageSizeThePagesTurnAt) {
    SignIn();
    Enter("FairwayRally");
    ExpectAHeldBackPageSetsThePageSizeThePagesTurnAt(GameKind::FairwayRally);
}

}  // namespace
}  // namespace gh
