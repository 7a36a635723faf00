#include "games/slots/Strongroom/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"

namespace gh::strongroom {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8";

// The main board won 0.5 on line 1; of two wheel spins the first won 1 on line 1, the second nothing.
HistoryRound Read(std::string_view bought, double totalBet) {
    const std::string result = fmt::format("{0};1_0_5_0.5;0:{0}:2/1:{0}:0/;0:1_32_5_1_0/1:/;{1}", kCells, bought);
    return ReadRecord({.totalBet = totalBet, .result = result, .bet = "0.1"});
}

// Each wheel's list is totalled by itself, without a bet, and only when it won; in a bought game only the main list
// is totalled at the bet that was played.
TEST(StrongroomHistory, AWheelsListHasATotalWithoutABetOnlyWhenItWon) {
    const int multiple = std::exchange(Room().IndepGameBetMulti, 100);
    for (const auto& [bought, totalBet] : {std::pair{"", 5.0}, std::pair{"1_9", 500.0}}) {
        SCOPED_TRACE(bought);
        const HistoryRound round = Read(bought, totalBet);
        ASSERT_EQ(round.steps.size(), 3u);
        const std::optional<HistoryTotal>& won = round.steps[1].total;
        ASSERT_TRUE(won);
        EXPECT_EQ(won->bet, 0) << "read as \"-\"";
        EXPECT_EQ(won->win, 1);
        EXPECT_FALSE(round.steps[2].total) << "a wheel without a win has no total row";
    }
    const HistoryRound bought = Read("1_9", 500);
    ASSERT_TRUE(bought.steps[0].total);
    EXPECT_EQ(bought.steps[0].total->bet, 5);
    EXPECT_EQ(bought.steps[0].total->win, 0.5);
    Room().IndepGameBetMulti = multiple;
}

}  // namespace
}  // namespace gh::strongroom
