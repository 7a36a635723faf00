// The records window's detail as the player opens it: long figures drawn narrower at their height.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "games/slots/GalleryCaper2/Rules.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::gallery_caper2 {
namespace {

class GalleryCaper2HistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::GalleryCaper2}).empty()) GTEST_SKIP() << "GalleryCaper2 is not built";
        SignIn();
        Enter("GalleryCaper2");
    }
};

// A strongroom's credit of six characters or more, a win of ten, the total of the wins and a thief's long odds: each
// is drawn narrower across, at the height of the others.
TEST_F(GalleryCaper2HistoryWindow, LongFiguresAreDrawnNarrowerAtTheirHeight) {
    std::vector<std::string> ids(25, "5");
    std::vector<std::string> credits(25, "0");
    ids[3] = std::to_string(Strongroom);
    credits[3] = "123456.5";
    ids[8] = std::to_string(Strongroom);
    credits[8] = "1.5";
    double longWin = 1;
    while (UserInterfaceInfo().HistoryConvertRatioForText(longWin).size() < 10) longWin *= 10;
    UserGameAccountData& record = Records(GameKind::GalleryCaper2, 1).front();
    record.TotalBet = 25;
    record.Result = fmt::format("{0};{1};7_55_5_{2},7_55_5_2,51_161_{2}_3,;", fmt::join(ids, ","),
                                fmt::join(credits, ","), longWin);
    record.PlayInfo = "0.5;50";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const auto across = [](std::string_view line, std::string_view cell = "Win") {
        const Node* text = Scenes::FindNode(line)->FindDescendant(cell);
        return text == nullptr ? 0.f : text->scale.x;
    };
    EXPECT_FLOAT_EQ(across("HistoryLine0"), 0.8f);
    EXPECT_FLOAT_EQ(across("HistoryLine1"), 1);
    EXPECT_FLOAT_EQ(across("HistoryTotal"), 0.8f);
    EXPECT_FLOAT_EQ(across("HistoryLine2", "Odds"), 0.8f) << "a thief's odds as long as they would be in money";
    EXPECT_FLOAT_EQ(across("HistoryLine0", "Odds"), 1);
    std::vector<float> values;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (node.name == "Value") values.push_back(node.scale.x);
        for (const std::unique_ptr<Node>& child : node.ChildList()) walk(*child);
    };
    walk(*Scenes::FindNode("HistoryDetail", true));
    EXPECT_THAT(values, testing::UnorderedElementsAre(testing::FloatEq(0.5f / 0.7f), 1.f));
}

// A spin with two respin screens: its three boards lie side by side under their labels, beside the one table, which
// stays as a drag takes the boards along; let go, the view lands on the nearest board.
TEST_F(GalleryCaper2HistoryWindow, TheBoardsMoveUnderTheirLabelsBesideTheTable) {
    UserGameAccountData& record = Records(GameKind::GalleryCaper2, 1).front();
    record.TotalBet = 25;
    record.Result = fmt::format("{};;7_55_5_2,;", fmt::join(std::vector<std::string>(75, "5"), ","));
    record.PlayInfo = "0.5;50";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    ExpectTheBoardsMoveUnderTheirTitlesBesideAStillTable({"(R-0)", "(R-1)", "(R-2)"}, 400, 0.5f);
}

// A free spin's row writes its place under its picture, which rises to make room; a paid spin's picture stays.
TEST_F(GalleryCaper2HistoryWindow, AFreeSpinsRowWritesItsPlaceUnderItsRaisedPicture) {
    const std::string board = fmt::format("{}", fmt::join(std::vector<std::string>(25, "5"), ","));
    const std::string credits = fmt::format("{}", fmt::join(std::vector<std::string>(25, "0"), ","));
    std::vector<UserGameAccountData>& records = Records(GameKind::GalleryCaper2, 2);
    records[0].Result = fmt::format("{};{};;", board, credits);
    records[1].Result = fmt::format("{};{};;1_3_8", board, credits);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node& free = *Scenes::FindNode("HistoryRow0");
    const Node& paid = *Scenes::FindNode("HistoryRow1");
    const Node* note = free.FindDescendant("Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Get<Text>().GetText(), "(3-8)");
    EXPECT_LT(note->position.y, 0) << "under the picture";
    EXPECT_FLOAT_EQ(free.FindDescendant("Thumbnail")->position.y, 10);
    EXPECT_FLOAT_EQ(free.FindDescendant("Thumbnail")->position.x, 0);
    EXPECT_EQ(paid.FindDescendant("Note"), nullptr);
    EXPECT_FLOAT_EQ(paid.FindDescendant("Thumbnail")->position.y, 0);
    EXPECT_FLOAT_EQ(paid.FindDescendant("Thumbnail")->size.y, free.FindDescendant("Thumbnail")->size.y);
}

// The marks go by the ends of the scroll: the one under the list however little it scrolls, the one over it only over
// more than three rows.
TEST_F(GalleryCaper2HistoryWindow, TheMarksGoByTheEndsOfTheScroll) {
    ExpectAShortListShowsItsMarkAtTheBottom(GameKind::GalleryCaper2);
    Tap("HistoryCloseButton");
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::GalleryCaper2);
}

TEST_F(GalleryCaper2HistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::GalleryCaper2);
}

TEST_F(GalleryCaper2HistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::GalleryCaper2);
}

// Opening and closing put the period and the page size back; dates picked under today's period stay as they were
// picked, and go back to today with a period that does.
TEST_F(GalleryCaper2HistoryWindow, ClosingKeepsDatesPickedUnderTodaysPeriod) {
    OpenTheRecords();
    const DateTime picked = Time::Date().AddDays(-3);
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(AskedStart(), picked.Format("yyyy/MM/dd"));
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(AskedStart(), Time::Date().Format("yyyy/MM/dd"));
}

// A reply without records leaves the page at 0 of the pages the server counts, and the next page asks for page 1.
TEST_F(GalleryCaper2HistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::GalleryCaper2);
}

// The page size that counts for a turn is that of the last page drawn, not of a page whose only record was held back.
TEST_F(GalleryCaper2HistoryWindow, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::GalleryCaper2);
}

}  // namespace
}  // namespace gh::gallery_caper2
