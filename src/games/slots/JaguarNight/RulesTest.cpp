#include "games/slots/JaguarNight/Rules.h"

#include <gtest/gtest.h>

namespace gh::jaguar_night {
namespace {

constexpr int P = 黑豹;
constexpr int M = 月海;

// Line 1 is the middle row; with a line bet of 1 on it alone.
double OnLineOne(std::initializer_list<int> middle, const ServerPays& server = {}) {
    const Board board = BoardFromRows({{J, Q, J, Q, J}, middle, {Q, J, Q, J, Q}});
    return JaguarNight_WinCalculate(server).對獎規則試算(board, {.totalBet = 1, .lines = 1}).Total();
}

TEST(JaguarNightRules, PricesALine) {
    struct Case {
        std::initializer_list<int> middle;
        double win;
    };
    const Case cases[] = {
        {{P, A, A, K, A}, 2 * 10},    {{A, P, P, P, P}, 2 * 150},  // doubled once, however many panthers
        {{P, P, P, P, P}, 2 * 10000}, {{M, A, A, A, A}, 0},       {{A, A, M, A, A}, 0},  // two aces pay nothing
        {{Nine, Nine, K, J, Q}, 2},   {{Ten, Ten, K, J, Q}, 0},   {{貓頭鷹, P, 白狼, 白狼, 白狼}, 2 * 2},
        {{P, M, A, A, A}, 0},  // one panther alone pays nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OnLineOne(c.middle), c.win);
    }
}

TEST(JaguarNightRules, AWholeBoardInAFreeGame) {
    const Board board = BoardFromRows({
        {M, K, 紅花, Q, J},
        {K, K, K, P, 飛蛾},
        {Ten, M, Nine, Nine, K},
    });
    const Stake stake{.totalBet = 15, .lines = 15, .multiplier = 3};
    const Outcome outcome = JaguarNight_WinCalculate().對獎規則試算(board, stake);
    std::vector<std::pair<int, double>> lines;
    for (const Win& win : outcome.wins) {
        lines.emplace_back(win.line, win.amount);
    }
    // Line 1: four kings through the panther, doubled, 2 x 50. Line 11 (1 0 1 2 1): K K K Nine stops at three
    // kings, 10. Line 12 (0 1 1 1 0): moon first. Line 6 (1 0 0 0 1): K K 紅花, two kings pay nothing.
    // Everything at 1 a line, three times over.
    EXPECT_EQ(lines, (std::vector<std::pair<int, double>>{{1, 3 * 100}, {11, 3 * 10}}));
    // Two moons: 2 times the total bet, tripled too.
    EXPECT_EQ(outcome.scatters.Count(), 2);
    EXPECT_EQ(outcome.scatters.amount, 3 * 15 * 2);
    EXPECT_EQ(outcome.scatters.upToReel, (std::vector{1, 2, 2, 2, 2}));
}

TEST(JaguarNightRules, LinesBeyondThePlayedOnesPayNothing) {
    const Board board = BoardFromRows({{A, A, A, A, A}, {J, Q, J, Q, J}, {Q, J, Q, J, Q}});
    EXPECT_EQ(JaguarNight_WinCalculate().對獎規則試算(board, {.totalBet = 1, .lines = 1}).Total(), 0);
    EXPECT_EQ(JaguarNight_WinCalculate().對獎規則試算(board, {.totalBet = 2, .lines = 2}).Total(), 150);
}

TEST(JaguarNightRules, TheServersTableTakesOverAboveEightyEntries) {
    const auto withEntries = [](std::size_t entries) {
        ServerPays server{{PayKey(A, 3), 7}};
        for (int key = 1000; server.size() < entries; ++key) {
            server[key] = 0;
        }
        return server;
    };
    EXPECT_EQ(OnLineOne({A, A, A, K, Q}, withEntries(80)), 10);
    EXPECT_EQ(OnLineOne({A, A, A, K, Q}, withEntries(81)), 7);
}

}  // namespace
}  // namespace gh::jaguar_night
