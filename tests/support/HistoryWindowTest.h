// The fixture for tests of a game's records window as the player opens it, through the game's own menu.
#pragma once
#include <string>

#include "core/SysManager.h"
#include "core/ui/DatePicker.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/ScrollView.h"
#include "games/history/GameHistory.h"
#include "games/history/SnapPager.h"
#include "lobby/HistoryPage.h"
#include "net/SocketController.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {

class HistoryWindowTest : public ClientTest {
protected:
    void OpenTheRecords() {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    }

    // Searches, and gives the query that the search sent.
    UserAccountData AskedQuery() {
        Tap("HistorySearchButton");
        Wait(0.2);
        return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    }
    // Searches, and gives the start date that the query asked for.
    std::string AskedStart() { return AskedQuery().StartTime; }
    // With the window open: picks the third period and the second page size, closes the window and opens it again.
    void PickFiltersAndOpenAgain() {
        Tap("HistoryPeriod");
        Tap("Option2");
        Tap("HistoryPageSize");
        Tap("Option1");
        Tap("HistoryCloseButton");
        OpenTheRecords();
    }

    // With the window open: the reset button puts the drop-downs back, and the dates follow only a period that goes
    // back to today, so that dates picked under today's period stay.
    void ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod() {
        const DateTime picked = Time::Date().AddDays(-3);
        Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
        Tap("HistoryResetButton");
        EXPECT_EQ(AskedStart(), picked.Format("yyyy/MM/dd"));
        Tap("HistoryPeriod");
        Tap("Option2");
        Tap("HistoryResetButton");
        EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
        EXPECT_EQ(AskedStart(), Time::Date().Format("yyyy/MM/dd"));
    }

    // For a window that puts its dates back to today each time it opens and closes: dates picked under today's
    // period go back as well, and the reset button still leaves them.
    void ExpectOpeningPutsPickedDatesBackToToday() {
        const auto pickStart = [] {
            Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(Time::Date().AddDays(-3));
        };
        OpenTheRecords();
        pickStart();
        ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
        pickStart();
        Tap("HistoryCloseButton");
        OpenTheRecords();
        EXPECT_EQ(AskedStart(), Time::Date().Format("yyyy/MM/dd"));
    }

