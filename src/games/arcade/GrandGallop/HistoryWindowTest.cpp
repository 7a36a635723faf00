// The records window as GrandGallop's player opens it: the round in play holds back the first record of every page,
// the close button starts the list again and keeps the filters, a page turn after a change of page size searches
// again, and the detail of the record opened last opens as it was left, under no serial number or time.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::grand_gallop {
namespace {

class GrandGallopHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("GrandGallop");
    }

    UserAccountData Asked() { return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata; }

    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

// Its row goes with it: the list is 70 a row and 20 under the last.
TEST_F(GrandGallopHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPageAndItsRow) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::GrandGallop);
    const auto height = [] { return Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y; };
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistoryPreviousButton");
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 49);
    EXPECT_NEAR(height(), 50 * 70 + 20 - 70, 0.01);
    Tap("HistoryNextButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 10);
    EXPECT_NEAR(Scenes::FindNode("HistoryRow1")->position.y - Scenes::FindNode("HistoryRow0")->position.y, -70, 0.01);
}

// Opened for the first time during a race, the window lists that race's record; the next race's is held back.
TEST_F(GrandGallopHistoryWindow, TheFirstOpeningDuringARaceListsItsRecord) {
    Records(GameKind::GrandGallop, 3);
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Search();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    Tap("HistoryCloseButton");
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    UserInterfaceInfo().IsPlaying = true;
    OpenTheRecords();
    Search();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2) << "the next race";
    UserInterfaceInfo().IsPlaying = false;
}

TEST_F(GrandGallopHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::GrandGallop);
}

// The period and the page size stay as the player chose them; the rows go, and the pages read 0/0.
TEST_F(GrandGallopHistoryWindow, TheCloseButtonStartsTheListAgainAndKeepsTheFilters) {
    Records(GameKind::GrandGallop, 60);
    OpenTheRecords();
    Tap("HistoryPeriod");
    Tap("Option3");
    Tap("HistoryPageSize");
    Tap("Option1");
    Search();
    EXPECT_EQ(Asked().StartTime, Time::Date().AddDays(-14).Format("yyyy/MM/dd"));
    EXPECT_EQ(Asked().DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");

    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 3);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 1);
}

// The size the page on show was drawn at is the one the pages turn at; another one chosen since starts from page 1.
TEST_F(GrandGallopHistoryWindow, APageTurnAfterAChangeOfPageSizeSearchesAgain) {
    Records(GameKind::GrandGallop, 120);
    OpenTheRecords();
    Search();
    ASSERT_EQ(TextOf("HistoryPageText"), "1/3");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Asked().CurrentPage, 1);
    EXPECT_EQ(Asked().DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/2");
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(Asked().CurrentPage, 2);
}

// The totals line writes the total stake, 0 included, and the total win; its odds cell stays empty.
TEST_F(GrandGallopHistoryWindow, TheTotalsLineHasOnlyTheStakeAndTheWin) {
    for (const double stake : {10.0, 0.0}) {
        UserGameAccountData& record = Records(GameKind::GrandGallop, 1).front();
        record.SerialNo = fmt::format("{}", stake);
        record.Result = "1;2;0";
        record.TotalBet = stake;
        record.TotalWin = stake * 3;
        record.PlayInfo = fmt::format("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0;{},0,0,0,0,0,0,0,0,0,0,0,0,0,0;0", stake);
        OpenTheRecords();
        Search();
        Tap("HistoryRow0");
        Wait(0.2);
        EXPECT_EQ(TextOf("HistoryTotal/Odds"), "") << stake;
        EXPECT_EQ(TextOf("HistoryTotal/Bet"), HistoryText(stake)) << stake;
        EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(stake * 3)) << stake;
        Tap("HistoryDetailCloseButton");
        Tap("HistoryCloseButton");
    }
}

TEST_F(GrandGallopHistoryWindow, TheDetailOpenedAgainIsAsItWasLeftUnderNoSerialNumber) {
    UserGameAccountData& record = Records(GameKind::GrandGallop, 1).front();
    record.Result = "1;5,6;0";
    record.PlayInfo = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14;1,1,1,1,1,1,1,1,1,1,1,1,1,1,1;0";
    OpenTheRecords();
    Search();
    Tap("HistoryRow0");
    Wait(0.2);
    ASSERT_NE(Sight::Find("HistoryDetail"), nullptr);
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
    const auto lines = [] { return Scenes::FindNode("HistoryLines")->Get<ScrollView>().content; };
    Scenes::FindNode("HistoryLines")->Get<ScrollView>().SetNormalizedPosition({0, 0});
    const float scrolled = lines()->position.y;
    ASSERT_GT(scrolled, 0) << "the lines scroll";
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    Wait(0.2);
    EXPECT_FLOAT_EQ(lines()->position.y, scrolled) << "not drawn again";
}

}  // namespace
}  // namespace gh::grand_gallop
