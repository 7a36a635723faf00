// A free spin's counters as the history window writes them: CanopyCarnival's list leaves out the brackets that its
// detail and both of FistForm's pages keep.
#include "tests/support/HistoryWindowTest.h"
#include "core/Stores.h"
#include "devtools/drive/Sight.h"
#include "games/history/GameHistory.h"
#include "rooms/GameDescriptor.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class TwinShapeHistoryWindow : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
        Deal("wild-double");
        Play();
    }

    // The played round's record, with this result text in place of its own, in the list.
    void Search(const std::string& result) {
        Server().account().history[GetParam()].front().Result = result;
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

TEST_P(TwinShapeHistoryWindow, TheListAndTheDetailWriteTheFreeSpinCountersEachTheirWay) {
    Search("1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,;;1_13_3_0.3,;;;8_3");
    const bool bare = GetParam() == GameKind::CanopyCarnival;
    EXPECT_EQ(TextOf("HistoryRow0/result/Side/Marks/Note"), bare ? "8-3" : "(8-3)");
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("Page/Above/Marks/Note"), "(8-3)");
}

// A page longer than the list has no marks over or under it for the rows out of view.
TEST_P(TwinShapeHistoryWindow, TheListHasNoScrollMarks) {
    std::vector<UserGameAccountData>& records = Server().account().history[GetParam()];
    records.resize(12, records.front());
    Search(records.front().Result);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 12);
    EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr);
}

// The close button starts the list again: opened again, the window shows no row and reads 0/0.
TEST_P(TwinShapeHistoryWindow, TheCloseButtonStartsTheListAgain) {
    std::vector<UserGameAccountData>& records = Server().account().history[GetParam()];
    records.resize(3, records.front());
    Search(records.front().Result);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    Tap("HistoryCloseButton");
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

// While a round is in play its record is left out; a page that holds it alone shows no row and reads 0/0. (The
// window's first opening, before the round, lists what is in play then.)
TEST_P(TwinShapeHistoryWindow, APageOfTheRoundInPlayAloneReadsNoPage) {
    Server().account().history[GetParam()].resize(1);
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistoryCloseButton");
    UserInterfaceInfo().IsPlaying = true;
    Search(Server().account().history[GetParam()].front().Result);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    UserInterfaceInfo().IsPlaying = false;
}

// The total row gives the bet as the list's row writes it, read back as a plain number: in the history's money, cut
// to its decimals and without separators.
TEST_P(TwinShapeHistoryWindow, TheTotalRowsBetIsTheListsBetAsAPlainNumber) {
    struct Case {
        double moneyRate;
        double totalBet;
        std::string_view shown;
    };
    for (const Case& c : {Case{2, 1234.5, "617.25"}, Case{1, 1234.567, "1234.56"}}) {
        SCOPED_TRACE(c.shown);
        UserInterfaceInfo().History_MoneyRate = c.moneyRate;
        Server().account().history[GetParam()].front().TotalBet = c.totalBet;
        Search("1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,;;1_13_3_0.3,;;;");
        Tap("HistoryRow0");
        EXPECT_EQ(TextOf("HistoryTotal/Bet"), c.shown);
        EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(0.3));
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

INSTANTIATE_TEST_SUITE_P(Built, TwinShapeHistoryWindow,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::FistForm, GameKind::CanopyCarnival})),
                         [](const auto& kind) { return EnumName(kind.param); });

class TwinShapeHistoryQuery : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

TEST_P(TwinShapeHistoryQuery, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(std::string(EnumName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Built, TwinShapeHistoryQuery,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::FistForm, GameKind::CanopyCarnival})),
                         [](const auto& kind) { return EnumName(kind.param); });

class TwinShapeRecords : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// A busy reply frees the search, but the query's five seconds still end with the busy tip.
TEST_P(TwinShapeRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

// The round in play holds back the first record of every page; the list's content keeps its row's room.
TEST_P(TwinShapeRecords, AHeldBackRecordKeepsItsRoomOnEveryPage) {
    ExpectRowsStand125ApartAndAHeldBackRecordTakesOff(GetParam(), 0);
}

// A reply is drawn at the page size chosen as it comes; a page turn after a change of size searches again.
TEST_P(TwinShapeRecords, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam(), 125);
}

TEST_P(TwinShapeRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam());
}

// A round that won has its win written as the other amounts.
TEST_P(TwinShapeRecords, AWinIsWrittenAsTheOtherAmounts) {
    Records(GetParam(), 1).front().TotalWin = 12;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

TEST_P(TwinShapeRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam());
}

// A button beside the search puts the period and the page size back to their first choices.
TEST_P(TwinShapeRecords, TheResetButtonPutsTheFiltersBack) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

INSTANTIATE_TEST_SUITE_P(Built, TwinShapeRecords,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::FistForm, GameKind::CanopyCarnival})),
                         [](const auto& kind) { return EnumName(kind.param); });

}  // namespace
}  // namespace gh
