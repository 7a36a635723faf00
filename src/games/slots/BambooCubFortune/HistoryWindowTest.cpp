// The record page of this game, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "games/history/GameHistory.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class BambooCubFortuneHistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("BambooCubFortune");
        Play();
    }

    // The played round's record, with this result text and total bet in place of its own, in the list.
    void Search(const std::string& result, double totalBet) {
        UserGameAccountData& record = Server().account().history[GameKind::BambooCubFortune].front();
        record.Result = result;
        record.TotalBet = totalBet;
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

// The free game's counters have no brackets in the list and spaced ones in the detail; the total row's bet is the
// list's bet read back as a plain number, where the lines' bets and the wins are in the player's money.
TEST_F(BambooCubFortuneHistoryWindow, TheCountersAndTheTotalBetReadAsTheyStand) {
    UserInterfaceInfo().History_MoneyRate = 2;
    Search("11,11,11,12,12,12,13,13,13,14,14,14,15,15,15;1_113_15_0.15_1_0,;;;8_0", 1234.5);
    EXPECT_EQ(TextOf("HistoryRow0/result/Side/Marks/Note"), "8-0");
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("Page/Above/Marks/Note"), "( 8 - 0 )");
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "617.25");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(0.15));
}

// The small game's mark stands over the detail; the list's row shows the board alone.
TEST_F(BambooCubFortuneHistoryWindow, TheSmallGameIsMarkedOverTheDetailAlone) {
    Search("11,11,11,12,12,12,13,13,13,14,14,14,15,15,15;;;3_1.2;", 0.2);
    EXPECT_EQ(Sight::Find("HistoryRow0/result/Side/Marks/Mark"), nullptr);
    Tap("HistoryRow0");
    EXPECT_NE(Sight::Find("Page/Above/Marks/Mark"), nullptr);
}

class BambooCubFortuneHistoryQuery : public HistoryWindowTest {};

TEST_F(BambooCubFortuneHistoryQuery, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("BambooCubFortune");
}

class BambooCubFortuneRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("BambooCubFortune");
    }
};

// A busy reply frees the search, but the query's five seconds still end with the busy tip.
TEST_F(BambooCubFortuneRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::BambooCubFortune);
}

// The round in play holds back the first record of every page, which takes 120 of its 125 off the list.
TEST_F(BambooCubFortuneRecords, AHeldBackRecordTakes120OffTheListOnEveryPage) {
    ExpectRowsStand125ApartAndAHeldBackRecordTakesOff(GameKind::BambooCubFortune, 120);
}

TEST_F(BambooCubFortuneRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::BambooCubFortune, 125);
}

TEST_F(BambooCubFortuneRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::BambooCubFortune);
}

// The marks show at the end reached, the one over the top only over more than three rows, and only once a former
// list held records.
TEST_F(BambooCubFortuneRecords, TheMarksShowAtTheEndReachedOnceAFormerListHeldRecords) {
    ExpectTheMarksWaitForAFormerList(GameKind::BambooCubFortune);
    Tap("HistoryCloseButton");
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::BambooCubFortune);
}

// A round that won has its win written as the other amounts.
TEST_F(BambooCubFortuneRecords, AWinIsWrittenAsTheOtherAmounts) {
    Records(GameKind::BambooCubFortune, 1).front().TotalWin = 12;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

TEST_F(BambooCubFortuneRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::BambooCubFortune);
}

// The former list that the marks wait for is the last reply stored, drawn or not.
TEST_F(BambooCubFortuneRecords, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::BambooCubFortune);
}

// A button beside the search puts the period and the page size back to their first choices.
TEST_F(BambooCubFortuneRecords, TheResetButtonPutsTheFiltersBack) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

}  // namespace
}  // namespace gh
