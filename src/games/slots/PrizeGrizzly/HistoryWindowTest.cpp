// The history window, played on this game.
#include "core/Stores.h"
#include "engine/Scenes.h"
#include "games/history/GameHistory.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

class PrizeGrizzlyHistoryWindow : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrizeGrizzly");
    }

    std::vector<UserGameAccountData>& Records() { return Server().account().history[GameKind::PrizeGrizzly]; }
};

// The detail's total writes "-" for its bet only where the record's total bet is exactly 0; a bet below 0 is written
// as the amount it is.
TEST_F(PrizeGrizzlyHistoryWindow, TheTotalsBetReadsADashOnlyForABetOfExactlyNought) {
    Deal("win");
    Play();
    ASSERT_FALSE(Records().empty());
    Records().resize(1);
    Tap("MenuButton");
    Tap("HistoryButton");
    for (const auto& [bet, written] :
         {std::pair{-0.25, HistoryText(-0.25)}, std::pair{0.0, std::string("-")}, std::pair{0.25, HistoryText(0.25)}}) {
        Records().front().TotalBet = bet;
        Tap("HistorySearchButton");
        Wait(0.2);
        Tap("HistoryRow0");
        EXPECT_EQ(TextOf("HistoryTotal/Bet"), written) << bet;
        Tap("HistoryDetailCloseButton");
    }
}

}  // namespace
}  // namespace gh
