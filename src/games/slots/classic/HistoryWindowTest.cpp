// The records window of the three-by-three slots, as their player opens it.
#include "tests/support/HistoryWindowTest.h"
#include "core/ui/DatePicker.h"
#include "engine/widgets/ScrollView.h"

namespace gh::classic {
namespace {

struct Window {
    GameKind game;
    bool pageTextAtOnce;
    bool resetsFilters;
    bool tellsBusy = true;
    float rowHeight = 125;
    bool marksWaitForAFormerList = false;  // the first search after coming into the game shows none
    float heldBackDrop = 70;               // what the list gives up of a held-back record's row
    bool turnsFromAnEmptyPage = false;     // a reply without records leaves the next-page arrow asking for page 1
    bool resetButton = false;              // beside the search, for the period and the page size
    bool firstOpeningListsRoundInPlay = false;
    bool detailNamesNoRecord = true;        // the list's row alone gives the serial number and time
    bool formerListIsTheLastReply = false;  // a reply that came while the window was closed counts as the former list
};

class ClassicRecords : public HistoryWindowTest, public testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        if (!Server().Describe(GetParam().game)) GTEST_SKIP() << EnumName(GetParam().game) << " is not built";
        SignIn();
        Enter(EnumName(GetParam().game));
    }
};

// Some write the new page's number as the page is turned, the others once its records have come.
TEST_P(ClassicRecords, APageTurnWritesItsNumberAsTheGameDoes) {
    Records(GetParam().game, 120);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), GetParam().pageTextAtOnce ? "2/3" : "1/3");
    Wait(5);
    Tap(Vec2{0, 0});
    Tap("HistoryPreviousButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
}

// The rows stand as far apart as the game has them; the mark over the list shows once its first row is in view, and
// the one under it once the last is, each till the list is scrolled between its ends. Some show none in the first
// list of all.
TEST_P(ClassicRecords, RowsStandApartAndTheMarksShowAtTheEndReached) {
    Records(GetParam().game, 30);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y,
                    GetParam().rowHeight);
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    if (GetParam().marksWaitForAFormerList) {
        EXPECT_FALSE(shown("MoreAbove")) << "the first list";
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    EXPECT_TRUE(shown("MoreAbove"));
    EXPECT_FALSE(shown("MoreBelow"));
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_TRUE(shown("MoreAbove")) << "the mark of the top stays till the list is between its ends";
    EXPECT_TRUE(shown("MoreBelow"));
    list.SetVerticalPosition(0.5f);
    Wait(0.1);
    EXPECT_FALSE(shown("MoreAbove"));
    EXPECT_FALSE(shown("MoreBelow"));
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_FALSE(shown("MoreAbove"));
    EXPECT_TRUE(shown("MoreBelow"));
}

// The close button empties the list; some also put the period and the page size back to their first choices.
TEST_P(ClassicRecords, ClosingEmptiesTheListAndResetsTheFiltersAsTheGameDoes) {
    Records(GetParam().game, 60);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryPageSize");
    Tap("Option0");
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), GetParam().resetsFilters ? 0 : 2);
    EXPECT_EQ(TextOf("HistoryStartDate"), Time::Date().AddDays(GetParam().resetsFilters ? 0 : -7).Format("yyyy/MM/dd"));
}

// A page size chosen while a query is out is the one its reply is drawn at, and the pages then turn at it.
TEST_P(ClassicRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    Records(GetParam().game, 120);
    OpenTheRecords();
    Tap("HistoryPageSize");
    Tap("Option1");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    const UserAccountData asked = AskedQuery();
    ASSERT_EQ(asked.DataUnitNum, 100);
    Tap("HistoryPageSize");
    Tap("Option0");
    SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 1, 100);
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->CurrentPage, 2)
        << "the page turns, and does not start again";
}

// The list gives up 70 of the held-back row's height, and keeps the rest under its rows.
TEST_P(ClassicRecords, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistoryPreviousButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y,
                    50 * GetParam().rowHeight - GetParam().heldBackDrop);
    UserInterfaceInfo().IsPlaying = false;
}

