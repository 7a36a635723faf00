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

TEST_F(JesterPrizeRiotHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::JesterPrizeRiot);
}

TEST_F(JesterPrizeRiotHistoryWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::JesterPrizeRiot);
}

}  // namespace
}  // namespace gh::jester_prize_riot
