// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

// Runs the checks of the records window that HistoryWindowTest keeps, with this game's kind. Each
// test only names a check, so a change to what is expected belongs in the base class.
class QuirkyLemurRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        // Signing in comes before entering, so every test starts inside the game.
        SignIn();
        Enter("QuirkyLemur");
    }
};

TEST_F(QuirkyLemurRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::QuirkyLemur);
}

TEST_F(QuirkyLemurRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::QuirkyLemur);
}

TEST_F(QuirkyLemurRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::QuirkyLemur);
}

TEST_F(QuirkyLemurRecords, AHeldBackPageWritesItsNumber) {
    ExpectAHeldBackPageWritesItsNumber(GameKind::QuirkyLemur);
}

TEST_F(QuirkyLemurRecords, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::QuirkyLemur);
}

}  // namespace
}  // namespace gh