TEST_P(ClassicRecords, TheNextPageAsksForTheFirstAfterAReplyWithoutRecordsAsTheGameDoes) {
    if (!GetParam().turnsFromAnEmptyPage) GTEST_SKIP() << "the arrows wait for a drawn page";
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().game);
}

TEST_P(ClassicRecords, TheResetButtonPutsThePeriodAndThePageSizeBackAsTheGameHasIt) {
    OpenTheRecords();
    if (!GetParam().resetButton) {
        EXPECT_EQ(Sight::Find("HistoryResetButton"), nullptr);
        return;
    }
    Tap("HistoryPeriod");
    Tap("Option4");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryResetButton");
    const UserAccountData asked = AskedQuery();
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);
}

// The reset button puts the drop-downs back; the dates follow only a period that goes back to today.
TEST_P(ClassicRecords, TheResetButtonKeepsDatesPickedUnderTodaysPeriod) {
    if (!GetParam().resetButton) GTEST_SKIP() << "no reset button";
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(Time::Date().AddDays(-3));
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(AskedStart(), Time::Date().Format("yyyy/MM/dd")) << "opening puts the dates back";
}

// Closing puts the period and the page size back where the game does; dates picked under today's period stay as they
// were picked. The games with a reset button put them back as the window opens (above).
TEST_P(ClassicRecords, ClosingKeepsDatesPickedUnderTodaysPeriod) {
    if (GetParam().resetButton) GTEST_SKIP() << "opening puts the dates back";
    OpenTheRecords();
    const DateTime picked = Time::Date().AddDays(-3);
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(AskedStart(), picked.Format("yyyy/MM/dd"));
}

// Closed while a query is out, the window frees the search; the query's five seconds stand still while it is closed
// and run on once it is open again, and then the busy tip comes.
TEST_P(ClassicRecords, AQuerysClockStandsStillWhileTheWindowIsClosed) {
    if (GetParam().game == GameKind::Wingdancer) GTEST_SKIP() << "its search stays busy through a closing";
    Records(GetParam().game, 3);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(2);
    Tap("HistoryCloseButton");
    EXPECT_FALSE(HistoryPage::Get().SearchType) << "closing frees the search";
    Wait(4);
    OpenTheRecords();
    Wait(2.5);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(0.7);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
}

// A turn compares the page size with that of the last page drawn, not of a page whose only record was held back.
TEST_P(ClassicRecords, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GetParam().game);
}

TEST_P(ClassicRecords, TheDetailNamesItsRecordAsTheGameDoes) {
    Records(GetParam().game, 1);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle").empty(), GetParam().detailNamesNoRecord);
}

// Opened for the first time during a round, the window lists that round's record till the round is over, where the
// game has it so.
TEST_P(ClassicRecords, TheFirstOpeningDuringARoundListsItsRecordAsTheGameDoes) {
    Records(GetParam().game, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), GetParam().firstOpeningListsRoundInPlay ? 3 : 2);
    UserInterfaceInfo().IsPlaying = false;
    Wait(0.1);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

TEST_P(ClassicRecords, AReplyThatCameWhileClosedCountsAsTheFormerListAsTheGameHasIt) {
    if (!GetParam().formerListIsTheLastReply) GTEST_SKIP() << "the former list is the last drawn";
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam().game);
}

TEST_P(ClassicRecords, ABusyReplyEndsTheWaitOnlyWhenTheQuerysTimeIsOut) {
    if (!GetParam().tellsBusy) GTEST_SKIP() << "the game takes a busy reply for no reply";
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

// Nova97 lists no row for the round that opens a free game, and leaves that row's height empty under the others.
TEST_F(HistoryWindowTest, Nova97sOpeningOfAFreeGameLeavesItsRowsRoom) {
    if (!Server().Describe(GameKind::Nova97)) GTEST_SKIP() << "Nova97 is not built";
    SignIn();
    Enter("Nova97");
    std::vector<UserGameAccountData>& records = Records(GameKind::Nova97, 30);
    for (const int opening : {3, 7}) records[opening].Result = "1,1,1,1,1,1,1,1,1;;;;10_0_8";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 28);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y, 30 * 125);
}

