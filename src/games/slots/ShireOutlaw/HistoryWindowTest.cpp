// The detail of a record with respins: three panels, the round before, the round and the round after, dragged or
// stepped with the arrows.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "games/history/GameHistory.h"
#include "games/history/RoundPager.h"

namespace gh {
namespace {

const std::string kCells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8,9,10,11,12,1";

class ShireOutlawHistory : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShireOutlaw");
        Deal("super-wild");
        Play();
    }

    // The played round's record, with this result text in place of its own.
    void Open(const std::string& result) {
        Server().account().history[GameKind::ShireOutlaw].front().Result = result;
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
    }

    std::string Title() { return TextOf("HistoryPanel1/HistoryStepTitle"); }
    bool Shown(const std::string& node) { return Sight::Find(node) != nullptr; }
    static RoundPager& Pager() { return *Scenes::Find<RoundPager>(); }

    // Half the width of a panel and a little more, toward the next round (+1) or the previous one (-1).
    void Swipe(int trend, float share = 0.6f) {
        const float reach = Pager().GetNode().size.x * share / 2;
        Drag({reach * trend, -60}, {-reach * trend, -60});
    }
};

TEST_F(ShireOutlawHistory, ARecordsRespinsAreDraggedAndSteppedThroughAndBack) {
    Open(kCells + ";1_93_75_75,;1_8_3~" + kCells + ";22_104_3_3,;~" + kCells + ";1_93_2_2,;");
    EXPECT_EQ(Title(), "(8-3)");
    EXPECT_FALSE(Shown("HistoryPreviousStep"));
    EXPECT_TRUE(Shown("HistoryNextStep"));
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Bet"),
              HistoryText(MainUser().TotalBet));
    EXPECT_EQ(TextOf("HistoryPanel2/HistoryStepTitle"), "(8-3) Respin 1") << "the next round waits beside it";

    Swipe(1, 0.4f);
    EXPECT_EQ(Title(), "(8-3)") << "a drag short of a quarter springs back";
    Swipe(-1);
    EXPECT_EQ(Title(), "(8-3)") << "there is no round before the first";

    Swipe(1);
    EXPECT_EQ(Title(), "(8-3) Respin 1");
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Bet"), "-");
    EXPECT_TRUE(Shown("HistoryPreviousStep"));
    Swipe(1);
    EXPECT_EQ(Title(), "(8-3) Respin 2");
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Bet"), "-");
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Win"), HistoryText(2));
    EXPECT_FALSE(Shown("HistoryNextStep"));
    Swipe(1);
    EXPECT_EQ(Title(), "(8-3) Respin 2") << "there is no round after the last";
    EXPECT_EQ(Pager().OnPage(), 3);

    Tap("HistoryPreviousStep");
    EXPECT_EQ(Title(), "(8-3) Respin 1");
    Swipe(-1);
    EXPECT_EQ(Title(), "(8-3)");
    EXPECT_FALSE(Shown("HistoryPreviousStep"));
    Tap("HistoryNextStep");
    EXPECT_EQ(Title(), "(8-3) Respin 1");

    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    EXPECT_EQ(Title(), "(8-3)") << "it opens on the first round again";
}

// A row with the free game's counters writes them under its board, which rises 10 over them: no further aside, and
// of the same size as the board of a row without them.
TEST_F(ShireOutlawHistory, ARowsCountersLiftItsBoardWithoutMovingItAside) {
    Play();
    auto& records = Server().account().history[GameKind::ShireOutlaw];
    ASSERT_GE(records.size(), 2u);
    records[0].Result = kCells + ";1_93_75_75,;";  // the older
    records[1].Result = kCells + ";1_93_75_75,;1_8_3";
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* free = Sight::Find("HistoryRow0/result/Thumbnail");
    const Node* plain = Sight::Find("HistoryRow1/result/Thumbnail");
    ASSERT_NE(free, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Vec2(plain->position.x, plain->position.y), Vec2(0, 0));
    EXPECT_EQ(Vec2(free->position.x, free->position.y), Vec2(0, 10));
    EXPECT_EQ(free->size, plain->size);
    EXPECT_EQ(TextOf("HistoryRow0/result/Note"), "(8-3)");
}

// A panel's table scrolls as far as 112 for each award item, the empty one after a last "," included, and 336 more.
TEST_F(ShireOutlawHistory, APanelsTableAllows112AnAwardAnd336More) {
    Open(kCells + ";1_93_75_75,22_104_3_3,;1_8_3");
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryPanel1/HistoryLinesWell/HistoryLines/Content")->size.y, 3 * 112 + 336);
}

