// The records window as LadRegentHoard, PrizeGrizzly and PayoutTorrent take it: one design, with a few differences.
#include "tests/support/HistoryWindowTest.h"
#include "engine/Input.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

struct HoardWindow {
    GameKind game;
    bool pageTurnsAtOnce;  // a page turn writes the new page's number before its records come
    bool timesOut;         // a query unanswered for five seconds frees the search and says the server is busy
    // A free spin that won on a line (and on scatters, where the game has them), the note that it writes, and how far
    // its detail's table scrolls: 112 for each piece of its lists of wins, and PayoutTorrent's 336 under them.
    const char* freeSpin;
    const char* note;
    float tableLength;
};

constexpr HoardWindow kWindows[] = {
    {GameKind::LadRegentHoard, true, false,
     "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6;1_0_5_5_0_0_0_0,2_0_5_5_0_0_0_0,3_0_5_5_0_0_0_0,4_0_5_5_0_0_0_0,5_0_5_5_0_0_0_0,;"
     "113_0_10,;15_3",
     "(15-3)", 8 * 112},
    {GameKind::PrizeGrizzly, true, true,
     "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6;1_0_5_0.15,2_0_5_0.15,3_0_5_0.15,4_0_5_0.15,5_0_5_0.15,;35_0_1,;15_3;", "(15-3)",
     8 * 112},
    {GameKind::PayoutTorrent, false, true, "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6;1_0_1_5_2.5,;;;1_1_10_3", "(10-3)",
     2 * 112 + 336},
};

class HoardHistoryWindow : public GameRecordWindowTest<HoardWindow> {
protected:
    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    static float ListHeight() { return Scenes::FindNode("HistoryList/Content")->size.y; }
};

// Rows stand 125 apart; the round in play holds back the first record of every page, and 55 of its row stays under
// the others.
TEST_P(HoardHistoryWindow, RowsStand125ApartAndTheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
    Search();
    ASSERT_EQ(Rows(), 50);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y, 125);
    EXPECT_FLOAT_EQ(ListHeight(), 50 * 125);
    UserInterfaceInfo().IsPlaying = true;
    Search();
    ASSERT_EQ(Rows(), 49);
    EXPECT_FLOAT_EQ(ListHeight(), 50 * 125 - 70);
    UserInterfaceInfo().IsPlaying = false;
}

// Opened for the first time during a round, the window lists that round's record till the round is over; the next
// round's is held back.
TEST_P(HoardHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().game);
}

TEST_P(HoardHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, 125);
}

TEST_P(HoardHistoryWindow, TheMarksWaitForAFormerListAndShowTheEndReached) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

// Each opening and closing puts the dates back to today and the period and the page size to their first choices; the
// close button has started the list again.
TEST_P(HoardHistoryWindow, OpeningAgainStartsFromTodayAndTheSmallerPage) {
    ExpectClosingStartsAgainFromToday(GetParam().game);
}

// LadRegentHoard and PrizeGrizzly write the new page's number as the page turns; PayoutTorrent only once it comes.
TEST_P(HoardHistoryWindow, APageTurnWritesItsNumberAtOnceOrWithTheReply) {
    Records(GetParam().game, 60);
    OpenTheRecords();
    Search();
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), GetParam().pageTurnsAtOnce ? "2/2" : "1/2");
}

// PrizeGrizzly and PayoutTorrent give a query five seconds; LadRegentHoard waits for its reply till it is closed.
TEST_P(HoardHistoryWindow, AnUnansweredQueryTimesOutOrWaitsTillTheWindowCloses) {
    Records(GetParam().game, 3);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Search();
    Wait(5);
    EXPECT_EQ(Sys().IsLoadTipShown(), !GetParam().timesOut);
    EXPECT_EQ(testing::Value(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)), GetParam().timesOut);
    EXPECT_EQ(HistoryPage::Get().SearchType, !GetParam().timesOut);
    Tap(Vec2{0, 0});
    Tap("HistoryCloseButton");
    OpenTheRecords();
    Search();
    EXPECT_EQ(Rows(), 3);
}

TEST_P(HoardHistoryWindow, ABusyReplyFreesTheSearch) {
    if (GetParam().timesOut) {
        ExpectABusyReplyWaitsOutTheClock(GetParam().game);
    } else {
        Records(GetParam().game, 3);
        Server().Fail(OperationCode::GetUserAccountData);
        OpenTheRecords();
        Search();
        EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
        Tap(Vec2{0, 0});
        Wait(6);
        EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
        Search();
        EXPECT_EQ(Rows(), 3);
    }
}

// A free spin's board rises 10 in its row; its detail writes the free game's counts over the board, and its table has
// rows 112 high that scroll as far as the record's lists allow for.
TEST_P(HoardHistoryWindow, AFreeSpinsBoardRisesAndItsDetailWritesItsCounts) {
    Records(GetParam().game, 1).front().Result = GetParam().freeSpin;
    OpenTheRecords();
    Search();
    ASSERT_EQ(Rows(), 1);
    const Node* board = Scenes::FindNode("HistoryRow0")->FindDescendant("Thumbnail", false);
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->position.y, 10);

    Tap("HistoryRow0");
    Wait(0.2);
    const Node* detail = Scenes::FindNode("HistoryDetail");
    ASSERT_NE(detail, nullptr);
    const Node* note = detail->FindDescendant("Note", false);
    ASSERT_NE(note, nullptr) << "the free game's counts";
    EXPECT_EQ(note->Get<Text>().GetText(), GetParam().note);
    EXPECT_FLOAT_EQ(detail->FindDescendant("HistoryLine0", false)->size.y, 112);
    // Where the rows are more than that allows for, as with PrizeGrizzly's jackpot row and total after its lists, the
    // table scrolls to the last of them.
    const Node& content = *detail->FindDescendant("HistoryLines", false)->Get<ScrollView>().content;
    if (content.FindChild("Room") != nullptr) {
        EXPECT_FLOAT_EQ(content.size.y, GetParam().tableLength);
    } else {
        EXPECT_GT(content.size.y, GetParam().tableLength);
        EXPECT_EQ(GetParam().game, GameKind::PrizeGrizzly);
    }
}

