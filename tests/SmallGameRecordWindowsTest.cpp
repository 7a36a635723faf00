// The records window of MightyDigger and PrairieBison, which VenomFruit and TabbyRanger take too, with what each of
// them makes of it.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct SmallGameWindow {
    GameKind game;
    bool scores = false;              // a row's amounts are written as the game's scores, not as history amounts
    bool pageTextTurnsAtOnce = true;  // a page turn writes the page's number before its records come
};

constexpr SmallGameWindow kWindows[] = {{GameKind::MightyDigger, true},
                                        {GameKind::PrairieBison},
                                        {GameKind::VenomFruit, false, false},
                                        {GameKind::TabbyRanger}};

class SmallGameHistoryWindow : public GameRecordWindowTest<SmallGameWindow> {
protected:
    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

TEST_P(SmallGameHistoryWindow, RowsStand125ApartAndAHeldBackRecordLeaves55OfItsRow) {
    ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GetParam().game);
}

TEST_P(SmallGameHistoryWindow, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GetParam().game);
}

// The page's text turns with the arrow, before the page's records come, or (VenomFruit) only as they come. The close
// button starts the list again, and the period chosen stays.
TEST_P(SmallGameHistoryWindow, APageTurnWritesItsNumberAtOnceOrAsItsRecordsCome) {
    Records(GetParam().game, 120);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option2");
    Search();
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), GetParam().pageTextTurnsAtOnce ? "2/3" : "1/3");
    Wait(5);
    Tap(Vec2{0, 0});
    Search();
    ASSERT_EQ(Rows(), 50);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
}

TEST_P(SmallGameHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, 125);
}

TEST_P(SmallGameHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

// A page whose only record the round in play holds back counts as drawn at the page size it came at: a page turn
// after it turns on, with the page's number written at once where the game does so, and starts no new search.
TEST_P(SmallGameHistoryWindow, AHeldBackPageIsDrawnAtItsSize) {
    const UserAccountData asked = TurnBackFromAHeldBackPageOfAnotherSize(GetParam().game);
    EXPECT_EQ(asked.CurrentPage, 1);
    EXPECT_EQ(asked.DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), GetParam().pageTextTurnsAtOnce ? "1/2" : "2/2")
        << "a page turn, not a new search";
}

TEST_P(SmallGameHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

// The former list is the last reply that came, though it came while the window was closed and was never drawn.
TEST_P(SmallGameHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam().game);
}

TEST_P(SmallGameHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().game);
}

// MightyDigger writes a row's amounts as it writes its scores; the others as history amounts.
TEST_P(SmallGameHistoryWindow, WritesARowsAmountsAsTheGameDoes) {
    UserGameAccountData& record = Records(GetParam().game, 1).front();
    record.startBalance = 65000;
    record.TotalBet = 30;
    record.TotalWin = 100;
    record.EndBalance = 65070;
    // The room's history rate, which the history amounts follow and the scores don't.
    UserInterfaceInfo().History_MoneyRate = 4;
    OpenTheRecords();
    Search();
    ASSERT_NE(ScoreText(65000), HistoryText(65000)) << "the two forms differ here";
    const bool scores = GetParam().scores;
    const auto amount = [scores](double value) { return scores ? ScoreText(value) : HistoryText(value); };
    EXPECT_EQ(TextOf("HistoryRow0/start"), amount(65000));
    EXPECT_EQ(TextOf("HistoryRow0/bet"), amount(30));
    EXPECT_EQ(TextOf("HistoryRow0/win"), amount(100));
    EXPECT_EQ(TextOf("HistoryRow0/end"), amount(65070));
    UserInterfaceInfo().History_MoneyRate = 0;
}

TEST_P(SmallGameHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
}

TEST_P(SmallGameHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().game);
}

TEST_P(SmallGameHistoryWindow, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(Games, SmallGameHistoryWindow, testing::ValuesIn(SmallGameHistoryWindow::Built(kWindows)),
                         SmallGameHistoryWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SmallGameHistoryWindow);

class SmallGameHistoryClosing : public HistoryWindowTest {};

TEST_F(SmallGameHistoryClosing, MightyDiggerStaysBusyThroughAClosing) {
    if (BuiltKindsAmong({GameKind::MightyDigger}).empty()) GTEST_SKIP() << "MightyDigger is not built";
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("MightyDigger");
}

TEST_F(SmallGameHistoryClosing, PrairieBisonFreesTheSearchButItsClockRunsOn) {
    if (BuiltKindsAmong({GameKind::PrairieBison}).empty()) GTEST_SKIP() << "PrairieBison is not built";
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::PrairieBison, true);
}

TEST_F(SmallGameHistoryClosing, TabbyRangerFreesTheSearchButItsClockRunsOn) {
    if (BuiltKindsAmong({GameKind::TabbyRanger}).empty()) GTEST_SKIP() << "TabbyRanger is not built";
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::TabbyRanger, true);
}

class SmallGameHistoryRow : public HistoryWindowTest {};

// PrairieBison writes a row's free-game counts and its respin's mark in one row under the small reels, which rise to
// make room for them; a row with neither has its reels in the middle. A free spin's reels keep their background.
TEST_F(SmallGameHistoryRow, PrairieBisonWritesItsCountsAndMarkUnderTheRaisedReels) {
    if (BuiltKindsAmong({GameKind::PrairieBison}).empty()) GTEST_SKIP() << "PrairieBison is not built";
    SignIn();
    Enter("PrairieBison");
    const std::string cells = fmt::format("{}", fmt::join(std::vector<std::string>(20, "1"), ","));
    std::vector<UserGameAccountData>& records = Records(GameKind::PrairieBison, 3);
    // The newest first.
    records[2].Result = fmt::format("{};;3_2_12_2;;3_10", cells);
    records[1].Result = fmt::format("{};;3_2_12_2;;", cells);
    records[0].Result = fmt::format("{};;;;", cells);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    for (const std::string_view row : {"HistoryRow0", "HistoryRow1"}) {
        SCOPED_TRACE(row);
        const Node& noted = *Scenes::FindNode(row);
        const Node* under = noted.FindDescendant("Under");
        ASSERT_NE(under, nullptr);
        EXPECT_LT(under->position.y, 0);
        EXPECT_FLOAT_EQ(noted.FindDescendant("Thumbnail")->position.y, 14.5f);
        EXPECT_FLOAT_EQ(noted.FindDescendant("Thumbnail")->position.x, 0) << "nothing beside them";
    }
    EXPECT_EQ(Scenes::FindNode("HistoryRow0")->FindDescendant("Under")->FindDescendant("Note")->Get<Text>().GetText(),
              "3-10");
    EXPECT_NE(Scenes::FindNode("HistoryRow1")->FindDescendant("Mark"), nullptr);
    const Node& plain = *Scenes::FindNode("HistoryRow2");
    EXPECT_EQ(plain.FindDescendant("Under"), nullptr);
    EXPECT_FLOAT_EQ(plain.FindDescendant("Thumbnail")->position.y, 0);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0")->FindDescendant("Board")->color, plain.FindDescendant("Board")->color)
        << "a free spin's reels keep their background";
}

}  // namespace
}  // namespace gh
