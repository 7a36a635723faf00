// The record page of this game, as its players see it.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"

namespace gh {
namespace {

const std::string kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

class ShinyChimeHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShinyChime");
        Play();
    }

    UserGameAccountData& Newest() { return Server().account().history[GameKind::ShinyChime].back(); }
    void Open(std::string_view result, double totalBet) {
        UserGameAccountData& record = Newest();
        record.Result = fmt::format("{};{}", kCells, result);
        record.PlayInfo = "10;9;0";
        record.TotalBet = totalBet;
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
    }
};

// Lines from both ends are listed by number, each with its odds, the wild one with its badge, and none captioned with
// its number; the total row gives the round's bet and the sum of the wins.
TEST_F(ShinyChimeHistoryWindow, LinesOfBothEndsAreListedByNumberWithTheRoundsTotal) {
    Open("3_2_0_150;1_5_1_75;;", 90);
    EXPECT_EQ(TextOf("HistoryLine0/Win"), HistoryText(75));
    EXPECT_EQ(TextOf("HistoryLine0/Odds"), "15");
    EXPECT_NE(Sight::Find("HistoryLine0/Symbol11"), nullptr) << "the wild line has no badge";
    EXPECT_EQ(TextOf("HistoryLine0/Award"), "");
    EXPECT_EQ(TextOf("HistoryLine1/Award"), "");
    EXPECT_EQ(TextOf("HistoryLine1/Win"), HistoryText(150));
    EXPECT_EQ(TextOf("HistoryLine1/Odds"), "15");
    EXPECT_EQ(TextOf("HistoryLine1/Bet"), HistoryText(10));
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), HistoryText(90));
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(225));
}

// Lines of both ends are put in order by exchanges: of two on one number, the one from the left can end up behind;
// neither end is marked.
TEST_F(ShinyChimeHistoryWindow, LinesOfOneNumberKeepTheOrderOfTheExchanges) {
    Open("3_2_0_150;3_5_1_75,1_1_0_5;;", 90);
    EXPECT_EQ(TextOf("HistoryLine0/Win"), HistoryText(5));
    EXPECT_EQ(TextOf("HistoryLine1/Win"), HistoryText(75));
    EXPECT_EQ(TextOf("HistoryLine2/Win"), HistoryText(150));
    for (const char* line : {"HistoryLine0", "HistoryLine1", "HistoryLine2"}) {
        for (const char* arrow : {"Icon_Left", "Icon_Right"}) {
            EXPECT_EQ(Sight::Find(fmt::format("{}/{}", line, arrow)), nullptr) << line << " has no arrow";
        }
    }
}

// A scatter prize reads its count after "×", has no bet of its own, and a prize beyond the table pays no odds.
TEST_F(ShinyChimeHistoryWindow, AScatterPrizeReadsItsCountAfterTheTimesSign) {
    Open(";;37_0_2.5;40_0_1", 0);
    EXPECT_EQ(TextOf("HistoryLine0/Award"), "×3");
    EXPECT_EQ(TextOf("HistoryLine0/Odds"), "5");
    EXPECT_EQ(TextOf("HistoryLine0/Bet"), "-");
    EXPECT_EQ(TextOf("HistoryLine1/Odds"), "0");
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "-");
}

// A round that won writes its win in the list as the other amounts are written.
TEST_F(ShinyChimeHistoryWindow, TheListWritesAWinAsTheOtherAmounts) {
    Newest().TotalWin = 1.5;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* win = Sight::Find("HistoryRow0/win");
    const Node* bet = Sight::Find("HistoryRow0/bet");
    ASSERT_TRUE(win && bet);
    EXPECT_EQ(win->color, bet->color);
}

// The window of this game waits and closes as the list of the family's line slots does.
TEST_F(ShinyChimeHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::ShinyChime);
}

// The window is made as it first opens: opened so during a round, it lists that round's record till the round is over.
TEST_F(ShinyChimeHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::ShinyChime);
}

// Rows stand 125 apart, and the round in play takes its record's whole row off the list.
TEST_F(ShinyChimeHistoryWindow, RowsStand125ApartAndAHeldBackRecordTakesItsRowOff) {
    ExpectRowsApartInAContentTallerBy(GameKind::ShinyChime, 125, 0);
}

TEST_F(ShinyChimeHistoryWindow, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::ShinyChime);
}

TEST_F(ShinyChimeHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::ShinyChime);
}

TEST_F(ShinyChimeHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::ShinyChime);
}

TEST_F(ShinyChimeHistoryWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::ShinyChime);
}

// The mark of the end reached stays till the list stands between its ends.
TEST_F(ShinyChimeHistoryWindow, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::ShinyChime);
}

// The former list is the last reply that came, drawn or not.
TEST_F(ShinyChimeHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::ShinyChime);
}

// Pages turn at the size of the last page drawn, which a page whose only record is held back leaves as it was.
TEST_F(ShinyChimeHistoryWindow, ThePagesTurnAtTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::ShinyChime);
}

TEST_F(ShinyChimeHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::ShinyChime);
}

TEST_F(ShinyChimeHistoryWindow, ABusyReplysClockRunsOnThroughAClosing) {
    ExpectABusyReplysClockRunsOnThroughAClosing(GameKind::ShinyChime);
}

class ShinyChimeHistoryClosing : public HistoryWindowTest {};

TEST_F(ShinyChimeHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("ShinyChime");
}

}  // namespace
}  // namespace gh
