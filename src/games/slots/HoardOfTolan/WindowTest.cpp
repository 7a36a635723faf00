// The bet-record window as HoardOfTolan's player meets it: the round in play, a query that goes unanswered or is
// answered busy.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/Scenes.h"
#include "games/slots/HoardOfTolan/Manager.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class HoardOfTolanWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("HoardOfTolan");
    }
};

TEST_F(HoardOfTolanWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::HoardOfTolan);
}

// Opened for the first time during a round, the window lists that round's record; the next round's is held back.
TEST_F(HoardOfTolanWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    const auto rowsFound = [this] {
        Tap("HistorySearchButton");
        Wait(0.2);
        return Scenes::Find<GameHistory>(true)->RowCount();
    };
    Records(GameKind::HoardOfTolan, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    EXPECT_EQ(rowsFound(), 3);
    Tap("HistoryCloseButton");
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    EXPECT_EQ(rowsFound(), 2) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

// A won round's win is written in the colour of the other amounts. The button beside the search puts the period and
// the page size back to their first choices, and with them the dates to today. The detail names no record.
TEST_F(HoardOfTolanWindow, WinsAreWrittenAsTheOtherAmountsTheFiltersGoBackAndTheDetailNamesNoRecord) {
    for (UserGameAccountData& record : Records(GameKind::HoardOfTolan, 2)) {
        record.TotalWin = 5;
    }
    OpenTheRecords();
    for (const char* choice : {"HistoryPeriod", "Option4", "HistoryPageSize", "Option1", "HistoryResetButton"}) {
        Tap(choice);
    }
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/bet")->color);
    const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "") << "no serial number or time over the detail";
}

// Dates picked by hand under today's period stay through the reset button; they go back to today as a period that
// was chosen goes back.
TEST_F(HoardOfTolanWindow, TheResetButtonKeepsDatesPickedUnderTodaysPeriod) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

// Rows stand 125 apart; a record that the round in play holds back leaves 55 of its row under the others.
TEST_F(HoardOfTolanWindow, RowsStand125ApartAndAHeldBackRecordLeavesSomeOfItsRoom) {
    const auto listHeight = [] { return Scenes::FindNode("HistoryList/Content")->size.y; };
    Records(GameKind::HoardOfTolan, 60);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 50);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y, 125);
    EXPECT_FLOAT_EQ(listHeight(), 50 * 125);
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_FLOAT_EQ(listHeight(), 50 * 125 - 70);
    UserInterfaceInfo().IsPlaying = false;
}

// No tip while a query is out, and none when it goes unanswered: after five seconds the search is only free again, and
// the late reply is still drawn. A busy reply says so and frees the search at once.
TEST_F(HoardOfTolanWindow, AQueryIsWaitedForWithoutATipAndABusyReplyIsTold) {
    Records(GameKind::HoardOfTolan, 3);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.5);
    EXPECT_FALSE(Sys().IsLoadTipShown());
    EXPECT_TRUE(HistoryPage::Get().SearchType);
    Wait(5);
    EXPECT_FALSE(HistoryPage::Get().SearchType) << "freed by the query's clock";
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));

    Server().Fail(OperationCode::GetUserAccountData);
    Tap("HistorySearchButton");
    Wait(0.5);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    EXPECT_FALSE(HistoryPage::Get().SearchType);
}

// The marks go by the ends of the scroll: three rows and the room a held-back record leaves scroll the list a little,
// and at its bottom the mark under it shows.
TEST_F(HoardOfTolanWindow, AShortListShowsItsMarkAtTheBottom) {
    ExpectAShortListShowsItsMarkAtTheBottom(GameKind::HoardOfTolan);
}

// The first list has no marks, nor has the page after it; turning back counts a page of records before the first
// page, whose list then shows the mark over its top.
TEST_F(HoardOfTolanWindow, TurningBackAPageLetsTheMarksShow) {
    const auto turn = [this](const char* arrow) {
        Tap(arrow);
        Wait(0.2);
        return TextOf("HistoryPageText");
    };
    Records(GameKind::HoardOfTolan, 60);
    OpenTheRecords();
    ASSERT_EQ(turn("HistorySearchButton"), "1/2");
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "the first list";
    ASSERT_EQ(turn("HistoryNextButton"), "2/2");
    EXPECT_EQ(Sight::Find("MoreAbove"), nullptr) << "the page after it";
    ASSERT_EQ(turn("HistoryPreviousButton"), "1/2");
    EXPECT_NE(Sight::Find("MoreAbove"), nullptr);
}

