// The bet-record windows of the line slots whose five seconds are waited out and whose close button starts the list
// again: the round in play, a busy server, closing while a query is out, the page size, the rows' height, and the
// lists that show no marks and no golden wins, and a reset button.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/ui/DatePicker.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

enum class Closing {
    KeepsBusy,  // a query out as the window closes keeps the search busy until its time is out
    RunsOn,     // closing frees the search, and the query's clock runs on once the window opens again
    Forgets,    // closing frees the search and ends the wait
};

struct Window {
    GameKind game;
    Closing closing;
    float heldBackRoom;         // left below the rows by the record of the round in play
    bool filtersReset = false;  // each opening and closing puts the period and the page size back
    float rowHeight = 125;
    bool plain = false;        // no marks over and under the list, and a round's win written as the other amounts
    bool resetButton = false;  // a button puts the period and the page size back to their first choices
    // The reset puts the dates back only as it moves the period: at its first choice already, picked dates stay.
    bool resetKeepsPickedDates = false;
    // The marks go by the ends of the scroll: the one under the list once its end is reached, however little the
    // list scrolls; the one over it at its top only over more than three rows.
    bool marksByTheEnds = false;
    // An end's mark stays as the list is scrolled to the other end; both go only between the ends.
    bool marksStay = false;
    // The window's first opening during a round lists that round's record till the round is over.
    bool firstOpeningListsRoundInPlay = false;
};

constexpr Window kWindows[] = {
    {GameKind::Sirrocco, Closing::RunsOn, 55, false, 125, false, true, true, true, true, true},
    {GameKind::AbyssHexer, Closing::KeepsBusy, 55, false, 125, false, true, true, true, true, true},
    {GameKind::MaltPavilion, Closing::KeepsBusy, 125, false, 125, false, true, true, false, false, true},
    {GameKind::PorpoiseLagoon, Closing::RunsOn, 5, false, 125, false, true, true, true, true, true},
    {GameKind::QuiverCub, Closing::RunsOn, 55, false, 125, false, false, false, true, true, true},
    {GameKind::GalleryCaper, Closing::RunsOn, 55, true, 125, false, false, false, true, true},
    {GameKind::RetroDarling, Closing::KeepsBusy, 125, false, 125, true, true, true, false, false, true},
    {GameKind::SkyFalcon, Closing::KeepsBusy, 125, false, 125, true, true, true, false, false, true},
    {GameKind::Strongroom, Closing::KeepsBusy, 120, false, 120, true, true, true, false, false, true},
    {GameKind::Wendimere, Closing::KeepsBusy, 125, false, 125, true, true, true, false, false, true},
    {GameKind::StoneSage, Closing::KeepsBusy, 55, false, 125, false, true, true, true, true, true},
    {GameKind::CrimsonMaiden, Closing::KeepsBusy, 55, false, 125, false, true, true, true, true, true},
    {GameKind::MoonlitSpecter, Closing::KeepsBusy, 55, false, 125, false, true, true, true, true, true},
    {GameKind::ShadowBlade, Closing::KeepsBusy, 55, true, 125, false, true, true},
    {GameKind::FrontierGulch3H, Closing::KeepsBusy, 55, true, 125, false, true, true},
    {GameKind::FrontierGulch3, Closing::KeepsBusy, 55, true, 125, false, true, true},
    {GameKind::RoadRush, Closing::RunsOn, 18, true, 88, false, true, true},
    {GameKind::VastAzure, Closing::RunsOn, 55, true},
    {GameKind::LotusLadRisen, Closing::RunsOn, 55, true},
    {GameKind::Stonegaze, Closing::KeepsBusy, 55, true, 125, false, false, false, true, true, true},
    {GameKind::MiserFrostHoard, Closing::KeepsBusy, 55, true, 125, false, false, false, true, true, true},
};

using LineSlotRecordWindow = GameRecordWindowTest<Window>;

// The list is as long as the reply's rows less what it takes off for the record held back.
TEST_P(LineSlotRecordWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Rows(), 49);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y,
                    49 * GetParam().rowHeight + GetParam().heldBackRoom);
}

