// The records windows of ApeRegent2 and Goalfest2022, as their players open them.
#include <gmock/gmock.h>

#include "engine/Scenes.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

// One parameter of the suite. GetParam hands the whole struct to each test, so a value that
// differs between the games would go here as a further field.
struct Window {
    GameKind game;
};

const Window kWindows[] = {{GameKind::ApeRegent2}, {GameKind::Goalfest2022}};

using RingRecordWindow = GameRecordWindowTest<Window>;

TEST_P(RingRecordWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
}

TEST_P(RingRecordWindow, ABusyReplyWaitsOutTheQuerysTime) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

TEST_P(RingRecordWindow, ClosingPutsTheFiltersBackAndStartsTheListAgain) {
    ExpectClosingStartsAgainFromToday(GetParam().game);
}

// Both games run with the same 70; a game that needs another number would need it in Window.
TEST_P(RingRecordWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, 70);
}

TEST_P(RingRecordWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

TEST_P(RingRecordWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(Built, RingRecordWindow, testing::ValuesIn(RingRecordWindow::Built(kWindows)),
                         RingRecordWindow::Named);
// GoogleTest fails a parameterized suite that ends up with no parameters, as when Built leaves
// nothing of kWindows; this line allows that.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RingRecordWindow);

}  // namespace
}  // namespace gh
