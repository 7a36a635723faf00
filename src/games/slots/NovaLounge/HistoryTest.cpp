#include "games/slots/NovaLounge/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"

namespace gh::nova_lounge {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6";

class NovaLoungeHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    // A record of the given mode and free-game text whose spins won these awards, one spin each.
    static HistoryRound Read(std::string_view mode, std::string_view free, std::vector<std::string_view> awards) {
        std::string spins;
        for (const std::string_view spin : awards) {
            spins += fmt::format("{}{}|1|{}", spins.empty() ? "" : "~", kCells, spin);
        }
        return ReadRecord({.totalBet = 600, .result = fmt::format("{};{};{}", mode, free, spins), .bet = "1"});
    }
};

// The bought spin is totalled at the bet it was played at when it won, and has no total row when it didn't; its
// respins are totalled without a bet.
TEST_F(NovaLoungeHistory, ABoughtSpinIsTotalledAtItsBetOnlyIfItWonAndItsRespinsWithoutOne) {
    Room().IndepGameBetMulti = 60;
    const HistoryRound won = Read("2", "10_0", {"1_0_5_5", "2_0_3_3", ""});
    EXPECT_EQ(won.marks.size(), 1u);
    ASSERT_TRUE(won.steps.at(0).total);
    EXPECT_EQ(won.steps[0].total->bet, 10);
    EXPECT_EQ(won.steps[0].total->win, 5);
    ASSERT_TRUE(won.steps.at(1).total);
    EXPECT_EQ(won.steps[1].total->bet, 0) << "a respin shows no bet";
    EXPECT_EQ(won.steps[1].total->win, 3);
    EXPECT_FALSE(won.steps.at(2).total) << "a respin without a win has no total row";

    const HistoryRound lost = Read("2", "10_0", {""});
    EXPECT_EQ(lost.marks.size(), 1u);
    EXPECT_FALSE(lost.steps.at(0).total);
}

}  // namespace
}  // namespace gh::nova_lounge