// The marks of a search wait for the reply before it, whether it was drawn or came while the window was closed.
TEST_P(HoardHistoryWindow, TheMarksWaitForTheLastReplyThatCameDrawnOrNot) {
    Records(GetParam().game, 60);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Search();
    Tap("HistoryCloseButton");
    HistoryPage::Get().rows.resize(60);  // the reply comes after all
    HistoryPage::Get().getData = true;
    Wait(0.2);
    OpenTheRecords();
    if (GetParam().game == GameKind::PayoutTorrent) {
        Wait(5);  // the query closed on is waited out
        Tap(Vec2{0, 0});
    }
    Search();
    ASSERT_EQ(Rows(), 50);
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr) << "the reply that came while the window was closed held records";
}

INSTANTIATE_TEST_SUITE_P(Games, HoardHistoryWindow, testing::ValuesIn(HoardHistoryWindow::Built(kWindows)),
                         HoardHistoryWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HoardHistoryWindow);

class PayoutTorrentHistoryWindow : public HistoryWindowTest {};

TEST_F(PayoutTorrentHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("PayoutTorrent");
}

TEST_F(PayoutTorrentHistoryWindow, LadRegentHoardFreesTheSearchAsTheWindowCloses) {
    if (BuiltKindsAmong({GameKind::LadRegentHoard}).empty()) GTEST_SKIP() << "not built";
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::LadRegentHoard, false);
}

TEST_F(PayoutTorrentHistoryWindow, PrizeGrizzlyFreesTheSearchAsTheWindowCloses) {
    if (BuiltKindsAmong({GameKind::PrizeGrizzly}).empty()) GTEST_SKIP() << "not built";
    ExpectAQueryOutAsTheWindowClosesFreesTheSearch(GameKind::PrizeGrizzly, false);
}

// A round's spin and its respin stand side by side in the detail, dragged or stepped with the arrows, with no page
// count.
TEST_F(PayoutTorrentHistoryWindow, ARespinRoundsDetailTurnsToTheRespinWithoutAPageCount) {
    SignIn();
    Enter("PayoutTorrent");
    Deal("respin");
    Play();
    ExpectTheDetailTurnsToItsSecondBoardWithoutAPageCount();
}

// A drag over the spin's table is judged movement by movement: one that starts up the table and then runs sideways
// turns to the respin, and one that runs up and down alone stays on the spin.
TEST_F(PayoutTorrentHistoryWindow, ADragOverATableTurnsThePanelsWhileItRunsSideways) {
    SignIn();
    Enter("PayoutTorrent");
    Deal("respin");
    Play();
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.5);
    Tap("HistoryRow0");
    Wait(0.5);
    const auto stroke = [this](std::initializer_list<Vec2> moves) {
        const Node* panel = Sight::Find("HistoryPanel1");
        ASSERT_NE(panel, nullptr);
        const Node* table = panel->FindDescendant("HistoryLines", false);
        ASSERT_NE(table, nullptr);
        const Vec2 from = Screen::FromLocal(*table);
        Input::InjectPointerDown(from);
        Wait(0.02);
        for (const Vec2 move : moves) {
            for (int step = 1; step <= 6; ++step) {
                Input::InjectPointerMove(Input::PointerPosition() + move / 6.f);
                Wait(0.02);
            }
        }
        Wait(0.3);
        Input::InjectPointerUp(Input::PointerPosition());
        Wait(0.5);
    };
    stroke({{0, 60}, {0, -60}});
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr) << "up and down alone scrolls the table";
    stroke({{0, 30}, {-400, 0}});
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr) << "the sideways run turned to the respin";
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

// Under the x2 buff only the detail draws a wild doubled; the list's board shows it as it was sent, raised over the
// free game's note.
TEST_F(PayoutTorrentHistoryWindow, OnlyTheDetailDoublesAWildOfTheX2Buff) {
    SignIn();
    Enter("PayoutTorrent");
    Records(GameKind::PayoutTorrent, 1).front().Result = "10,2,3,4,5,6,7,8,9,1,2,3,4,5,6;;;;1_2_10_3";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    const Node& row = *Scenes::FindNode("HistoryRow0");
    EXPECT_NE(row.FindDescendant("Symbol10", false), nullptr);
    EXPECT_EQ(row.FindDescendant("Symbol12", false), nullptr);
    const Node* board = row.FindDescendant("Thumbnail", false);
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->position.y, 10) << "the board rises over the note";
    Tap("HistoryRow0");
    Wait(0.2);
    const Node* detail = Scenes::FindNode("HistoryDetail");
    ASSERT_NE(detail, nullptr);
    EXPECT_NE(detail->FindDescendant("Symbol12", false), nullptr);
}

}  // namespace
}  // namespace gh