// A free round's row writes its counts beside its board, which keeps the middle of its cell across: Nova97's rises 10
// over them, Tumblewick's stays. Nova97's detail writes the multiplier and shows its picture.
TEST_F(HistoryWindowTest, AFreeRoundsBoardKeepsItsPlaceBesideItsCounts) {
    struct Case {
        GameKind game;
        std::string result;
        std::string note;
        float rise;
        std::string multiplierPicture;  // in the detail; empty for none
    };
    const Case cases[] = {
        {GameKind::Nova97, "1,1,1,1,1,1,1,1,1;;;;10_3_8", "8-3", 10, "Symbol110"},
        {GameKind::Nova97, "1,1,1,1,1,1,1,1,1;;;;7_3_8", "8-3", 10, ""},
        {GameKind::Tumblewick3, "1,1,1,1,1,1,1,1,1;;;;8_3", "8-3", 0, ""},
    };
    SignIn();
    for (const Case& test : cases) {
        if (!Server().Describe(test.game)) continue;
        SCOPED_TRACE(test.result);
        Enter(EnumName(test.game));
        std::vector<UserGameAccountData>& records = Records(test.game, 2);
        records[0].Result = "1,1,1,1,1,1,1,1,1;;;;";
        records[1].Result = test.result;  // the newer, on top
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        const Node& free = *Scenes::FindNode("HistoryRow0");
        const Node& paid = *Scenes::FindNode("HistoryRow1");
        const Node* note = free.FindDescendant("Note");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Get<Text>().GetText(), test.note);
        EXPECT_FLOAT_EQ(free.FindDescendant("Thumbnail")->position.x, 0);
        EXPECT_FLOAT_EQ(free.FindDescendant("Thumbnail")->position.y, test.rise);
        EXPECT_EQ(free.FindDescendant("Thumbnail")->size, paid.FindDescendant("Thumbnail")->size);
        Tap("HistoryRow0");
        Wait(0.2);
        const Node* picture = Scenes::FindNode("HistoryDetail")->FindDescendant("MarkPicture");
        EXPECT_EQ(picture != nullptr, !test.multiplierPicture.empty());
        if (picture) EXPECT_EQ(picture->Get<Image>().sprite, FindSprite(test.multiplierPicture));
        Leave();
    }
}

// With the round in play, Nova97 passes over an opening of a free game before the round could hold it back: the rest
// of the page is listed under that row's whole height, and the page alone still writes its number.
TEST_F(HistoryWindowTest, Nova97PassesOverAnOpeningOfAFreeGameBeforeTheRoundInPlay) {
    if (!Server().Describe(GameKind::Nova97)) GTEST_SKIP() << "Nova97 is not built";
    constexpr const char* kOpening = "1,1,1,1,1,1,1,1,1;;;;10_0_8";
    SignIn();
    Enter("Nova97");
    Records(GameKind::Nova97, 30).back().Result = kOpening;
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 29);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y, 30 * 125);
    Records(GameKind::Nova97, 1).back().Result = kOpening;
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    UserInterfaceInfo().IsPlaying = false;
}

// The mark under the list shows at its end however little it scrolls; the one over it, at its top, only over more than
// three rows.
TEST_P(ClassicRecords, TheMarksGoByTheEndsAndTheMarkOverTheListWantsMoreThanThreeRows) {
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    OpenTheRecords();
    for (const int rows : {3, 3, 4}) {
        Records(GetParam().game, rows);
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), rows);
        EXPECT_EQ(shown("MoreAbove"), rows > 3) << rows << " rows";
    }
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    if (list.content->size.y > list.GetNode().size.y) {
        list.SetVerticalPosition(0);
        Wait(0.1);
        EXPECT_TRUE(shown("MoreBelow"));
    }
}