// The detail writes nothing of its record over the panels: the list's row gives its number and time.
TEST_F(ShireOutlawHistory, ARecordOfOneRoundHasNoArrowsAndStaysInThePanel) {
    Open(kCells + ";1_93_75_75,;");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
    EXPECT_FALSE(Shown("HistoryPreviousStep"));
    EXPECT_FALSE(Shown("HistoryNextStep"));
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Win"), HistoryText(75));
    Swipe(1);
    Swipe(-1);
    EXPECT_EQ(Pager().OnPage(), 1);
    EXPECT_EQ(TextOf("HistoryPanel1/HistoryLinesWell/HistoryLines/Content/HistoryTotal/Win"), HistoryText(75));
}

// A round's win is written as the other amounts.
TEST_F(ShireOutlawHistory, AWinIsWrittenAsTheOtherAmounts) {
    Server().account().history[GameKind::ShireOutlaw].front().TotalWin = 5;
    Open(kCells + ";1_93_75_75,;");
    EXPECT_EQ(WaitFor("HistoryRow0/win").color, WaitFor("HistoryRow0/bet").color);
}

// The close button empties the list and sets the pages back to 0/0.
TEST_F(ShireOutlawHistory, ClosingStartsTheListAgain) {
    const auto open = [this] {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    };
    open();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    Tap("HistoryCloseButton");
    open();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

// Opened for the first time during a round, the window lists that round's record till the round is over; the next
// round's is held back.
TEST_F(ShireOutlawHistory, TheFirstOpeningDuringARoundListsItsRecord) {
    const auto rowsFound = [this] {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
        const int rows = Scenes::Find<GameHistory>(true)->RowCount();
        Tap("HistoryCloseButton");
        return rows;
    };
    UserInterfaceInfo().IsPlaying = true;
    EXPECT_EQ(rowsFound(), 1);
    EXPECT_EQ(rowsFound(), 1) << "the same round";
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    UserInterfaceInfo().IsPlaying = true;
    EXPECT_EQ(rowsFound(), 0) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

class ShireOutlawRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShireOutlaw");
    }
};

TEST_F(ShireOutlawRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::ShireOutlaw);
}

// The former list that the marks wait for is the last reply stored, drawn or not.
TEST_F(ShireOutlawRecords, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::ShireOutlaw);
}

// The mark of the end reached stays as the list is scrolled to the other end; both go only between the ends.
TEST_F(ShireOutlawRecords, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::ShireOutlaw);
}

// A busy reply frees the search, but its query's five seconds stop with the window and run on once it is open again.
TEST_F(ShireOutlawRecords, ABusyReplysClockRunsOnThroughAClosing) {
    ExpectABusyReplysClockRunsOnThroughAClosing(GameKind::ShireOutlaw);
}

class ShireOutlawClosing : public HistoryWindowTest {};

TEST_F(ShireOutlawClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("ShireOutlaw");
}

// A button beside the search puts the period and the page size back to their first choices.
TEST_F(ShireOutlawRecords, TheResetButtonPutsTheFiltersBack) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

// Position 0.5 shows the middle panel; a drag can't show a panel that has no round.
TEST(RoundPager, DragsReachOnlyTheRoundsThereAreAndTurnFromAQuarterOn) {
    struct Case {
        int onPage, pages;
        float low, high;
    };
    for (const Case& test :
         {Case{1, 1, 0.5f, 0.5f}, Case{1, 3, 0.5f, 1}, Case{2, 3, 0, 1}, Case{3, 3, 0, 0.5f}, Case{2, 2, 0, 0.5f}}) {
        const RoundPager::Range range = RoundPager::DragRange(test.onPage, test.pages);
        EXPECT_EQ(range.low, test.low) << test.onPage << " of " << test.pages;
        EXPECT_EQ(range.high, test.high) << test.onPage << " of " << test.pages;
    }
    EXPECT_EQ(RoundPager::Trend(0.75f), 1);
    EXPECT_EQ(RoundPager::Trend(0.74f), 0);
    EXPECT_EQ(RoundPager::Trend(0.26f), 0);
    EXPECT_EQ(RoundPager::Trend(0.25f), -1);
}

}  // namespace
}  // namespace gh
