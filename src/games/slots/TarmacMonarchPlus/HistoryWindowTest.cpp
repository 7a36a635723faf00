// The record page of this game: its window's waiting and closing, and the order of a record's lines.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"

namespace gh {
namespace {

class TarmacMonarchPlusHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TarmacMonarchPlus");
        Play();
    }
};

// A round that won writes its win in the list as the other amounts are written.
TEST_F(TarmacMonarchPlusHistoryWindow, TheListWritesAWinAsTheOtherAmounts) {
    Server().account().history[GameKind::TarmacMonarchPlus].back().TotalWin = 1.5;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* win = Sight::Find("HistoryRow0/win");
    const Node* bet = Sight::Find("HistoryRow0/bet");
    ASSERT_TRUE(win && bet);
    EXPECT_EQ(win->color, bet->color);
}

// Lines of both ends are put in order by exchanges: of two on one number, the one from the left can end up behind;
// neither end is marked, no line is captioned with its number, and a wild line says its factor alone.
TEST_F(TarmacMonarchPlusHistoryWindow, LinesOfOneNumberKeepTheOrderOfTheExchanges) {
    UserGameAccountData& record = Server().account().history[GameKind::TarmacMonarchPlus].back();
    record.Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;3_8_0_150;3_9_3_75,1_1_0_5;;";
    record.PlayInfo = "10;9;0";
    record.TotalBet = 90;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryLine0/Win"), HistoryText(5));
    EXPECT_EQ(TextOf("HistoryLine1/Win"), HistoryText(75));
    EXPECT_EQ(TextOf("HistoryLine0/Award"), "");
    EXPECT_EQ(TextOf("HistoryLine1/Award"), "ODDS X3");
    EXPECT_EQ(TextOf("HistoryLine2/Award"), "");
    EXPECT_EQ(TextOf("HistoryLine2/Win"), HistoryText(150));
    for (const char* line : {"HistoryLine0", "HistoryLine1", "HistoryLine2"}) {
        for (const char* arrow : {"Icon_Left", "Icon_Right"}) {
            EXPECT_EQ(Sight::Find(fmt::format("{}/{}", line, arrow)), nullptr) << line << " has no arrow";
        }
    }
}

// A chain reads its count after "X", then the factor of its wilds from two on, and the factor again as a wild's odds;
// it has no bet of its own.
TEST_F(TarmacMonarchPlusHistoryWindow, AChainWritesTheFactorOfItsWilds) {
    UserGameAccountData& record = Server().account().history[GameKind::TarmacMonarchPlus].back();
    record.Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;38_3_0.45;37_1_0.09";
    record.PlayInfo = "10;9;0";
    record.TotalBet = 90;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryLine0/Odds"), "5");
    EXPECT_EQ(TextOf("HistoryLine0/Bet"), "-");
    EXPECT_THAT(TextOf("HistoryLine0/Award"), testing::StartsWith("X3 X3"));
    EXPECT_THAT(TextOf("HistoryLine0/Award"), testing::EndsWith("ODDS X3"));
    EXPECT_THAT(TextOf("HistoryLine1/Award"), testing::StartsWith("X2  ODDS X1")) << "one wild is no factor";
}

TEST_F(TarmacMonarchPlusHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::TarmacMonarchPlus);
}

// The window is made as it first opens: opened so during a round, it lists that round's record till the round is over.
TEST_F(TarmacMonarchPlusHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::TarmacMonarchPlus);
}

// Rows stand 125 apart, and the round in play takes its record's whole row off the list.
TEST_F(TarmacMonarchPlusHistoryWindow, RowsStand125ApartAndAHeldBackRecordTakesItsRowOff) {
    ExpectRowsApartInAContentTallerBy(GameKind::TarmacMonarchPlus, 125, 0);
}

TEST_F(TarmacMonarchPlusHistoryWindow, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::TarmacMonarchPlus);
}

TEST_F(TarmacMonarchPlusHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::TarmacMonarchPlus);
}

TEST_F(TarmacMonarchPlusHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::TarmacMonarchPlus);
}

TEST_F(TarmacMonarchPlusHistoryWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::TarmacMonarchPlus);
}

// The mark of the end reached stays till the list stands between its ends.
TEST_F(TarmacMonarchPlusHistoryWindow, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::TarmacMonarchPlus);
}

// The former list is the last reply that came, drawn or not.
TEST_F(TarmacMonarchPlusHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::TarmacMonarchPlus);
}

// Pages turn at the size of the last page drawn, which a page whose only record is held back leaves as it was.
TEST_F(TarmacMonarchPlusHistoryWindow, ThePagesTurnAtTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::TarmacMonarchPlus);
}

TEST_F(TarmacMonarchPlusHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::TarmacMonarchPlus);
}

TEST_F(TarmacMonarchPlusHistoryWindow, ABusyReplysClockRunsOnThroughAClosing) {
    ExpectABusyReplysClockRunsOnThroughAClosing(GameKind::TarmacMonarchPlus);
}

class TarmacMonarchPlusHistoryClosing : public HistoryWindowTest {};

TEST_F(TarmacMonarchPlusHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("TarmacMonarchPlus");
}

}  // namespace
}  // namespace gh
