// The records window of LusterTokens, Tangy7 and LotusLadRisen2: the round in play, a busy server, closing while a
// query is out, and how the list marks its ends and writes a win.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::luster_tokens {
namespace {

std::vector<GameKind> Games() {
    return BuiltKindsAmong({GameKind::LusterTokens, GameKind::Tangy7, GameKind::LotusLadRisen2});
}
std::string Named(const testing::TestParamInfo<GameKind>& info) {
    return std::string(EnumName(info.param));
}

class TokensHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
};

// At the top of a long list that follows a former one the mark over it shows, and none under it; a won round's win is
// written as its bet is.
TEST_P(TokensHistoryWindow, TheListMarksTheEndItStandsAtAndWritesWinsPlainly) {
    Deal("win");
    Play();
    ASSERT_GT(Server().account().lastWin, 0);
    Records(GetParam(), 20);
    OpenTheRecords();
    for (int search = 0; search < 2; ++search) {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 20);
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr);
    EXPECT_EQ(Sight::Find("MoreBelow"), nullptr);
    EXPECT_EQ(WaitFor("HistoryRow0/win").color, WaitFor("HistoryRow0/bet").color);
}

// The marks wait for a former list; a reply is drawn at the page size chosen as it comes, its rows 125 apart; after an
// empty page the next-page arrow asks for page 1.
TEST_P(TokensHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam());
}

TEST_P(TokensHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam(), 125);
}

TEST_P(TokensHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam());
}

// The close button starts the list again at 0/0; the period and the page size stay as the player chose them.
TEST_P(TokensHistoryWindow, ClosingStartsTheListAgainAndKeepsTheFilters) {
    Records(GetParam(), 60);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 60);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 1);
}

// Rows stand 125 apart, and the round in play leaves 55 of its row under the others. Opened for the first time during
// a round, the window lists that round's record till the round is over.
TEST_P(TokensHistoryWindow, TheRoundInPlayLeavesRoomAndTheFirstOpeningListsIt) {
    const auto search = [this] {
        Tap("HistorySearchButton");
        Wait(0.2);
    };
    const auto rows = [] { return Scenes::Find<GameHistory>(true)->RowCount(); };
    const auto height = [] { return Scenes::FindNode("HistoryList/Content")->size.y; };
    Records(GetParam(), 60);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    search();
    EXPECT_EQ(rows(), 50) << "the first opening during a round";
    Tap("HistoryCloseButton");
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    OpenTheRecords();
    search();
    EXPECT_FLOAT_EQ(height(), 50 * 125);
    UserInterfaceInfo().IsPlaying = true;
    search();
    EXPECT_EQ(rows(), 49) << "the next round";
    EXPECT_FLOAT_EQ(height(), 50 * 125 - 70);
    UserInterfaceInfo().IsPlaying = false;
}

TEST_P(TokensHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

TEST_P(TokensHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, TokensHistoryWindow, testing::ValuesIn(Games()), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TokensHistoryWindow);

class TokensHistoryClosing : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

TEST_P(TokensHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(std::string(EnumName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Games, TokensHistoryClosing, testing::ValuesIn(Games()), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TokensHistoryClosing);

// LusterTokens: a free game's note lifts the row's small board by 10, which keeps its place across and its size.
class LusterTokensHistoryRows : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

TEST_P(LusterTokensHistoryRows, ARowsNoteLiftsItsBoardWithoutShrinkingIt) {
    SignIn();
    Enter("LusterTokens");
    ExpectANoteLiftsTheRowsBoardInPlace(GetParam(), "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4;;_0;",
                                        "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4;;3_10;");
    EXPECT_EQ(TextOf("HistoryRow0/result/Note"), "(3-10)");
}

INSTANTIATE_TEST_SUITE_P(Games, LusterTokensHistoryRows, testing::ValuesIn(BuiltKindsAmong({GameKind::LusterTokens})),
                         Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LusterTokensHistoryRows);

}  // namespace
}  // namespace gh::luster_tokens
