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

using MachineHallRecordWindow = GameRecordWindowTest<Window>;

TEST_P(MachineHallRecordWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().game);
}

TEST_P(MachineHallRecordWindow, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GetParam().game);
}

TEST_P(MachineHallRecordWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().game);
}

TEST_P(MachineHallRecordWindow, AHeldBackPageSetsThePageSizeThePagesTurnAt) {
    ExpectAHeldBackPageSetsThePageSizeThePagesTurnAt(GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(Games, MachineHallRecordWindow, testing::ValuesIn(MachineHallRecordWindow::Built(kWindows)),
                         MachineHallRecordWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MachineHallRecordWindow);

}  // namespace
}  // namespace gh
