#include "games/slots/SunnyShore/Rules.h"

#include <gtest/gtest.h>

namespace gh::sunny_shore {
namespace {

constexpr int W = Beauty;
constexpr int S = Starfish;

// Line 1 is the top row; with a line bet of 1 on it alone.
Win OnLineOne(std::initializer_list<int> top, const ServerPays& server = {}) {
    const Board board = BoardFromRows({top,
                                       {Lemon, Orange, Lemon, Orange, Lemon},
                                       {Orange, Pium, Orange, Pium, Orange},
                                       {Pium, Lemon, Pium, Lemon, Pium}});
    const Outcome outcome = SunnyShore_WinCalculate(server).AwardCal(board, {.totalBet = 1, .lines = 1});
    return outcome.wins.empty() ? Win{} : outcome.wins.front();
}

TEST(SunnyShoreRules, TheWildPaysAsItselfOnlyWhenStrictlyBetter) {
    struct Case {
        std::initializer_list<int> top;
        int symbol;
        int count;
        double pay;
    };
    const Case cases[] = {
        {{W, W, W, Lemon, Orange}, W, 3, 100},           // not Lemon x4 for 25
        {{W, W, Cherry, Cherry, Lemon}, Cherry, 4, 20},  // the wilds' 2 is not more
        {{W, W, W, W, W}, W, 5, 5000},
        {{W, W, S, Grape, Grape}, W, 2, 2},  // the starfish would pay nothing
        {{W, W, W, W, S}, W, 4, 1000},       // nor would five of a starfish's run
        {{Cherry, Cherry, Lemon, W, W}, Cherry, 2, 2},
        {{W, Lemon, W, Lemon, Grape}, Lemon, 4, 25},
        {{Grape, W, S, Grape, Grape}, 0, 0, 0},  // a starfish ends a grape's run
        {{S, W, W, W, W}, 0, 0, 0},              // a line that starts on a starfish never pays
        {{Lemon, Lemon, Orange, Orange, Orange}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Win win = OnLineOne(c.top);
        EXPECT_EQ(win.symbol, c.symbol);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.amount, c.pay);
    }
}

TEST(SunnyShoreRules, AWholeBoard) {
    const Board board = BoardFromRows({
        {W, W, Cherry, Cherry, Lemon},
        {Lemon, Lemon, Lemon, Grape, R7},
        {S, Orange, Pium, Grape, Pium},
        {Grape, S, Orange, R7, S},
    });
    const auto linesOf = [&](const Stake& stake) {
        std::vector<std::pair<int, double>> lines;
        for (const Win& win : SunnyShore_WinCalculate().AwardCal(board, stake).wins) {
            lines.emplace_back(win.line, win.amount);
        }
        return lines;
    };
    // At 10 a line: cherries x4 on line 1, lemons x3 on line 2 and, through the wild, on line 5; line 3 starts on a
    // starfish and line 4 has a grape alone.
    using Lines = std::vector<std::pair<int, double>>;
    EXPECT_EQ(linesOf({.totalBet = 50, .lines = 5}), (Lines{{1, 200}, {2, 100}, {5, 100}}));
    // The free game's multiplier counts once on each line.
    EXPECT_EQ(linesOf({.totalBet = 50, .lines = 5, .multiplier = 2}), (Lines{{1, 400}, {2, 200}, {5, 200}}));
    // Lines beyond the played ones are not judged.
    EXPECT_EQ(linesOf({.totalBet = 20, .lines = 2}), (Lines{{1, 200}, {2, 100}}));

    const Scatters starfish = SunnyShore_WinCalculate().AwardCal(board, {.totalBet = 50, .lines = 5}).scatters;
    EXPECT_EQ(starfish.cells, (Cells{2, 7, 19}));
    EXPECT_EQ(starfish.upToReel, (std::vector{1, 2, 2, 2, 3}));
    EXPECT_EQ(starfish.amount, 0);
}

TEST(SunnyShoreRules, FreeGamesByStarfish) {
    EXPECT_EQ(FreeGamesFor(2), 0);
    EXPECT_EQ(FreeGamesFor(3), 10);
    EXPECT_EQ(FreeGamesFor(4), 15);
    EXPECT_EQ(FreeGamesFor(5), 20);
}

TEST(SunnyShoreRules, TheServersTableTakesOverAboveEightyEntries) {
    const auto withEntries = [](std::size_t entries) {
        ServerPays server{{PayKey(Lemon, 3), 60}, {PayKey(Beauty, 2), 500}};
        for (int key = 1000; server.size() < entries; ++key) {
            server[key] = 0;
        }
        return server;
    };
    EXPECT_EQ(OnLineOne({Lemon, Lemon, Lemon, Grape, Grape}, withEntries(80)).amount, 10);
    EXPECT_EQ(OnLineOne({Lemon, Lemon, Lemon, Grape, Grape}, withEntries(81)).amount, 60);
    // The wilds alone are priced by the game's own table, while a run of a symbol takes the server's.
    EXPECT_EQ(OnLineOne({W, W, S, Grape, Grape}, withEntries(81)).amount, 2);
}

}  // namespace
}  // namespace gh::sunny_shore