// In GroovyGibbon's list, whose rows all fit, the mark over it shows at its top once it holds more than three rows.
TEST_F(HistoryWindowTest, GroovyGibbonsMarkOverTheListWantsMoreThanThreeRows) {
    if (!Server().Describe(GameKind::GroovyGibbom)) GTEST_SKIP() << "GroovyGibbon is not built";
    SignIn();
    Enter("GroovyGibbom");
    OpenTheRecords();
    for (const int rows : {3, 3, 4}) {
        Records(GameKind::GroovyGibbom, rows);
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), rows);
    }
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr) << "four rows";
    Records(GameKind::GroovyGibbom, 3);
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "three rows";
}

// The detail of Mighty8 and Tumblewick allows 112 for every entry of the record's lines and awards as "," cuts them,
// an empty field none, whatever rows it draws; TrioSerpents' rows are as high, and a line with dragons raises its
// picture 12 over them.
TEST_F(HistoryWindowTest, TheDetailsRowsAndTheRoomTheirTablesAllowFor) {
    struct Case {
        GameKind game;
        std::string result;
        float tableLength;  // 0: the rows alone
    };
    const Case cases[] = {
        // A line and its total, on a table that allows for six entries.
        {GameKind::Mighty8, "1,1,1,2,2,2,3,3,3;1_0_5_2,,,,,;", 6 * 112},
        {GameKind::Mighty8, "1,1,1,2,2,2,3,3,3;1_0_5_2,,;14_0_8,,", 6 * 112},
        {GameKind::Tumblewick3, "1,1,1,2,2,2,3,3,3;1_0_5_2,,,,,;;;", 6 * 112},
        {GameKind::TrioSerpents, "7,1,1,2,2,2,3,3,3;1_7_10_20_7,2_3_10_20;0;0_0", 0},
    };
    SignIn();
    for (const Case& test : cases) {
        if (!Server().Describe(test.game)) continue;
        SCOPED_TRACE(test.result);
        Enter(EnumName(test.game));
        Records(test.game, 1).front().Result = test.result;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
        Wait(0.2);
        const Node* detail = Scenes::FindNode("HistoryDetail");
        ASSERT_NE(detail, nullptr);
        const Node* first = detail->FindDescendant("HistoryLine0", false);
        ASSERT_NE(first, nullptr);
        EXPECT_FLOAT_EQ(first->size.y, 112);
        const Node& content = *detail->FindDescendant("HistoryLines", false)->Get<ScrollView>().content;
        if (test.tableLength > 0) {
            EXPECT_FLOAT_EQ(content.size.y, test.tableLength);
        } else {
            // The dragon's line, then the line without one.
            const Node* withDragon = first->FindChild("PayLine1");
            const Node* without = detail->FindDescendant("HistoryLine1", false)->FindChild("PayLine2");
            ASSERT_TRUE(withDragon != nullptr && without != nullptr);
            EXPECT_FLOAT_EQ(withDragon->position.y, 12);
            EXPECT_FLOAT_EQ(without->position.y, 0);
            const Node* marker = first->FindChild("Symbol7");
            ASSERT_NE(marker, nullptr);
            EXPECT_LT(marker->position.y, 0) << "under the picture";
        }
        Leave();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, ClassicRecords,
    testing::Values(Window{GameKind::Nova97, true, true, true, 125, true, 70, true, false, true, true, true},
                    Window{GameKind::Mighty8, false, false, true, 125, false, 70, true, false, true},
                    Window{GameKind::TrioSerpents, false, true, false, 112, false, 70, true, false, true},
                    Window{GameKind::Tumblewick3, true, true, true, 125, true, 70, true, false, true, true, true},
                    Window{GameKind::BlazeWhirl, true, true, true, 125, true, 70, true, true, true, true},
                    Window{GameKind::Wingdancer, false, true, true, 125, true, 120, true, true, true, true},
                    // Its rows keep the screen's own height, and a held-back one all of it.
                    Window{GameKind::GroovyGibbom, false, true, true, 100, true, 100, true, true, true, true}),
    [](const auto& info) { return EnumName(info.param.game); });

}  // namespace
}  // namespace gh::classic
