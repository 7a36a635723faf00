// The bet-record window of the machine-hall slots, as the seated player opens it: what it keeps of the round in play,
// and how its pages turn after a page that drew no row.
#include "core/Stores.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct Window {
    GameKind game;
};

constexpr Window kWindows[] = {
    {GameKind::RoadRush}, {GameKind::VastAzure}, {GameKind::LotusLadRisen}, {GameKind::GalleryCaper}};

class MachineHallRecordWindow : public GameRecordWindowTest<Window> {
protected:
    UserAccountData LastQuery() { return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata; }
};

TEST_P(MachineHallRecordWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().game);
}

TEST_P(MachineHallRecordWindow, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GetParam().game);
}

TEST_P(MachineHallRecordWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().game);
}

// A page whose only record the round in play holds back counts as drawn at the page size chosen as it came: turning
// back from it at that size turns the page, keeping its number till the reply, and does not search again from 0/0.
TEST_P(MachineHallRecordWindow, AHeldBackPageSetsThePageSizeThePagesTurnAt) {
    Records(GetParam().game, 51);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");

    UserInterfaceInfo().IsPlaying = true;
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    const UserAccountData turned = LastQuery();
    ASSERT_EQ(std::tuple(turned.CurrentPage, turned.DataUnitNum), std::tuple(2, 50));
    Tap("HistoryPageSize");
    Tap("Option1");
    SocketController::GetUserAccount(MainUser().UniquelID, turned.StartTime, turned.EndTime, 2, 50);
    Wait(0.2);
    ASSERT_EQ(Rows(), 0);
    ASSERT_EQ(TextOf("HistoryPageText"), "2/2");

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryPreviousButton");
    Wait(0.2);
    EXPECT_EQ(std::tuple(LastQuery().CurrentPage, LastQuery().DataUnitNum), std::tuple(1, 100));
    EXPECT_EQ(TextOf("HistoryPageText"), "2/2") << "a page turn, not a new search";
    UserInterfaceInfo().IsPlaying = false;
}

INSTANTIATE_TEST_SUITE_P(Games, MachineHallRecordWindow, testing::ValuesIn(MachineHallRecordWindow::Built(kWindows)),
                         MachineHallRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MachineHallRecordWindow);

}  // namespace
}  // namespace gh
