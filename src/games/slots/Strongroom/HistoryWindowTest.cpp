// The detail of a record with wheel boards, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/history/SnapPager.h"

namespace gh {
namespace {

class StrongroomHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Strongroom");
        Deal("bonus-x3");
        Play();
        Deal("lose");
        Play();
    }
};

// The detail sets its boards out a fifth of a second after it opens: till then it stands still on the main board
// without arrows, and a drag let go leaves it there.
constexpr double kBoardsPlaced = 0.2;

TEST_F(StrongroomHistoryWindow, TheBoardsAreSetOutAFifthOfASecondAfterOpening) {
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow1");
    const SnapPager* pager = Scenes::Find<SnapPager>(true);
    ASSERT_NE(pager, nullptr);
    Wait(0.15);
    EXPECT_EQ(pager->Pages(), 1);
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, 0);
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    Wait(0.1);
    EXPECT_EQ(pager->Pages(), 2);
    EXPECT_NE(Sight::Find("HistoryNextStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
}

// The main board and the wheel's lie side by side with no count of them; an arrow brings the next in a quarter of a
// second, easing in, and at the right end only the arrow back shows.
TEST_F(StrongroomHistoryWindow, TheBoardsSnapSideBySideInAQuarterOfASecond) {
    const SnapPager* pager = OpenABoardsDetail("HistoryRow1", kBoardsPlaced);
    ASSERT_NE(pager, nullptr);
    Tap("HistoryNextStep");
    Wait(0.15);
    EXPECT_GT(pager->NormalizedPosition().x, 0.2f);
    EXPECT_LT(pager->NormalizedPosition().x, 0.99f);
    Wait(0.15);
    EXPECT_FLOAT_EQ(pager->NormalizedPosition().x, 1);
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

// The list's row draws the main board and the wheel's, each under its title: none over the main board of a game that
// was not bought.
TEST_F(StrongroomHistoryWindow, TheRowTitlesItsBoards) {
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* row = Sight::Find("HistoryRow1");
    ASSERT_NE(row, nullptr);
    const Node* main = row->FindDescendant("Board0");
    const Node* wheel = row->FindDescendant("Board1");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(main->Child("Title").Get<Text>().GetText(), "");
    EXPECT_EQ(wheel->Child("Title").Get<Text>().GetText(), "Wheel_1");
}

// A wheel's board keeps its wheel's place in the row when a wheel before it holds no board.
TEST_F(StrongroomHistoryWindow, AWheelsBoardKeepsItsPlace) {
    const std::string cells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8";
    Records(GameKind::Strongroom, 1).front().Result = fmt::format("{0};;/0:{0}:0/;//;", cells);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* row = Sight::Find("HistoryRow0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->FindDescendant("Board1"), nullptr);
    const Node* wheel = row->FindDescendant("Board2");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Child("Title").Get<Text>().GetText(), "Wheel_2");
}

}  // namespace
}  // namespace gh
