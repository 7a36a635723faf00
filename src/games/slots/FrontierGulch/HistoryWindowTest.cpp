// FrontierGulch's history window: its paging, the round in play and a busy server.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "tests/support/ClientTest.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::frontier_gulch {
namespace {

// Each test starts signed in and seated in the game, so its body only has to fill the server's
// records, open the window and ask for a page.
class FrontierGulchHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch");
    }

    // Needs a GameHistory in the scene, since the result is dereferenced at once.
    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }
    // A reference into the server's own account: resizing or renumbering the list changes what the
    // server holds, not a copy.
    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::FrontierGulch]; }

    // Copies of one played round, numbered from 1 for the newest.
    void Record(int count) {
        Deal("win");
        Play();
        // The round just played supplies the record to copy, so it has to be played first: front()
        // needs a list that is not empty.
        Records().resize(count, Records().front());
        // The count runs down along the list: Record(120) numbers the front record 120 and the
        // back one 1, so the newest stands at the back.
        for (UserGameAccountData& record : Records()) record.SerialNo = std::to_string(count--);
    }
    void Open() {
        // The menu is tapped only while the history button cannot be found, so a test can call
        // this again after closing the window.
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    }
    // The wait gives the reply time to arrive and be drawn, as the tests read the rows and the
    // page text straight after.
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        Wait(0.2);
    }
};

// A page asked for clears the list and leaves the numbers of the last one up until it is drawn; unanswered, they stay.
TEST_F(FrontierGulchHistoryWindow, PagingLeavesTheLastPagesNumbersUpUntilTheNextIsDrawn) {
    // At 50 rows a page, 120 records make three pages, of 50, 50 and 20.
    Record(120);
    Open();
    Ask();
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    // Silences the next query alone; the ones after it are answered again.
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence});
    Ask("HistoryNextButton");
    EXPECT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    Wait(5);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3") << "after the time-out too";
    // Page 1 comes back with its 50 rows, and Next then reaches page 2, not 3: the unanswered
    // request skips no page.
    Ask("HistoryPreviousButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "1/3");
    EXPECT_EQ(Window().RowCount(), 50);
    Ask("HistoryNextButton");
    EXPECT_EQ(TextOf("HistoryPageText"), "2/3");
    // Page 1 holds serials 1 to 50, so page 2 begins at 51.
    EXPECT_EQ(TextOf("HistoryRow0/serial"), "51");
}

TEST_F(FrontierGulchHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::FrontierGulch);
}

TEST_F(FrontierGulchHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::FrontierGulch);
}

// The list, its pages and its marks are CorsairHoard's.
TEST_F(FrontierGulchHistoryWindow, RowsStand125ApartAndAHeldBackRecordLeaves55UnderThem) {
    ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GameKind::FrontierGulch);
}

TEST_F(FrontierGulchHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::FrontierGulch, 125);
}

TEST_F(FrontierGulchHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::FrontierGulch);
}

TEST_F(FrontierGulchHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::FrontierGulch);
}

// Closed and opened again, the window keeps the period and the page size chosen, and searches with them.
TEST_F(FrontierGulchHistoryWindow, ClosingKeepsTheFilters) {
    Record(60);
    Open();
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryPageSize");
    Tap("Option1");
    Ask();
    Tap("HistoryCloseButton");
    Open();
    // A dropdown's value is the index of its option: Option2 reads back as 2, Option1 as 1.
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 1);
    Ask();
    // The last request is the one sent after reopening; the earlier search would not show what
    // closing kept.
    const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(asked.DataUnitNum, 100);
    EXPECT_EQ(asked.StartTime, Time::Date().AddDays(-7).Format("yyyy/MM/dd"));
}

TEST_F(FrontierGulchHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::FrontierGulch);
}

TEST_F(FrontierGulchHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::FrontierGulch);
}

// Unlike the fixture above, this one adds no sign-in or entry of its own; its helper takes the
// game's name instead of its kind.
class FrontierGulchHistoryClosing : public HistoryWindowTest {};

TEST_F(FrontierGulchHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("FrontierGulch");
}

}  // namespace
}  // namespace gh::frontier_gulch
