// TabbyRanger's records window: the opening round of a free game is left out of the list but keeps its room, and a
// page turn writes its number at once.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

class TabbyRangerHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TabbyRanger");
    }
    std::vector<UserGameAccountData>& Rounds(int count) {
        std::vector<UserGameAccountData>& records = Records(GameKind::TabbyRanger, count);
        for (UserGameAccountData& record : records) {
            record.Result = fmt::format("{};;;;", kCells);
        }
        return records;
    }
    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

// The list keeps the left-out round's room under its rows; and a page whose last record is left out shows no marks.
// As in the rest of its family, the marks wait for a former list, and at the top of a long list the top one shows.
TEST_F(TabbyRangerHistoryWindow, ALeftOutOpeningRoundKeepsItsRoomAndALastOneLeavesTheListUnmarked) {
    std::vector<UserGameAccountData>& records = Rounds(20);
    OpenTheRecords();
    Search();
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 20);
    const float full = Sight::Find("HistoryList")->Get<ScrollView>().content->size.y;
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "no former list";
    EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);

    records[5].Result = fmt::format("{};;;;1_0_10", kCells);
    Search();
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 19);
    EXPECT_FLOAT_EQ(Sight::Find("HistoryList")->Get<ScrollView>().content->size.y, full) << "its room stays";
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr) << "the top of a long list shows its top marker";
    EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);

    // The oldest record ends the page, whichever end the server keeps it at.
    records.front().Result = records.back().Result = records[5].Result;
    Search();
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 17);
    EXPECT_EQ(Sight::Find("MoreBelow"), nullptr) << "the page's last record has no row";
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr);
}

// A round in play holds back the newest record only where it would be listed: a left-out one keeps its whole row's
// room, and the next record is listed.
TEST_F(TabbyRangerHistoryWindow, ALeftOutNewestRecordIsNotTheOneThatARoundInPlayHoldsBack) {
    std::vector<UserGameAccountData>& records = Rounds(5);
    OpenTheRecords();
    Search();
    const float full = Sight::Find("HistoryList")->Get<ScrollView>().content->size.y;
    records.back().Result = fmt::format("{};;;;1_0_10", kCells);  // the newest
    UserInterfaceInfo().IsPlaying = true;
    Search();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 4);
    EXPECT_FLOAT_EQ(Sight::Find("HistoryList")->Get<ScrollView>().content->size.y, full);
    records.back().Result = fmt::format("{};;;;", kCells);
    Search();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 4) << "a listed one is held back";
    EXPECT_LT(Sight::Find("HistoryList")->Get<ScrollView>().content->size.y, full);
    UserInterfaceInfo().IsPlaying = false;
}

TEST_F(TabbyRangerHistoryWindow, APageTurnWritesItsNumberBeforeItsRecordsCome) {
    Rounds(120);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option2");
    Search();
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
}

}  // namespace
}  // namespace gh
