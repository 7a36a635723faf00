// The records window: the room that the record of the round in play leaves under the list, and the marks at the list's
// ends, which count the former list as the pages turn.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::sunny_shore {
namespace {

class SunnyShoreHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::SunnyShore}).empty()) GTEST_SKIP() << "SunnyShore is not built";
        SignIn();
        Enter("SunnyShore");
    }
    static ScrollView& List() { return *Scenes::FindNode("HistoryList")->Find<ScrollView>(); }
    static bool Shown(std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); }
    void Scroll(float position) {
        List().SetVerticalPosition(position);
        Wait(0.1);
    }
};

// The page's rows stand 125 apart; the record held back takes only 70 of its row off the list's length.
TEST_F(SunnyShoreHistoryWindow, TheRecordHeldBackLeavesPartOfItsRoomUnderTheList) {
    Records(GameKind::SunnyShore, 60);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_NEAR(List().content->size.y, 50 * 125 - 70, 0.01);
}

// The first search's list has no marks, nor has its second page; turning back from it counts a page as the list
// before, so the first page shows them, each staying as the list is scrolled to the other end.
TEST_F(SunnyShoreHistoryWindow, TurningBackAPageBringsTheMarksOfTheFirstSearch) {
    Records(GameKind::SunnyShore, 120);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_FALSE(Shown("MoreAbove")) << "the first search";
    Tap("HistoryNextButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "2/3");
    EXPECT_FALSE(Shown("MoreAbove")) << "a page on";
    Scroll(0);
    EXPECT_FALSE(Shown("MoreBelow")) << "a page on";

    Tap("HistoryPreviousButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_TRUE(Shown("MoreAbove")) << "a page back";
    Scroll(0);
    EXPECT_TRUE(Shown("MoreBelow"));
    EXPECT_TRUE(Shown("MoreAbove")) << "it stays";
    Scroll(0.5);
    EXPECT_FALSE(Shown("MoreAbove"));
    EXPECT_FALSE(Shown("MoreBelow"));
}

// The detail shows the board and its wins; the record's number and time stay on its row in the list.
TEST_F(SunnyShoreHistoryWindow, TheDetailNamesNoRecord) {
    Records(GameKind::SunnyShore, 1).front().Result = "1,2,3,4,5,6,7,1,2,3,4,5,6,7,1,2,3,4,5,6;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_TRUE(Scenes::FindNode("HistoryDetail", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

}  // namespace
}  // namespace gh::sunny_shore
