// The records windows of games that take a few of the shared window's rules each, as their players open them from the
// tool plane: one row per game says which rules its window keeps.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct Window {
    GameKind game;
    bool closingStartsFromToday = false;  // closing puts the period back to today and starts the list again
    bool holdsFirstOfEveryPage = false;   // the round in play holds back the first record of every page
    bool busyWaitsOutTheClock = false;    // a busy reply frees the search, but the query's clock runs on
    bool nextAfterAnEmptyPage = true;     // after a page without records the next-page arrow asks for page 1
    bool heldPageWritesItsNumber = true;  // a page whose only record is held back still writes its number
};

constexpr Window kWindows[] = {
    {.game = GameKind::Rapidora},
    {.game = GameKind::FairwayRally},
    {.game = GameKind::QuirkyLemur, .closingStartsFromToday = true, .holdsFirstOfEveryPage = true},
    {.game = GameKind::Tidelord,
     .closingStartsFromToday = true,
     .holdsFirstOfEveryPage = true,
     .busyWaitsOutTheClock = true,
     .nextAfterAnEmptyPage = false,
     .heldPageWritesItsNumber = false},
};

using RecordWindowRules = GameRecordWindowTest<Window>;

TEST_P(RecordWindowRules, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

TEST_P(RecordWindowRules, TheNextPageAsksAgainAfterAnEmptyPage) {
    if (!GetParam().nextAfterAnEmptyPage) GTEST_SKIP();
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam().game);
}

TEST_P(RecordWindowRules, AHeldBackPageWritesItsNumber) {
    if (!GetParam().heldPageWritesItsNumber) GTEST_SKIP();
    ExpectAHeldBackPageWritesItsNumber(GetParam().game);
}

TEST_P(RecordWindowRules, ClosingStartsAgainFromToday) {
    if (!GetParam().closingStartsFromToday) GTEST_SKIP();
    ExpectClosingStartsAgainFromToday(GetParam().game);
}

TEST_P(RecordWindowRules, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    if (!GetParam().holdsFirstOfEveryPage) GTEST_SKIP();
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
}

TEST_P(RecordWindowRules, ABusyReplyFreesTheSearchButTheQuerysClockRunsOn) {
    if (!GetParam().busyWaitsOutTheClock) GTEST_SKIP();
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(Games, RecordWindowRules, testing::ValuesIn(RecordWindowRules::Built(kWindows)),
                         RecordWindowRules::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordWindowRules);

}  // namespace
}  // namespace gh