// The four games of one line, StoneSage, the five older line slots and the two maiden slots go on from a page without
// records to the first page the server reported.
TEST_P(LineSlotRecordWindow, TheLineFourAndOlderGamesNextPageAsksAgainAfterAnEmptyPage) {
    const GameKind game = GetParam().game;
    constexpr GameKind kGoOn[] = {GameKind::RetroDarling, GameKind::SkyFalcon,      GameKind::Strongroom,
                                  GameKind::Wendimere,    GameKind::Sirrocco,       GameKind::AbyssHexer,
                                  GameKind::MaltPavilion, GameKind::PorpoiseLagoon, GameKind::QuiverCub,
                                  GameKind::StoneSage,    GameKind::CrimsonMaiden,  GameKind::MoonlitSpecter};
    if (std::ranges::find(kGoOn, game) == std::end(kGoOn)) GTEST_SKIP();
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(game);
}

TEST_P(LineSlotRecordWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

// In the four games of one line and the five older line slots, a busy reply's clock stops with the window and runs
// on once it is open again, whether the closing keeps the search busy or not: then the busy tip comes again.
TEST_P(LineSlotRecordWindow, ABusyReplysClockRunsOnThroughAClosing) {
    constexpr GameKind kRunsOn[] = {GameKind::RetroDarling, GameKind::SkyFalcon,      GameKind::Strongroom,
                                    GameKind::Wendimere,    GameKind::Sirrocco,       GameKind::AbyssHexer,
                                    GameKind::MaltPavilion, GameKind::PorpoiseLagoon, GameKind::QuiverCub};
    if (std::ranges::find(kRunsOn, GetParam().game) == std::end(kRunsOn)) GTEST_SKIP();
    ExpectABusyReplysClockRunsOnThroughAClosing(GetParam().game);
}

// The close button empties the list and puts the pages back to 0/0; the filters stay, unless the game puts them back.
TEST_P(LineSlotRecordWindow, TheCloseButtonStartsTheListAgain) {
    if (GetParam().filtersReset) return ExpectClosingStartsAgainFromToday(GetParam().game);
    Records(GetParam().game, 60);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
}

// A page size chosen while a query is out is the one its reply is drawn at, and the pages then turn at it; the rows
// stand the game's row height apart.
TEST_P(LineSlotRecordWindow, AReplyIsDrawnAtThePageSizeChosenAsItComesInTheGamesRows) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, GetParam().rowHeight);
}

// Neither the first list nor one after a former list shows a mark, at the top or scrolled down; a win is as white as
// the bet beside it.
TEST_P(LineSlotRecordWindow, APlainListHasNoMarksAndNoGoldenWins) {
    if (!GetParam().plain) GTEST_SKIP() << "the game marks its list and gilds its wins";
    for (UserGameAccountData& record : Records(GetParam().game, 60)) {
        record.TotalBet = 1;
        record.TotalWin = 20;
    }
    OpenTheRecords();
    for (int search = 0; search < 2; ++search) {
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Rows(), 50);
        for (const float position : {1.f, 0.5f, 0.f}) {
            Scenes::FindNode("HistoryList")->Get<ScrollView>().SetVerticalPosition(position);
            Wait(0.1);
            EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "search " << search << " at " << position;
            EXPECT_EQ(Sight::Find("MoreBelow"), nullptr) << "search " << search << " at " << position;
        }
    }
    Scenes::FindNode("HistoryList")->Get<ScrollView>().SetVerticalPosition(1);
    Wait(0.1);
    EXPECT_EQ(WaitFor("HistoryRow0/win").color, WaitFor("HistoryRow0/bet").color);
}

// The reset button puts the period and the page size back to their first choices: the next search asks for today
// and 50 records.
TEST_P(LineSlotRecordWindow, TheResetButtonPutsThePeriodAndThePageSizeBack) {
    if (!GetParam().resetButton) GTEST_SKIP() << "the game has no reset button";
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option4");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryResetButton");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
    const UserAccountData asked = AskedQuery();
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.EndTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);

    // With the period at its first choice, dates picked by hand.
    const DateTime picked = Time::Date().AddDays(-3);
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
    Tap("HistoryResetButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    const std::string start = Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->StartTime;
    EXPECT_EQ(start, (GetParam().resetKeepsPickedDates ? picked : Time::Date()).Format("yyyy/MM/dd"));
}

