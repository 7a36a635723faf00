// Tidelord's records window: a page turn after a new page size, the rows' pitch and the room under them, and the marks
// at the list's ends. Its other rules are in the records windows' table.
#include <gmock/gmock.h>

#include "engine/widgets/ScrollView.h"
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

// A record that won writes its win as it writes the other amounts, as one that won nothing does.
TEST_F(TidelordHistoryWindow, AWinIsWrittenAsTheOtherAmounts) {
    std::vector<UserGameAccountData>& records = Records(GameKind::Tidelord, 2);
    records[0].TotalWin = 12;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow1/win")->color);
}

// Entered with a round-in-play flag that the game played before left set.
class TidelordHistoryWindowAfterARoundLeft : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        UserInterfaceInfo().IsPlaying = true;
        Enter("Tidelord");
    }
};

// The window clears that flag as it is made, so that every record is listed.
TEST_F(TidelordHistoryWindowAfterARoundLeft, ListsEveryRecord) {
    Records(GameKind::Tidelord, 2);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2);
}

// Rows stand 70 apart and the list keeps 20 of room under its last row; the record of the round in play takes its
// whole row away.
TEST_F(TidelordHistoryWindow, RowsStandSeventyApartOverTwentyMore) {
    ExpectRowsApartInAContentTallerBy(GameKind::Tidelord, 70, 20);
}

// Six records overrun the list by less than half a row, and still show the mark of each end as it is reached; an end's
// mark stays till the list stands between the ends.
TEST_F(TidelordHistoryWindow, AListThatScrollsALittleMarksItsEnds) {
    const auto ask = [this] {
        Tap("HistorySearchButton");
        Wait(0.2);
    };
    const auto isShown = [](const std::string& name) {
        const Node* node = Sight::Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Records(GameKind::Tidelord, 6);
    OpenTheRecords();
    ask();
    ask();  // the marks wait for a former list that held records
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 6);
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    ASSERT_GT(list.content->size.y, list.GetNode().size.y);
    ASSERT_LT(list.content->size.y, list.GetNode().size.y + 35);
    const auto marks = [&] { return std::pair(isShown("MoreAbove"), isShown("MoreBelow")); };
    EXPECT_EQ(marks(), std::pair(true, false)) << "at the top";
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(true, true)) << "straight from the top to the bottom";
    list.SetVerticalPosition(0.5f);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, false)) << "between the ends";
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(marks(), std::pair(false, true)) << "at the bottom";
}

}  // namespace
}  // namespace gh::tidelord
