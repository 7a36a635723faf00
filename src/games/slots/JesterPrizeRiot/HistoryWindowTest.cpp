// The records window as JesterPrizeRiot's player opens it: the round in play holds back the first record of every page
// and takes the whole of its row off the list, a busy reply keeps the query's clock, and closing starts again from
// today.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::jester_prize_riot {
namespace {

class JesterPrizeRiotHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("JesterPrizeRiot");
    }
};

TEST_F(JesterPrizeRiotHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPageAndAllOfItsRoom) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::JesterPrizeRiot);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistoryPreviousButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_NEAR(Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y, 49 * 125, 0.01);
}

// During a free game the records of its spins still to come are left out, counted among the records drawn: a reply
// of 100 that comes as the page size has turned to 50 leaves out those of the 50 that the spins to come account for.
TEST_F(JesterPrizeRiotHistoryWindow, TheFreeSpinsLeftOutAreCountedOnThePageAsDrawn) {
    for (UserGameAccountData& record : Records(GameKind::JesterPrizeRiot, 100)) record.SerialNo = "7";
    OpenTheRecords();
    Tap("HistoryPageSize");
    Tap("Option1");
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 80;
    Round().FreeGameRound = 10;
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    const UserAccountData asked = AskedQuery();
    ASSERT_EQ(asked.DataUnitNum, 100);
    Tap("HistoryPageSize");
    Tap("Option0");
    SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 1, 100);
    Wait(0.2);
    Round().FreeGameAction = false;
    Round().FreeGameRoundTotal = Round().FreeGameRound = 0;
    // 49 of the 50 share the newest's serial number, and the spins to come are those past the tenth: 1 to 39 go.
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50 - 39);
}

TEST_F(JesterPrizeRiotHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::JesterPrizeRiot);
}

TEST_F(JesterPrizeRiotHistoryWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::JesterPrizeRiot);
}

TEST_F(JesterPrizeRiotHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::JesterPrizeRiot);
}

}  // namespace
}  // namespace gh::jester_prize_riot