// Three rows over the room that the held-back record leaves: the list scrolls a little, and its end shows the mark
// under it; at its top no mark shows over three rows.
TEST_P(LineSlotRecordWindow, TheMarksGoByTheEndsOfTheScroll) {
    if (!GetParam().marksByTheEnds) GTEST_SKIP() << "the marks go by the rows out of view";
    Records(GetParam().game, 4);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    for (int search = 0; search < 2; ++search) {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Rows(), 3);
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    const bool scrolls = list.content->size.y > list.GetNode().size.y + 1;
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("MoreBelow") != nullptr, scrolls) << "the end reached";
    list.SetVerticalPosition(1);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "three rows";
}

// The top's mark stays as the list jumps to its end, where the end's mark shows too, and both go between the ends.
TEST_P(LineSlotRecordWindow, AnEndsMarkStaysTillTheListStandsBetweenItsEnds) {
    if (!GetParam().marksStay) GTEST_SKIP() << "each end's mark goes as the other end is reached";
    Records(GetParam().game, 30);
    OpenTheRecords();
    for (int search = 0; search < 2; ++search) {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
    ASSERT_TRUE(shown("MoreAbove"));
    ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
    list.SetVerticalPosition(0);
    Wait(0.1);
    EXPECT_TRUE(shown("MoreAbove")) << "the top's mark stays";
    EXPECT_TRUE(shown("MoreBelow"));
    list.SetVerticalPosition(0.5f);
    Wait(0.1);
    EXPECT_FALSE(shown("MoreAbove"));
    EXPECT_FALSE(shown("MoreBelow"));
}

// Opened for the first time during a round, the window lists that round's record; the next round's is held back.
TEST_P(LineSlotRecordWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    if (!GetParam().firstOpeningListsRoundInPlay) GTEST_SKIP() << "the game holds the round in play back";
    Records(GetParam().game, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Rows(), 3);
    UserInterfaceInfo().IsPlaying = false;
    Wait(0.1);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Rows(), 2) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

// In Sirocco and AbyssHexer the marks of a search wait for the records that the reply before it held, drawn or not: a
// reply that came while the window was closed counts.
TEST_P(LineSlotRecordWindow, TheMarksOfSiroccoAndAbyssHexerWaitForTheLastReplyThatCame) {
    const GameKind game = GetParam().game;
    if (game != GameKind::Sirrocco && game != GameKind::AbyssHexer) GTEST_SKIP();
    Records(game, 60);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryCloseButton");
    HistoryPage::Get().rows.resize(60);  // the reply comes after all
    HistoryPage::Get().getData = true;
    Wait(0.2);
    OpenTheRecords();
    if (GetParam().closing == Closing::KeepsBusy) {
        Wait(5);  // the query closed on is waited out
        Tap(Vec2{0, 0});
    }
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Rows(), 50);
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr) << "the reply that came while the window was closed held records";
}

INSTANTIATE_TEST_SUITE_P(Games, LineSlotRecordWindow, testing::ValuesIn(LineSlotRecordWindow::Built(kWindows)),
                         LineSlotRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineSlotRecordWindow);

class LineSlotRecordWindowClosing : public HistoryWindowTest, public testing::WithParamInterface<Window> {};

// Closed while a query is out, the window stays busy for the rest of its five seconds, or frees the search and runs
// the clock on when it opens again, or forgets the query.
TEST_P(LineSlotRecordWindowClosing, AQueryOutAsTheWindowClosesIsWaitedOutAsTheGameDoes) {
    const std::string game(EnumName(GetParam().game));
    if (GetParam().closing == Closing::KeepsBusy) return ExpectAQueryOutAsTheWindowClosesKeepsItBusy(game);
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GetParam().game, GetParam().closing == Closing::RunsOn);
}

INSTANTIATE_TEST_SUITE_P(Games, LineSlotRecordWindowClosing, testing::ValuesIn(LineSlotRecordWindow::Built(kWindows)),
                         LineSlotRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineSlotRecordWindowClosing);

}  // namespace
}  // namespace gh
