// TimberFiesta's records window as its players open it: the detail shows the board and its wins, and the list's row
// gives the record's number and time.
#include "tests/support/HistoryWindowTest.h"
#include "engine/widgets/ScrollView.h"

namespace gh {
namespace {

using TimberFiestaRecords = HistoryWindowTest;

TEST_F(TimberFiestaRecords, TheDetailNamesNoRecord) {
    if (BuiltKindsAmong({GameKind::TimberFiesta}).empty()) GTEST_SKIP() << "TimberFiesta is not built";
    SignIn();
    Enter("TimberFiesta");
    Records(GameKind::TimberFiesta, 1).front().Result = "1,1,1,2,3,4,5,6,7,8,9,10,1,2,3;2_0_5_0.25_0;;;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_TRUE(Scenes::FindNode("HistoryDetail", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// The detail's table scrolls 112 for each line entry of the record, the empty ones too, and 3 more; a side writes its
// count as the record gives it, even beyond the five a reel set can show.
TEST_F(TimberFiestaRecords, TheTableAllowsForEachLineEntryAndASideWritesItsCountAsRecorded) {
    if (BuiltKindsAmong({GameKind::TimberFiesta}).empty()) GTEST_SKIP() << "TimberFiesta is not built";
    SignIn();
    Enter("TimberFiesta");
    Records(GameKind::TimberFiesta, 1).front().Result = "1,1,1,2,3,4,5,6,7,8,9,10,1,2,3;2_0_5_0.25_0,,,,,,,;137_0.5;;;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    const Node* detail = Scenes::FindNode("HistoryDetail");
    ASSERT_NE(detail, nullptr);
    const Node& content = *detail->FindDescendant("HistoryLines", false)->Get<ScrollView>().content;
    EXPECT_FLOAT_EQ(content.size.y, 8 * 112 + 3);
    const Node* side = detail->FindDescendant("HistoryLine1", false);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->FindDescendant("Award", false)->Get<Text>().GetText(), "X7");
}

// A free game's board stands 10 higher in the list's row, beside its counts; a line that a wild doubled has the wild's
// picture under its risen line, and "X2" beside.
TEST_F(TimberFiestaRecords, AFreeGamesBoardRisesAndADoubledLineHasTheWildUnderIt) {
    if (BuiltKindsAmong({GameKind::TimberFiesta}).empty()) GTEST_SKIP() << "TimberFiesta is not built";
    SignIn();
    Enter("TimberFiesta");
    std::vector<UserGameAccountData>& records = Records(GameKind::TimberFiesta, 2);
    records.at(0).Result = "1,1,1,2,3,4,5,6,7,8,9,10,1,2,3;;;;;";
    records.at(1).Result = "1,1,1,2,3,4,5,6,7,8,9,11,1,2,3;1_0_5_0.5_1;;;;7_3";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const auto boardRise = [](std::string_view row) {
        return Scenes::FindNode(row)->FindDescendant("Thumbnail", false)->position.y;
    };
    EXPECT_FLOAT_EQ(boardRise("HistoryRow0"), 10);
    EXPECT_FLOAT_EQ(boardRise("HistoryRow1"), 0) << "a main game's board stays in the middle of its row";
    Tap("HistoryRow0");
    const Node* line = Scenes::FindNode("HistoryDetail")->FindDescendant("HistoryLine0", false);
    ASSERT_NE(line, nullptr);
    const Node* wild = line->FindDescendant("Symbol11", false);
    ASSERT_NE(wild, nullptr);
    EXPECT_LT(wild->position.y, 0) << "under the line";
    EXPECT_EQ(line->FindDescendant("Award", false)->Get<Text>().GetText(), "X2");
}

}  // namespace
}  // namespace gh
