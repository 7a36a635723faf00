// The records window as GhostRover's player opens it: the round in play holds back the first record of every page and
// leaves 55 of its 125 under the list, unless the window was first opened during it, a busy reply and a closing keep
// the search busy for the query's five seconds, and the column switches leave the headings standing.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "games/history/SnapPager.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::ghost_rover {
namespace {

class GhostRoverHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GhostRover");
    }
};

TEST_F(GhostRoverHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPageAndLeavesPartOfItsRoom) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::GhostRover);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistoryPreviousButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_NEAR(Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y, 50 * 125 - 70, 0.01);
}

// Opened for the first time during a round, the window lists that round's record; the next round's is held back.
TEST_F(GhostRoverHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    Records(GameKind::GhostRover, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3) << "the same round";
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

TEST_F(GhostRoverHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::GhostRover);
}

TEST_F(GhostRoverHistoryWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::GhostRover);
}

TEST_F(GhostRoverHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::GhostRover);
}

TEST_F(GhostRoverHistoryWindow, TheColumnSwitchesLeaveTheHeadings) {
    Records(GameKind::GhostRover, 3);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_NE(Sight::Find("HistoryRow0/time"), nullptr);
    Tap("HistoryColumn1");
    EXPECT_NE(Sight::Find("HistoryHeading1"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryRow0/time"), nullptr) << "the rows' column goes";
}

}  // namespace
}  // namespace gh::ghost_rover

namespace gh::ghost_rover {
namespace {

// The hold-and-spin board lies beside the reels' in a view of the board's size: an arrow or a let-go puts it there at
// once, the arrow that leads nowhere goes, and the table beside them stays as they turn.
TEST_F(GhostRoverHistoryWindow, TheHoldAndSpinBoardTurnsAtOnceBesideAStandingTable) {
    Deal("respin");
    Stake();
    PlayOut();
    const SnapPager* pager = OpenABoardsDetail("HistoryRow0");
    ASSERT_NE(pager, nullptr);
    ASSERT_NE(Scenes::FindNode("HistoryLines"), nullptr);
    EXPECT_EQ(pager->GetNode().FindDescendant("HistoryLines"), nullptr) << "the table is not paged";
    EXPECT_NE(Sight::Find("HistoryNextStep"), nullptr);
    Tap("HistoryNextStep");
    EXPECT_FALSE(pager->Gliding());
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, 1);
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_EQ(Scenes::FindNode("HistoryNextStep"), nullptr) << "gone, not locked";
    Tap("HistoryPreviousStep");
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPreviousStep"), nullptr);
}

}  // namespace
}  // namespace gh::ghost_rover
