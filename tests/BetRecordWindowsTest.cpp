// The bet-record windows of the line and ways slots whose windows wait out a query's five seconds, as their players
// open them: the round in play, a busy server, closing while a query is out, the page size and the list's rows.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct Window {
    GameKind game;
    bool busyThroughClosing;  // else closing frees the search, and the query's clock runs on once it opens again
    bool pageTextAtOnce = false;
    float rowHeight = 125;  // 0: the screen's own
    // The marks wait for a former list, and a turn back to a page counts as one: the first search's first page shows
    // them once it has been turned on and back. Below the rows the record of the round in play leaves this room.
    bool marksAfterTurningBack = false;
    float heldBackRoom = 0;
    // The marks show in the first search's list already.
    bool marksFromTheFirstList = false;
    // The marks go by the ends of the scroll alone, the one over the list only with more than three rows; the wins
    // are written as the other amounts, unless `goldWins`.
    bool lineSlot = false;
    bool goldWins = false;
    // A button beside the search puts the period and the page size back, and the dates only with the period.
    bool resetButton = false;
};

// The records window shared by the line slots that count the former list and leave 55 under it for the round in play.
constexpr Window LineSlot(GameKind game, bool busyThroughClosing = true) {
    return {game, busyThroughClosing, false, 125, busyThroughClosing, 55, !busyThroughClosing, true};
}

constexpr Window kWindows[] = {
    {GameKind::ProsPerOak, false, false, 120, true, 42, false, true, true, true},
    {GameKind::GroovyGibbom, false, false, 0},
    {GameKind::BlazeWhirl, false, true, 125, true, 55},
    {GameKind::LeYunDaHao3, true, false, 125, true, 55, false, true, true, true},
    {GameKind::Wingdancer, true, false, 125, true, 5},
    LineSlot(GameKind::SunnyShore),
    LineSlot(GameKind::NovaLounge),
    LineSlot(GameKind::TimberFiesta),
    LineSlot(GameKind::SunWyrm),
    LineSlot(GameKind::FrontierGulchMultiPath),
    LineSlot(GameKind::SunnyShoreFiesta, false),
    {GameKind::GalleryCaper2, true},
};

using BetRecordWindow = GameRecordWindowTest<Window>;

TEST_P(BetRecordWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
}

TEST_P(BetRecordWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

TEST_P(BetRecordWindow, OpeningAndClosingStartAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GetParam().game);
}

TEST_P(BetRecordWindow, TheResetButtonPutsTheFiltersBackAsTheGameHasIt) {
    if (!GetParam().resetButton) GTEST_SKIP() << "its reset button, if any, is tried with its kind";
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryResetButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->DataUnitNum, 50);
}

// A page size chosen while a query is out is the one its reply is drawn at, and the pages then turn at it.
TEST_P(BetRecordWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game);
}

// The rows stand as far apart as the game has them, and a page turn writes its number when the game does. The marks
// at the ends of the list show only in a search that follows a reply with records: the mark over the list while its
// first row is in view, the one under it once the last is, and each stays as the list is scrolled to the other end.
TEST_P(BetRecordWindow, RowsPagesAndMarksStandAsTheGameHasThem) {
    Records(GetParam().game, 120);
    OpenTheRecords();
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    const auto scroll = [this](float position) {
        Scenes::FindNode("HistoryList")->Get<ScrollView>().SetVerticalPosition(position);
        Wait(0.1);
    };
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_EQ(shown("MoreAbove"), GetParam().marksFromTheFirstList) << "the first search";
    scroll(0);
    EXPECT_EQ(shown("MoreBelow"), GetParam().marksFromTheFirstList) << "the first search";

    Tap("HistorySearchButton");
    Wait(0.2);
    if (GetParam().rowHeight > 0) {
        EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y,
                        GetParam().rowHeight);
    }
    EXPECT_TRUE(shown("MoreAbove"));
    EXPECT_FALSE(shown("MoreBelow"));
    scroll(0);
    EXPECT_TRUE(shown("MoreBelow"));
    EXPECT_TRUE(shown("MoreAbove")) << "it stays";
    scroll(0.5);
    EXPECT_FALSE(shown("MoreAbove"));
    EXPECT_FALSE(shown("MoreBelow"));

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(TextOf("HistoryPageText"), GetParam().pageTextAtOnce ? "2/3" : "1/3");
}

TEST_P(BetRecordWindow, AFirstListShowsItsMarksOnceAPageHasBeenTurnedBack) {
    if (!GetParam().marksAfterTurningBack) GTEST_SKIP();
    Records(GetParam().game, 120);
    OpenTheRecords();
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryNextButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "2/3");
    EXPECT_FALSE(shown("MoreAbove")) << "still the first search's";
    Tap("HistoryPreviousButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_TRUE(shown("MoreAbove"));

    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y,
                    49 * GetParam().rowHeight + GetParam().heldBackRoom);
}

