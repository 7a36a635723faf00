// The detail of a record with a second board, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "core/ui/DatePicker.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/history/SnapPager.h"

namespace gh {
namespace {

const std::string kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6";

class WendimereHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Wendimere");
        Deal("lose");
        Play();
    }

    // Drags across the view by `distance` to the left, stops, and lets go.
    void Swipe(const Node& view, float distance) {
        const Vec2 from = Input::FindTapPoint(view).value();
        Input::InjectPointerDown(from);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            Input::InjectPointerMove(from - Vec2(distance * static_cast<float>(step) / kSteps, 0));
            Wait(0.02);
        }
        Wait(1);
        Input::InjectPointerUp(Input::PointerPosition());
    }
};

// The round that opens the menu lays its second board beside the first with no count of them. The player swipes
// between them, and the view stays where it is let go; the arrows only show the way, at the left end only the one that
// leads on, between the ends both.
TEST_F(WendimereHistoryWindow, TheSecondBoardLiesBesideTheFirstWithoutACount) {
    Server().account().history[GameKind::Wendimere].front().Result = kCells + ";;3_0_0;" + kCells;
    const SnapPager* pager = OpenABoardsDetail("HistoryRow0");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(Sight::FindTappable("HistoryNextStep"), nullptr) << "an arrow shows the way alone";
    Swipe(pager->GetNode(), pager->GetNode().size.x / 2);
    Wait(1.5);
    const float at = pager->NormalizedPosition().x;
    EXPECT_GT(at, 0.2f);
    EXPECT_LT(at, 0.8f) << "no glide to a board";
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_NE(Sight::Find("HistoryNextStep"), nullptr);
}

// Only a free spin and a plain spin set the colour of the detail's board: the round that opens the menu, and the
// wheel's and the quick prize's, leave it as the record before left it, while the list shows the opening round free.
TEST_F(WendimereHistoryWindow, OnlyAFreeOrAPlainSpinSetsTheDetailsColour) {
    std::string& result = Server().account().history[GameKind::Wendimere].front().Result;
    const auto open = [&](const std::string& record) {
        result = record;
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
        const Node* board = Sight::Find("HistoryBoard/Board");
        EXPECT_NE(board, nullptr) << record;
        const Color color = board ? board->color : Color{};
        Tap("HistoryDetailCloseButton");
        return color;
    };
    Tap("MenuButton");
    Tap("HistoryButton");
    const Color plain = open(kCells + ";;");
    const Color free = open(kCells + ";;3_10_4");
    ASSERT_NE(plain, free);
    EXPECT_EQ(open(kCells + ";;-1_0_0"), free);
    EXPECT_EQ(open(kCells + ";;-2_0_0;" + kCells), free);
    EXPECT_EQ(open(kCells + ";;"), plain);
    EXPECT_EQ(open(kCells + ";;-1_0_0"), plain);
}

// A wheel's row writes its least prize on the wheel's min label and its most on the max label, each as it comes.
TEST_F(WendimereHistoryWindow, AWheelsRowWritesItsLeastAndMostOnTheirOwnLabels) {
    Server().account().history[GameKind::Wendimere].front().Result = kCells + ";26_5_50_2_20_50,;1_4_3";
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* least = Sight::Find("WheelMin");
    const Node* most = Sight::Find("WheelMax");
    ASSERT_NE(least, nullptr);
    ASSERT_NE(most, nullptr);
    EXPECT_EQ(least->Get<Text>().GetText(), "5");
    EXPECT_EQ(most->Get<Text>().GetText(), "50");
}

// A row with a second board lets the player swipe to it, an arrow at each end leading away from the view; a tap on the
// boards still opens the record.
TEST_F(WendimereHistoryWindow, ARowsSecondBoardIsSwipedTo) {
    Server().account().history[GameKind::Wendimere].front().Result = kCells + ";;3_0_0;" + kCells;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_NE(Sight::Find("RowBoards"), nullptr);
    EXPECT_NE(Sight::Find("RowNextBoard"), nullptr);
    EXPECT_EQ(Sight::Find("RowPreviousBoard"), nullptr);
    Swipe(*Sight::Find("RowBoards"), 400);
    Wait(1);
    EXPECT_NE(Sight::Find("RowPreviousBoard"), nullptr);
    EXPECT_EQ(Sight::Find("RowNextBoard"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryDetail"), nullptr) << "a swipe opens nothing";
    Tap("RowBoards");
    EXPECT_NE(Sight::Find("HistoryDetail"), nullptr);
}

// The four games of the line turn their pages at the size last drawn: a page that only the round in play fills leaves
// it.
TEST_F(WendimereHistoryWindow, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::Wendimere);
}

// The reset button beside the search puts the period and the page size back; dates picked under today's period stay.
TEST_F(WendimereHistoryWindow, TheResetButtonPutsThePeriodAndThePageSizeBack) {
    const auto asked = [this] {
        Tap("HistorySearchButton");
        Wait(0.2);
        return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    };
    OpenTheRecords();
    const DateTime picked = Time::Date().AddDays(-3);
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryResetButton");
    UserAccountData query = asked();
    EXPECT_EQ(query.StartTime, picked.Format("yyyy/MM/dd"));
    EXPECT_EQ(query.DataUnitNum, 50);
    Tap("HistoryPeriod");
    Tap("Option4");
    Tap("HistoryResetButton");
    query = asked();
    EXPECT_EQ(query.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(query.EndTime, Time::Date().Format("yyyy/MM/dd"));
}

}  // namespace
}  // namespace gh