// Closed while a query is out and opened again, the window stays busy for the rest of the query's five seconds, which
// count only while it is open, and says nothing then; the reply that came meanwhile draws nothing.
TEST_F(HoardOfTolanWindow, AQueryOutAsTheWindowClosesKeepsTheSearchBusy) {
    Records(GameKind::HoardOfTolan, 3);
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(2);
    Tap("HistoryCloseButton");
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
    EXPECT_FALSE(HistoryPage::Get().SearchType);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Tap("HistorySearchButton");
    Wait(0.2);
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
}

// The list draws a round outside a free game at 1.1, and a free game's at 1.
TEST_F(HoardOfTolanWindow, ThePictureOfAPaidRoundIsATenthLarger) {
    std::string cells = "1";
    for (int cell = 1; cell < top_reel_cascade::kCellCount; ++cell) {
        cells += ",1";
    }
    const top_reel_cascade::Edition& edition = hoard_of_tolan::TolanEdition();
    for (const auto& [mode, scale] : {std::pair{"0_0_0", 1.1f}, {"1_10_3", 1.f}}) {
        const HistoryRound round =
            top_reel_cascade::ReadRecord({.result = fmt::format("{}!1!;{}", cells, mode)}, edition.wildsInGold,
                                         edition.figureSides, edition.records);
        Node& area = AddNode(Scenes::Root(), "Listed", {}, {300, 120});
        if (round.thumbnail) round.thumbnail(area);
        EXPECT_FLOAT_EQ(area.scale.x, scale) << mode;
    }
}

// A run of five cells in a step's record is drawn as five single symbols; one of three as one tall symbol.
TEST_F(HoardOfTolanWindow, ARecordedRunOfFiveCellsIsDrawnAsFiveSymbols) {
    const auto figures = [](const std::string& run) {
        std::string cells = "1";
        for (int cell = 1; cell < top_reel_cascade::kCellCount; ++cell) {
            cells += cell >= 6 && cell <= 10 ? run.substr(2 * (cell - 6), 1) == "T" ? ",14" : ",2" : ",1";
        }
        const top_reel_cascade::Edition& edition = hoard_of_tolan::TolanEdition();
        const HistoryRound round = top_reel_cascade::ReadRecord(
            {.result = fmt::format("{}!1!;0_0_0", cells)}, edition.wildsInGold, edition.figureSides, edition.records);
        Node& area = AddNode(Scenes::Root(), "Drawn", {}, {600, 400});
        round.steps.at(0).picture(area);
        int drawn = 0;
        for (int index = 0; index < area.Child("Board").ChildCount(); ++index) {
            drawn += area.Child("Board").Child(index).name == "Picture";
        }
        area.Destroy();
        return drawn;
    };
    const int cells = top_reel_cascade::kCellCount;
    EXPECT_EQ(figures("2 T T T T"), cells) << "five single symbols";
    EXPECT_EQ(figures("2 T T 2 2"), cells - 2) << "one of three";
}

// A step's empty pieces between its "!" are passed over: the multiplier and the wins are read after them. A cell that
// is not a number, like each cell that a short step lacks, is left empty rather than drawn as a 10.
TEST_F(HoardOfTolanWindow, AStepIsReadOverItsEmptyPieces) {
    const auto cells = [](int count, int unread) {
        std::string text;
        for (int cell = 0; cell < count; ++cell) {
            text += (cell > 0 ? "," : "") + std::string(cell == unread ? "x" : "1");
        }
        return text;
    };
    const top_reel_cascade::Edition& edition = hoard_of_tolan::TolanEdition();
    const auto read = [&edition](const std::string& result) {
        return top_reel_cascade::ReadRecord({.totalBet = 2, .result = result, .bet = "2"}, edition.wildsInGold,
                                            edition.figureSides, edition.records);
    };
    const auto pictures = [](const HistoryStep& step) {
        Node& area = AddNode(Scenes::Root(), "Drawn", {}, {600, 400});
        step.picture(area);
        int drawn = 0;
        for (int index = 0; index < area.Child("Board").ChildCount(); ++index) {
            drawn += area.Child("Board").Child(index).name == "Picture";
        }
        area.Destroy();
        return drawn;
    };
    const int all = top_reel_cascade::kCellCount;
    const HistoryStep gapped = read(cells(all, -1) + "!!4!!45_0.2_1_1.6;0_0_0").steps.at(0);
    EXPECT_EQ(gapped.boardNote, "X 4");
    ASSERT_EQ(gapped.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(*gapped.lines[0].win, 1.6);

    EXPECT_EQ(pictures(read(cells(all, 3) + "!1!;0_0_0").steps.at(0)), all - 1) << "not drawn as a 10";
    EXPECT_EQ(pictures(read(cells(30, -1) + "!1!;0_0_0").steps.at(0)), 30) << "a short step";
}

}  // namespace
}  // namespace gh
