// The records window, as this game's player opens it from the tool plane.
#include "tests/support/HistoryWindowTest.h"
#include "games/slots/AnchorOdysseyPlus/History.h"

namespace gh {
namespace {

class AnchorOdysseyPlusRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
};

TEST_F(AnchorOdysseyPlusRecords, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::AnchorOdysseyPlus);
}

TEST_F(AnchorOdysseyPlusRecords, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::AnchorOdysseyPlus);
}

// A watch game is no round in play, but its record is held back until it is over.
TEST_F(AnchorOdysseyPlusRecords, AWatchGameHoldsBackItsRecord) {
    Records(GameKind::AnchorOdysseyPlus, 3);
    OpenTheRecords();
    for (const bool watchGame : {true, false}) {
        SCOPED_TRACE(watchGame ? "in the watch game" : "after it");
        anchor_odyssey_plus::HistorySpoiler() = watchGame;
        Tap("HistorySearchButton");
        Wait(0.2);
        EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), watchGame ? 2 : 3);
        EXPECT_EQ(TextOf("HistoryRow0/serial"), watchGame ? "2" : "1");
    }
}

TEST_F(AnchorOdysseyPlusRecords, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::AnchorOdysseyPlus);
}

}  // namespace
}  // namespace gh
