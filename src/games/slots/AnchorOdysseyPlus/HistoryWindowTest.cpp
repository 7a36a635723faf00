// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"
#include "core/text/LocalizationManager.h"
#include "engine/widgets/ScrollView.h"
#include "games/slots/AnchorOdysseyPlus/History.h"

namespace gh {
namespace {

class AnchorOdysseyPlusRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
};

TEST_F(AnchorOdysseyPlusRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::AnchorOdysseyPlus);
}

TEST_F(AnchorOdysseyPlusRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::AnchorOdysseyPlus);
}

TEST_F(AnchorOdysseyPlusRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::AnchorOdysseyPlus);
}

// A watch game is no round in play, but its record is held back until it is over.
TEST_F(AnchorOdysseyPlusRecords, AWatchGameHoldsBackItsRecord) {
    Records(GameKind::AnchorOdysseyPlus, 3);
    OpenTheRecords();
    for (const bool watchGame : {true, false}) {
        SCOPED_TRACE(watchGame ? "in the watch game" : "after it");
        anchor_odyssey_plus::HistorySpoiler() = watchGame;
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), watchGame ? 2 : 3);
        EXPECT_EQ(TextOf("HistoryRow0/serial"), watchGame ? "2" : "1");
    }
}

TEST_F(AnchorOdysseyPlusRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::AnchorOdysseyPlus);
}

// Rows stand 125 apart, the pages turn at the size last drawn, and after a period without rounds the next page asks
// for page 1.
TEST_F(AnchorOdysseyPlusRecords, RowsStandApartAndThePagesTurnAtTheDrawnSize) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::AnchorOdysseyPlus, 125);
}

TEST_F(AnchorOdysseyPlusRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::AnchorOdysseyPlus);
}

// A page that the round in play leaves without a row was not drawn: a page size chosen while it was asked for makes the
// next turn a new search, which starts the pages again.
TEST_F(AnchorOdysseyPlusRecords, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::AnchorOdysseyPlus);
}

// The mark over the list shows at its top over more than three rows, the one under it at its bottom; each stays till
// the list stands between its ends. Every amount, a win too, is in the same colour.
TEST_F(AnchorOdysseyPlusRecords, TheMarksShowAtTheEndReachedAndWinsAreWrittenAsTheOtherAmounts) {
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    std::vector<UserGameAccountData>& records = Records(GameKind::AnchorOdysseyPlus, 3);
    records[0].TotalWin = 5;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_FALSE(shown("MoreAbove")) << "three rows";
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/bet")->color);

    Records(GameKind::AnchorOdysseyPlus, 30);
    Tap("HistorySearchButton");
    Wait(0.2);
    struct Place {
        float at;
        bool above, below;
        const char* why;
    };
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    for (const Place& place : {Place{1, true, false, "the top"}, Place{0, true, true, "the bottom; the top's stays"},
                               Place{0.5f, false, false, "between the ends"}, Place{0, false, true, "the bottom"}}) {
        list.SetVerticalPosition(place.at);
        Wait(0.1);
        EXPECT_EQ(shown("MoreAbove"), place.above) << place.why;
        EXPECT_EQ(shown("MoreBelow"), place.below) << place.why;
    }
}

// The detail writes no serial number or time: the list's row gives them.
TEST_F(AnchorOdysseyPlusRecords, TheDetailNamesNoRecord) {
    Records(GameKind::AnchorOdysseyPlus, 1);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_NE(Sight::Find("HistoryDetail"), nullptr);
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// A watch game's board stands 10 higher in its row than a plain round's, which sits in the middle, at the same size,
// and "Bonus Game" is written over it in every language.
TEST_F(AnchorOdysseyPlusRecords, AWatchGamesBoardStandsHigherInItsRowUnderItsCaption) {
    Localization().currentLanguage = TargetLanguage::Chinese_Simple;
    std::optional<Vec2> plainSize;
    constexpr std::string_view kCells = "12,2,3,12,5,6,12,8,9,10,11,1,2,3,4";
    const std::string grid =
        "1,1,2,1,5,0,0,0,0,0,1,5,1,0,0,0,0,0,0,0_20,50,10,10,1000,0,0,0,0,0,5,1000,10,0,0,0,0,0,0,0";
    struct Case {
        std::string result;
        float y;
        const char* what;
    };
    for (const Case& row : {Case{fmt::format("{};;2_1_20_1_50_2_0;", kCells), 0, "a plain round"},
                            Case{fmt::format("{};;4_503.45_{}_95;", kCells, grid), 10, "a watch game"},
                            Case{fmt::format("{};;4_503.45_{}_95;1", kCells, grid), 10, "a bought one"}}) {
        SCOPED_TRACE(row.what);
        Records(GameKind::AnchorOdysseyPlus, 1).front().Result = row.result;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        const Node& board = *Scenes::FindNode("HistoryRow0/result/Thumbnail");
        EXPECT_FLOAT_EQ(board.position.y, row.y);
        const Node& drawn = *Scenes::FindNode("HistoryRow0/result/Thumbnail/Board");
        if (!plainSize) plainSize = drawn.size;
        EXPECT_FLOAT_EQ(drawn.size.x, plainSize->x) << "as large as a plain round's";
        EXPECT_FLOAT_EQ(drawn.size.y, plainSize->y) << "as large as a plain round's";
        const Node* caption = Scenes::FindNode("HistoryRow0/result/Note");
        if (row.y == 0) {
            EXPECT_EQ(caption, nullptr);
        } else {
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->Get<Text>().GetText(), "Bonus Game");
            EXPECT_GE(caption->position.y - caption->size.y / 2, board.position.y + board.size.y / 2)
                << "over the board";
        }
        Tap("HistoryCloseButton");
    }
}

// Closed while a query is out, the window frees the search; the query's five seconds stop with it and run on when
// it opens again.
class AnchorOdysseyPlusRecordsFromTheStart : public HistoryWindowTest {};

TEST_F(AnchorOdysseyPlusRecordsFromTheStart, AQueryOutAsTheWindowClosesRunsOutWhenItOpensAgain) {
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::AnchorOdysseyPlus, true);
}

}  // namespace
}  // namespace gh
