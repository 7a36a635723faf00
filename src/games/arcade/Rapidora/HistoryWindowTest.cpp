// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class RapidoraRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Rapidora");
    }
};

TEST_F(RapidoraRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::Rapidora);
}

TEST_F(RapidoraRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::Rapidora);
}

TEST_F(RapidoraRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::Rapidora);
}

}  // namespace
}  // namespace gh