    // Opens the detail of the record on `row` through the menu: its boards lie side by side in a snapping view, with
    // no count of them and, at the left end, no arrow back.
    // With the detail open on a round of boards side by side: each board's page carries its step's title, and the table
    // stands once, beside the view and not in it. Dragged `distance` to the left and held, the view takes the boards
    // and their titles along and leaves the table where it was; let go, the view stands at `letGo`.
    void ExpectTheBoardsMoveUnderTheirTitlesBesideAStillTable(const std::vector<std::string>& titles, float distance,
                                                              float letGo) {
        const SnapPager* pager = Scenes::Find<SnapPager>(true);
        ASSERT_NE(pager, nullptr);
        ASSERT_EQ(pager->Pages(), std::ssize(titles));
        EXPECT_EQ(pager->GetNode().FindDescendant("HistoryLines"), nullptr);
        const Node* table = Sight::Find("HistoryLines");
        ASSERT_NE(table, nullptr);
        for (int page = 0; page < std::ssize(titles); ++page) {
            const Node* title =
                pager->content->Child(fmt::format("HistoryPage{}", page)).FindDescendant("HistoryStepTitle");
            ASSERT_NE(title, nullptr) << page;
            EXPECT_EQ(title->Get<Text>().GetText(), titles[page]) << page;
        }
        const Node& firstTitle = *pager->content->Child("HistoryPage0").FindDescendant("HistoryStepTitle");
        const Vec2 titleAt = Input::FindTapPoint(firstTitle).value();
        const Vec2 tableAt = Input::FindTapPoint(*table).value();
        const Vec2 from = Input::FindTapPoint(pager->GetNode()).value();
        Input::InjectPointerDown(from);
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            Input::InjectPointerMove(from - Vec2(distance * static_cast<float>(step) / kSteps, 0));
            Wait(0.02);
        }
        EXPECT_NEAR(Input::FindTapPoint(*table).value().x, tableAt.x, 0.5f);
        const std::optional<Vec2> titleNow = Input::FindTapPoint(firstTitle);
        EXPECT_TRUE(!titleNow || titleNow->x < titleAt.x - distance / 2) << "the title moves with its board";
        Input::InjectPointerUp(Input::PointerPosition());
        Wait(0.3);
        EXPECT_NEAR(pager->NormalizedPosition().x, letGo, 0.05f);
    }

    // `settle`: the seconds that the detail takes to set its boards out once it opens.
    const SnapPager* OpenABoardsDetail(const std::string& row, double settle = 0) {
        Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap(row);
        if (settle > 0) Wait(settle);
        const SnapPager* pager = Scenes::Find<SnapPager>(true);
        EXPECT_TRUE(pager != nullptr && pager->Pages() == 2);
        EXPECT_EQ(Sight::Find("HistoryStepText"), nullptr);
        EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
        return pager;
    }

    // A page that the round in play leaves without a row was not drawn: a page size chosen while it was asked for makes
    // the next turn a new search, which starts the pages again.
    void ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind game) {
        Records(game, 51);
        OpenTheRecords();
        UserInterfaceInfo().IsPlaying = true;
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(TextOf("HistoryPageText"), "1/2");
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistoryNextButton");
        Wait(0.2);
        const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        Tap("HistoryPageSize");
        Tap("Option1");
        SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 2, 50);
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0) << "its only record is held back";
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistoryPreviousButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0") << "a new search";
        const UserAccountData again = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        EXPECT_EQ(again.CurrentPage, 1);
        EXPECT_EQ(again.DataUnitNum, 100);
        UserInterfaceInfo().IsPlaying = false;
    }

    // The newest of two records is a free game's, the older a plain round's: its note lifts the row's small board by
    // 10, which keeps its place across and its size.
    void ExpectANoteLiftsTheRowsBoardInPlace(GameKind game, const std::string& plain, const std::string& free) {
        std::vector<UserGameAccountData>& records = Records(game, 2);
        records[0].Result = plain;
        records[1].Result = free;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        const Node* lifted = Sight::Find("HistoryRow0/result/Thumbnail");
        const Node* still = Sight::Find("HistoryRow1/result/Thumbnail");
        ASSERT_NE(lifted, nullptr);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(Vec2(lifted->position.x, lifted->position.y), Vec2(still->position.x, still->position.y + 10));
        EXPECT_EQ(lifted->size, still->size);
    }

    // Before the first search, and for a period without rounds, the list stands empty, without a word, at 0/0.
    void ExpectAnEmptyListStandsWithoutAWord(GameKind game) {
        Server().account().history[game].clear();
        OpenTheRecords();
        EXPECT_EQ(TextOf("HistoryNotice"), "");
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryNotice"), "");
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    }

    // The detail of the round just played turns to its second board, by the arrows or a drag, with no page count.
    void ExpectTheDetailTurnsToItsSecondBoardWithoutAPageCount() {
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.5);
        Tap("HistoryRow0");
        Wait(0.5);
        ASSERT_NE(Sight::Find("HistoryPager"), nullptr);
        EXPECT_EQ(Sight::Find("HistoryStepText"), nullptr);
        EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
        Tap("HistoryNextStep");
        Wait(1);
        EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
        EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
    }

    // A page turn empties the list but leaves the page's text as it was until the new page has come, and a page
    // without records leaves it so; closed and opened again, the window keeps its period, its list and its page. The
    // game has a played round on record. With `filtersReset`, opening again puts the period back to today, and the
    // list and its page stay. With `closeResets`, the close button starts the list again at 0/0 instead.
    void ExpectAPageTurnKeepsItsPage(GameKind game, bool filtersReset = false, bool closeResets = false) {
        std::vector<UserGameAccountData>& records = Server().account().history[game];
        ASSERT_FALSE(records.empty());
        records.resize(120, records.front());
        const auto queries = [this] { return Server().Requests(OperationCode::GetUserAccountData); };
        OpenTheRecords();
        Tap("HistoryPeriod");
        Tap("Option2");
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/3");

        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/3") << "until the page comes";
        const UserAccountData asked = *queries().back().useraccountdata;
        EXPECT_EQ(asked.CurrentPage, 2);
        SocketController::GetUserAccount(MainUser().UniquelID, asked.StartTime, asked.EndTime, 2, asked.DataUnitNum);
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);

        Tap("HistoryCloseButton");
        OpenTheRecords();
        if (closeResets) {
            EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
            EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
            return;
        }
        EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        records.clear();
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(queries().back().useraccountdata->StartTime,
                  Time::Date().AddDays(filtersReset ? 0 : -7).Format("yyyy/MM/dd"));
        EXPECT_EQ(queries().back().useraccountdata->CurrentPage, 3) << "the page turns on from where it stood";
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryPageText"), "2/3") << "a page without records leaves the text";
    }

    // A page size chosen while a query is out is the one its reply is drawn at, and the pages then turn at it. With a
    // `rowHeight`, the rows stand that far apart.
    void ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind game, float rowHeight = 0) {
        const auto asked = [this] {
            return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        };
        Records(game, 120);
        OpenTheRecords();
        Tap("HistoryPageSize");
        Tap("Option1");
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistorySearchButton");
        Wait(0.2);
        const UserAccountData first = asked();
        ASSERT_EQ(first.DataUnitNum, 100);
        Tap("HistoryPageSize");
        Tap("Option0");
        SocketController::GetUserAccount(MainUser().UniquelID, first.StartTime, first.EndTime, 1, 100);
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        if (rowHeight > 0) {
            EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y,
                            rowHeight);
        }
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(asked().CurrentPage, 2) << "the page turns, and does not start again";
    }

    // Closed while a query is out, the window frees the search at once; opened again, the query's clock runs on and
    // the busy tip comes when it is out, or, where `clockRunsOn` is false, the query is forgotten.
    void ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind game, bool clockRunsOn) {
        SignIn();
        Enter(std::string(EnumName(game)));
        Records(game, 3);
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(2);
        Tap("HistoryCloseButton");
        EXPECT_FALSE(HistoryPage::Get().SearchType) << "closing frees the search";
        EXPECT_FALSE(Sys().IsLoadTipShown());
        Wait(4);
        OpenTheRecords();
        Wait(2.5);
        EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
        Wait(0.7);
        if (clockRunsOn) {
            EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
            Tap(Vec2{0, 0});
        } else {
            EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
        }
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    }

    // A record that won writes its win as it writes the other amounts, as one that won nothing does.
    void ExpectAWinIsWrittenAsTheOtherAmounts(GameKind game) {
        std::vector<UserGameAccountData>& records = Records(game, 2);
        records[0].TotalWin = 12;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2);
        EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
        EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow1/win")->color);
    }

    // Copies of a record that no game reads, numbered from 1 for the newest: each has a row all the same.
    std::vector<UserGameAccountData>& Records(GameKind game, int count) {
        std::vector<UserGameAccountData>& records = Server().account().history[game];
        records.assign(count, {});
        for (UserGameAccountData& record : records) {
            record.SerialNo = std::to_string(count--);
            record.LogTime = Time::Date().Format("yyyy/MM/dd");
        }
        return records;
    }

    // The rows stand `rowHeight` apart in a content `room` taller than they are, the round in play holding one back.
    void ExpectRowsApartInAContentTallerBy(GameKind game, float rowHeight, float room) {
        const auto ask = [this] {
            Tap("HistorySearchButton");
            Wait(0.2);
        };
        const auto rows = [] { return Scenes::Find<GameHistory>(true)->RowCount(); };
        const auto content = [] { return Scenes::FindNode("HistoryList")->Get<ScrollView>().content->size.y; };
        Records(game, 20);
        OpenTheRecords();
        ask();
        ASSERT_EQ(rows(), 20);
        EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y,
                        rowHeight);
        EXPECT_FLOAT_EQ(content(), 20 * rowHeight + room);
        UserInterfaceInfo().IsPlaying = true;
        ask();
        EXPECT_EQ(rows(), 19);
        EXPECT_FLOAT_EQ(content(), 19 * rowHeight + room);
        UserInterfaceInfo().IsPlaying = false;
    }

    // For a window whose close button starts the list again, and which puts its filters back to their first choices
    // each time it opens and closes: dates of today, today's period and the smaller page.
    void ExpectClosingStartsAgainFromToday(GameKind game) {
        Records(game, 60);
        OpenTheRecords();
        Tap("HistoryPeriod");
        Tap("Option2");
        Tap("HistoryPageSize");
        Tap("Option1");
        Tap("HistorySearchButton");
        Wait(0.2);
        const auto asked = [this] {
            return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        };
        EXPECT_EQ(asked().DataUnitNum, 100);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 60);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/1");

        Tap("HistoryCloseButton");
        OpenTheRecords();
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
        EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
        EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(asked().StartTime, Time::Date().Format("yyyy/MM/dd"));
        EXPECT_EQ(asked().EndTime, Time::Date().Format("yyyy/MM/dd"));
        EXPECT_EQ(asked().DataUnitNum, 50);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    }

    // For a window whose marks wait for a former list and show the end reached: the first search's list has none, the
    // next search's shows the mark over it at its top, and after a search that found nothing none show again.
    void ExpectTheMarksWaitForAFormerList(GameKind game) {
        std::vector<UserGameAccountData>& records = Records(game, 60);
        const std::vector<UserGameAccountData> kept = records;
        const auto search = [this] {
            Tap("HistorySearchButton");
            Wait(0.2);
        };
        OpenTheRecords();
        search();
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "the first list";
        EXPECT_EQ(Sight::Find("MoreBelow"), nullptr) << "the first list";
        search();
        EXPECT_NE(Sight::Find("MoreAbove"), nullptr) << "the top reached";
        EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);
        records.clear();
        search();
        records = kept;
        search();
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "after a search that found nothing";
    }

    // The marks over and under the list wait for a former list that held records: a reply that came while the window
    // was closed counts, though it was never drawn.
    void ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind game) {
        Records(game, 0);
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);

        Tap("HistoryCloseButton");
        // A reply that comes late, to a query of the window that was closed meanwhile.
        GameData late;
        late.errorCode = ErrorCode::Ok;
        late.useraccountdata = UserAccountData{.CurrentPage = 1, .TotalPage = 1};
        late.usergameaccountdata.assign(50, {});
        ReadHistoryPage(late, HistoryLayoutOf(game));
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0) << "it is not drawn";

        Records(game, 60);
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        EXPECT_TRUE(Scenes::FindNode("MoreAbove", true)->ActiveInHierarchy());
    }

    // While a round is being played, every page leaves out its first record.
    void ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind game) {
        Records(game, 60);
        OpenTheRecords();
        UserInterfaceInfo().IsPlaying = true;
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
        EXPECT_EQ(TextOf("HistoryRow0/serial"), "2");
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "2/2");
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 9);
        EXPECT_EQ(TextOf("HistoryRow0/serial"), "52");
        UserInterfaceInfo().IsPlaying = false;
    }

    // Opened for the first time during a round, the window lists that round's record till the round is over; the next
    // round's is held back.
    void ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind game) {
        const auto search = [this] {
            Tap("HistorySearchButton");
            Wait(0.2);
        };
        const auto rows = [] { return Scenes::Find<GameHistory>(true)->RowCount(); };
        Records(game, 3);
        UserInterfaceInfo().IsPlaying = true;
        OpenTheRecords();
        search();
        EXPECT_EQ(rows(), 3);
        Tap("HistoryCloseButton");
        OpenTheRecords();
        search();
        EXPECT_EQ(rows(), 3) << "the same round";
        Tap("HistoryCloseButton");
        UserInterfaceInfo().IsPlaying = false;
        Frame();
        UserInterfaceInfo().IsPlaying = true;
        OpenTheRecords();
        search();
        EXPECT_EQ(rows(), 2) << "the next round";
        UserInterfaceInfo().IsPlaying = false;
    }

    // Rows stand 125 apart; the round in play holds back the first record of every page, and 55 of its row stays
    // under the others.
    void ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GameKind game) {
        ExpectRowsStand125ApartAndAHeldBackRecordTakesOff(game, 70);
    }

    // Rows stand 125 apart; the round in play holds back the first record of every page, and the list's content loses
    // `takenOff` of that record's row.
    void ExpectRowsStand125ApartAndAHeldBackRecordTakesOff(GameKind game, float takenOff) {
        ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(game);
        const auto search = [this] {
            Tap("HistorySearchButton");
            Wait(0.2);
        };
        const auto height = [] { return Scenes::FindNode("HistoryList/Content")->size.y; };
        Records(game, 60);
        search();
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
        EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y, 125);
        EXPECT_FLOAT_EQ(height(), 50 * 125);
        UserInterfaceInfo().IsPlaying = true;
        search();
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
        EXPECT_FLOAT_EQ(height(), 50 * 125 - takenOff);
        UserInterfaceInfo().IsPlaying = false;
    }

    // The first list already shows the mark over its top once it holds more than three rows; it opens at its top, so
    // the mark under it waits for the list to be scrolled to its end.
    void ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind game) {
        for (const int rows : {3, 4}) {
            Records(game, rows);
            OpenTheRecords();
            Tap("HistorySearchButton");
            Wait(0.2);
            ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), rows);
            EXPECT_EQ(Sight::Find("MoreAbove") != nullptr, rows > 3) << rows << " rows";
            EXPECT_EQ(Sight::Find("MoreBelow"), nullptr) << rows << " rows";
            Tap("HistoryCloseButton");
        }
    }

    // For a list whose marks wait for a former list and go by the ends of the scroll alone: the record held back for
    // the round in play leaves what is left of its row under the list; with three rows and that room, the list scrolls
    // a little: at its bottom the mark under it shows, and at its top none, for three rows are few.
    void ExpectAShortListShowsItsMarkAtTheBottom(GameKind game, float rowHeight = 125, float heldBackRoom = 55) {
        Records(game, 4);
        OpenTheRecords();
        const auto shown = [](std::string_view mark) { return Scenes::FindNode(mark, true)->ActiveInHierarchy(); };
        ScrollView& list = Scenes::FindNode("HistoryList")->Get<ScrollView>();
        if (3 * rowHeight + heldBackRoom <= list.GetNode().size.y) {
            GTEST_SKIP() << "three of its rows and that room fit the list";
        }
        Tap("HistorySearchButton");  // a former list that held records
        Wait(0.2);
        UserInterfaceInfo().IsPlaying = true;
        Tap("HistorySearchButton");
        Wait(0.2);
        UserInterfaceInfo().IsPlaying = false;
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
        EXPECT_FLOAT_EQ(list.content->size.y, 3 * rowHeight + heldBackRoom);
        EXPECT_FALSE(shown("MoreAbove")) << "three rows at the top";
        list.SetVerticalPosition(0);
        Wait(0.1);
        EXPECT_TRUE(shown("MoreBelow"));
    }

    // For a list whose marks wait for a former list: the mark of the end reached stays as the list is scrolled to the
    // other end, and both go only as the list stands between its ends.
    void ExpectTheMarksStayTillTheMiddle(GameKind game) {
        Records(game, 30);
        OpenTheRecords();
        for (int search = 0; search < 2; ++search) {
            Tap("HistorySearchButton");
            Wait(0.2);
        }
        const auto shown = [](std::string_view mark) { return Sight::Find(mark) != nullptr; };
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
    }

    // A period without rounds is page 0 of the pages the server counts: the next-page arrow asks for page 1 again.
    void ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind game) {
        std::vector<UserGameAccountData>& records = Records(game, 51);
        const std::vector<UserGameAccountData> kept = std::exchange(records, {});
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(TextOf("HistoryPageText"), "0/0");
        records = kept;
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->CurrentPage, 1);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    }

    // While a round is being played, a page whose only record is held back draws no row but still writes its number.
    void ExpectAHeldBackPageWritesItsNumber(GameKind game) {
        Records(game, 51);
        OpenTheRecords();
        UserInterfaceInfo().IsPlaying = true;
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
        Tap("HistoryNextButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        EXPECT_EQ(TextOf("HistoryPageText"), "2/2");
        UserInterfaceInfo().IsPlaying = false;
    }

    // A page whose only record the round in play holds back counts as drawn at the page size chosen as it came: turning
    // back from it at that size turns the page, keeping its number till the reply, and does not search again from 0/0.
    void ExpectAHeldBackPageSetsThePageSizeThePagesTurnAt(GameKind game) {
        const auto asked = [this] {
            return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        };
        Records(game, 51);
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        ASSERT_EQ(TextOf("HistoryPageText"), "1/2");

        UserInterfaceInfo().IsPlaying = true;
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistoryNextButton");
        Wait(0.2);
        const UserAccountData turned = asked();
        ASSERT_EQ(std::tuple(turned.CurrentPage, turned.DataUnitNum), std::tuple(2, 50));
        Tap("HistoryPageSize");
        Tap("Option1");
        SocketController::GetUserAccount(MainUser().UniquelID, turned.StartTime, turned.EndTime, 2, 50);
        Wait(0.2);
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        ASSERT_EQ(TextOf("HistoryPageText"), "2/2");

        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        Tap("HistoryPreviousButton");
        Wait(0.2);
        EXPECT_EQ(std::tuple(asked().CurrentPage, asked().DataUnitNum), std::tuple(1, 100));
        EXPECT_EQ(TextOf("HistoryPageText"), "2/2") << "a page turn, not a new search";
        UserInterfaceInfo().IsPlaying = false;
    }

    // The second of two pages is asked for at 50 a page, the page size is changed to 100 while it is out, and it comes
    // with only the record of the round in play; then the previous-page arrow is pressed, and what it asks left
    // unanswered. Gives that query.
    UserAccountData TurnBackFromAHeldBackPageOfAnotherSize(GameKind game) {
        Records(game, 51);
        const auto asked = [this] {
            return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
        };
        const auto silence = [this] {
            Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        };
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        silence();
        Tap("HistoryNextButton");
        Wait(0.2);
        Tap("HistoryPageSize");
        Tap("Option1");
        UserInterfaceInfo().IsPlaying = true;
        const UserAccountData second = asked();
        SocketController::GetUserAccount(MainUser().UniquelID, second.StartTime, second.EndTime, 2, second.DataUnitNum);
        Wait(0.2);
        UserInterfaceInfo().IsPlaying = false;
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        silence();
        Tap("HistoryPreviousButton");
        Wait(0.2);
        return asked();
    }

    // A busy reply frees the search at once and says so, but the query's clock runs on: closed by a touch, the busy
    // tip comes again as the query's five seconds are out.
    void ExpectABusyReplyWaitsOutTheClock(GameKind game) {
        Records(game, 3);
        Server().Fail(OperationCode::GetUserAccountData);
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.5);
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
        EXPECT_FALSE(HistoryPage::Get().SearchType) << "the search is free";
        Tap(Vec2{0, 0});
        Wait(0.2);
        ASSERT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
        Wait(4.5);
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
        Tap(Vec2{0, 0});
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    }

    // A busy reply frees the search, but its query's five seconds stop with the window and run on once it is open
    // again: then the busy tip comes again.
    void ExpectABusyReplysClockRunsOnThroughAClosing(GameKind game) {
        Records(game, 3);
        Server().Fail(OperationCode::GetUserAccountData);
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.5);
        ASSERT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
        Tap(Vec2{0, 0});
        Wait(1);
        Tap("HistoryCloseButton");
        Wait(4);
        OpenTheRecords();
        Wait(3);
        EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)))
            << "the clock stood still while the window was closed";
        Wait(0.8);
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
    }

    // For a window that stays busy through its closing: closed while a query is out and opened again, it stays busy
    // for the rest of the query's five seconds, which count only while it is open, then says that the server is busy
    // and searches again; the late reply draws nothing.
    void ExpectAQueryOutAsTheWindowClosesKeepsItBusy(const std::string& game) {
        SignIn();
        Enter(game);
        Play();
        Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(2);
        EXPECT_TRUE(Sys().IsLoadTipShown());
        Tap("HistoryCloseButton");
        EXPECT_FALSE(Sys().IsLoadTipShown());
        HistoryPage::Get().rows.resize(4);  // the reply comes after all
        HistoryPage::Get().getData = true;
        Wait(4);
        OpenTheRecords();
        const std::size_t asked = Server().Requests(OperationCode::GetUserAccountData).size();
        Tap("HistorySearchButton");
        Wait(2);
        EXPECT_EQ(Server().Requests(OperationCode::GetUserAccountData).size(), asked) << "still busy";
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
        Wait(1.2);
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    }
};

// A records-window test run for each built game of a table of windows, each naming its `game`: the test opens with the
// player signed in and seated at that game.
template <typename Window>
class GameRecordWindowTest : public HistoryWindowTest, public testing::WithParamInterface<Window> {
public:
    template <std::size_t N>
    static std::vector<Window> Built(const Window (&windows)[N]) {
        std::vector<Window> built;
        for (const Window& window : windows) {
            if (!BuiltKindsAmong({window.game}).empty()) built.push_back(window);
        }
        return built;
    }
    static std::string Named(const testing::TestParamInfo<Window>& info) {
        return std::string(EnumName(info.param.game));
    }

protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(this->GetParam().game)));
    }
    static int Rows() { return Scenes::Find<GameHistory>(true)->RowCount(); }
};

}  // namespace gh
