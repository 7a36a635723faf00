#include "games/slots/GalleryCaper2/Rules.h"

#include <gtest/gtest.h>

#include "games/slots/heist/RulesTestBoards.h"

namespace gh::gallery_caper2 {
namespace {

constexpr int W = Wild_Camera;
// A line bet of 1.
const Stake kStake{.totalBet = 50, .lines = 50};

Board Board25(std::initializer_list<std::pair<int, int>> cells) {
    return heist::FilledBoard({WalkieTalkie, PoliceBadge, Handcuffs, PoliceHat, Police}, cells);
}

// Line 1 is the middle row. Wilds there would take up the symbols of lines 17 and 18 on reel 2, so scatters stand
// there instead.
Board OnLineOne(std::array<int, 5> symbols) {
    return Board25({{11, Scatter},
                    {13, Scatter},
                    {2, symbols[0]},
                    {7, symbols[1]},
                    {12, symbols[2]},
                    {17, symbols[3]},
                    {22, symbols[4]}});
}

HeistAward Judge(const Board& board, const std::vector<double>& values = {}, RespinPlace respin = {}, double bonus = 0,
                 const ServerPays& server = {}) {
    return GalleryCaper2_WinCalculate(server).AwardCal(board, values, kStake, respin, false, bonus);
}

TEST(GalleryCaper2Rules, LinesPayTimesTheLineBet) {
    struct Case {
        std::array<int, 5> line;
        int symbol;
        int count;
        double win;
    };
    const Case cases[] = {
        {{W, W, A, A, K}, A, 4, 10},  // leading wilds count for the first other symbol
        {{A, W, A, Scatter, A}, A, 3, 5},
        {{W, W, None, A, A}, A, 4, 10},  // an empty cell is passed over while only wilds were met
        {{Police, Police, Police, Police, Police}, Police, 5, 1000},
        {{Scatter, A, A, A, A}, 0, 0, 0},
        {{Strongroom, A, A, A, A}, 0, 0, 0},
        {{RedHeist, A, A, A, A}, 0, 0, 0},
        {{A, A, K, K, K}, A, 2, 0},
    };
    for (const Case& test : cases) {
        const HeistAward award = Judge(OnLineOne(test.line));
        EXPECT_DOUBLE_EQ(award.outcome.Total(), test.win) << test.line[0] << ' ' << test.line[1];
        const Win run =
            heist::WalkHeistLine(OnLineOne(test.line), heist::kLines[0], kCast, heist::WildLead::TakesNextSymbol);
        EXPECT_EQ(run.count, test.count);
        if (test.count > 0) {
            EXPECT_EQ(run.symbol, test.symbol);
        }
    }
    // Five wilds on line 1 pay nothing there, but the lines that cross it carry the symbols around them: lines 9 and
    // 12 four walkie-talkies from reel 0, lines 25, 26, 37 and 40 three badges after the wild on reel 0.
    const Board wilds = OnLineOne({W, W, W, W, W});
    EXPECT_EQ(heist::WalkHeistLine(wilds, heist::kLines[0], kCast, heist::WildLead::TakesNextSymbol).count, 5);
    const HeistAward crossed = Judge(wilds);
    std::vector<int> lines;
    for (const Win& win : crossed.outcome.wins) {
        lines.push_back(win.line);
    }
    EXPECT_EQ(lines, (std::vector{9, 12, 25, 26, 37, 40}));
    EXPECT_DOUBLE_EQ(crossed.outcome.Total(), 2 * 25 + 4 * 20);

    const Stake half{.totalBet = 25, .lines = 50};
    EXPECT_DOUBLE_EQ(
        GalleryCaper2_WinCalculate().AwardCal(OnLineOne({K, K, K, J, J}), {}, half, {}, false, 0).outcome.Total(), 2.5);
}

TEST(GalleryCaper2Rules, ScattersPayTimesTheTotalBetByTheServersTable) {
    const Board two = Board25({{5, Scatter}, {15, Scatter}});
    const Scatters counted = Judge(two).outcome.scatters;
    EXPECT_FALSE(counted.isWin);
    EXPECT_EQ(counted.cells, (Cells{5, 15}));
    EXPECT_EQ(counted.upToReel, (std::vector{0, 1, 1, 2, 2}));

    const Board three = Board25({{5, Scatter}, {15, Scatter}, {24, Scatter}});
    const auto totalWith = [&](std::size_t entries) {
        ServerPays server{{123, 2}};
        for (int key = 1000; server.size() < entries; ++key) {
            server[key] = 0;
        }
        return Judge(three, {}, {}, 0, server).outcome.Total();
    };
    EXPECT_EQ(totalWith(80), 0);
    EXPECT_EQ(totalWith(81), 2 * 50);

    // In a free game, times its multiplier: 2 x 50 x 3.
    ServerPays server{{123, 2}};
    for (int key = 1000; server.size() < 81; ++key) server[key] = 0;
    const Stake tripled{.totalBet = 50, .lines = 50, .multiplier = 3};
    EXPECT_EQ(GalleryCaper2_WinCalculate(server).AwardCal(three, {}, tripled, {}, true, 0).outcome.Total(), 300);
    EXPECT_EQ(GalleryCaper2_WinCalculate(server).AwardCal(three, {}, tripled, {}, false, 0).outcome.Total(), 100);
}

// The worked example of the rules: strongrooms of 20 and 30, two blue thieves and A A A on line 1.
TEST(GalleryCaper2Rules, BlueThievesEachTakeEveryStrongroom) {
    std::vector<double> values(heist::kCells);
    values[10] = 20;
    values[20] = 30;
    const Board board =
        Board25({{2, A}, {7, A}, {12, A}, {10, Strongroom}, {20, Strongroom}, {4, BlueHeist}, {19, BlueHeist}});
    const HeistAward award = Judge(board, values, {}, 3000);
    EXPECT_EQ(award.blue.each, 50);
    EXPECT_EQ(award.blue.total, 100);
    EXPECT_TRUE(award.steal);
    EXPECT_EQ(award.outcome.wins.size(), 1u);
    EXPECT_DOUBLE_EQ(award.outcome.Total(), 5 + 3);  // the thieves are left out; Bonus counts in thousandths

    const HeistAward thievesAlone = Judge(Board25({{4, BlueHeist}}), values);
    EXPECT_FALSE(thievesAlone.blue.isWin);
    EXPECT_EQ(thievesAlone.blue.cells, (Cells{4}));
    EXPECT_FALSE(thievesAlone.steal);
}

TEST(GalleryCaper2Rules, InARespinTheRedThiefCollectsAndNoLinePays) {
    std::vector<double> values(heist::kCells);
    values[0] = 7;
    const Board board = Board25({{2, A}, {7, A}, {12, A}, {13, RedHeist}, {0, Strongroom}});

    const HeistAward first = Judge(board, values, {.runs = true, .step = 0, .steps = 2}, 4000);
    EXPECT_TRUE(first.outcome.wins.empty());
    EXPECT_EQ(first.red.path, (Cells{13, 12, 11, 10}));
    EXPECT_TRUE(first.red.isWin);
    EXPECT_EQ(first.red.amount, 0);
    EXPECT_EQ(first.outcome.extra, 0);  // Bonus only on the board that ends the round

    const HeistAward last = Judge(board, values, {.runs = true, .step = 2, .steps = 2}, 4000);
    EXPECT_EQ(last.red.amount, 7);
    EXPECT_DOUBLE_EQ(last.outcome.Total(), 4);

    EXPECT_EQ(Judge(Board25({{15, RedHeist}})).red.path, (Cells{15, 15}));
}

TEST(GalleryCaper2Rules, RespinResultsAreReadUpToWhatArrived) {
    Board cells(heist::kCells * 2 + 7, J);
    cells[heist::kCells + 3] = RedHeist;
    const std::vector<Board> boards = heist::SplitBoards(cells, 3);
    EXPECT_EQ(boards.size(), 2u);  // the third board did not arrive whole
    EXPECT_EQ(heist::RedCellsOf(boards, RedHeist), (std::vector{-1, 3}));
    EXPECT_EQ(heist::SplitBoards(cells, 1).size(), 1u);

    const auto values = heist::SplitValues({1, 2, 3}, 2);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0][2], 3);
    EXPECT_EQ(values[1][0], 0);
}

}  // namespace
}  // namespace gh::gallery_caper2
