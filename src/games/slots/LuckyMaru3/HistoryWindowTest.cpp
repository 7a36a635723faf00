// The records window as LuckyMaru3's player opens it: the round in play holds back the first record of every page and
// leaves 55 of its 125 under the list, unless the window was first opened during it, a busy reply keeps the search
// busy for the query's five seconds, and closing starts the list again from today.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::lucky_maru3 {
namespace {

class LuckyMaru3HistoryRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LuckyMaru3");
    }
};

TEST_F(LuckyMaru3HistoryRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPageAndLeavesPartOfItsRoom) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::LuckyMaru3);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistoryPreviousButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_NEAR(Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y, 50 * 125 - 70, 0.01);
}

// Opened for the first time during a round, the window lists that round's record; the next round's is held back.
TEST_F(LuckyMaru3HistoryRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    Records(GameKind::LuckyMaru3, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    Tap("HistoryCloseButton");
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

TEST_F(LuckyMaru3HistoryRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::LuckyMaru3);
}

TEST_F(LuckyMaru3HistoryRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::LuckyMaru3);
}

}  // namespace
}  // namespace gh::lucky_maru3