// The record held back for the round in play leaves what is left of its row under the list; with three rows and that
// room, the list scrolls a little: at its bottom the mark under it shows, and at its top none, for three rows are few.
TEST_P(BetRecordWindow, TheRecordHeldBackLeavesItsRoomAndAShortListItsMarkAtTheBottom) {
    if (!GetParam().lineSlot) GTEST_SKIP();
    ExpectAShortListShowsItsMarkAtTheBottom(GetParam().game, GetParam().rowHeight, GetParam().heldBackRoom);
}

// A page whose only record the round in play holds back draws nothing, and leaves the page size of the page drawn
// before: a page size chosen while it was asked for makes the next page turn a new search from page 1.
TEST_P(BetRecordWindow, APageHeldBackWholeKeepsThePageSizeOfThePageBefore) {
    if (!GetParam().lineSlot) GTEST_SKIP();
    Records(GetParam().game, 51);
    const auto asked = [this] { return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata; };
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    Tap("HistoryPageSize");
    Tap("Option1");
    UserInterfaceInfo().IsPlaying = true;
    const UserAccountData second = asked();
    SocketController::GetUserAccount(MainUser().UniquelID, second.StartTime, second.EndTime, 2, second.DataUnitNum);
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Rows(), 0);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryPreviousButton");
    Wait(0.2);
    EXPECT_EQ(asked().CurrentPage, 1);
    EXPECT_EQ(asked().DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0") << "a new search";
}

// A period without rounds is page 0 of the one page the server counts: the next-page arrow asks for page 1 again, as a
// new search while no page has been drawn at the page size, and the previous-page arrow does nothing.
TEST_P(BetRecordWindow, TheNextPageOfAnEmptyListAsksForThePageAgain) {
    if (!GetParam().lineSlot) GTEST_SKIP();
    std::vector<UserGameAccountData>& records = Records(GetParam().game, 60);
    const std::vector<UserGameAccountData> kept = std::exchange(records, {});
    const auto queries = [this] { return Server().Requests(OperationCode::GetUserAccountData); };
    const auto tap = [this](const std::string& button) {
        Tap(button);
        Wait(0.2);
    };
    OpenTheRecords();
    tap("HistorySearchButton");
    ASSERT_EQ(TextOf("HistoryPageText"), "0/0");
    const std::size_t asked = queries().size();
    tap("HistoryPreviousButton");
    EXPECT_EQ(queries().size(), asked);
    tap("HistoryNextButton");
    ASSERT_EQ(queries().size(), asked + 1);
    EXPECT_EQ(queries().back().useraccountdata->CurrentPage, 1);

    records = kept;
    tap("HistoryNextButton");
    EXPECT_EQ(queries().size(), asked + 2);
    EXPECT_EQ(Rows(), 50);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    records.clear();
    tap("HistoryNextButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2") << "a page without records leaves the text";
    records = kept;
    tap("HistoryNextButton");
    EXPECT_EQ(queries().back().useraccountdata->CurrentPage, 1) << "page 0 of the count the empty page gave";
    EXPECT_EQ(Rows(), 50);
}

// The former list that lets the marks show is the last reply the room stored, drawn or not.
TEST_P(BetRecordWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    if (!GetParam().lineSlot || !GetParam().marksAfterTurningBack) GTEST_SKIP() << "its marks go by its own count";
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam().game);
}

// A round that won has its win written as the other amounts.
TEST_P(BetRecordWindow, AWinIsWrittenAsTheOtherAmounts) {
    if (!GetParam().lineSlot || GetParam().goldWins) GTEST_SKIP();
    Records(GetParam().game, 1).front().TotalWin = 12;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

INSTANTIATE_TEST_SUITE_P(Games, BetRecordWindow, testing::ValuesIn(BetRecordWindow::Built(kWindows)),
                         BetRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BetRecordWindow);

class BetRecordWindowClosing : public HistoryWindowTest, public testing::WithParamInterface<Window> {};

// Closed while a query is out, the window either stays busy for the rest of its five seconds, or frees the search at
// once; then the clock, stopped while the window was closed, runs on, and the busy tip comes when it is out.
TEST_P(BetRecordWindowClosing, AQueryOutAsTheWindowClosesIsWaitedOutAsTheGameDoes) {
    const std::string game(EnumName(GetParam().game));
    if (GetParam().busyThroughClosing) return ExpectAQueryOutAsTheWindowClosesKeepsItBusy(game);
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GetParam().game, true);
}

INSTANTIATE_TEST_SUITE_P(Games, BetRecordWindowClosing, testing::ValuesIn(BetRecordWindow::Built(kWindows)),
                         BetRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BetRecordWindowClosing);

}  // namespace
}  // namespace gh
