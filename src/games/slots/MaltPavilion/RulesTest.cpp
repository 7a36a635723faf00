/*
 * Checks what Judge pays, counts and leaves out, on boards written row by row. Most cases go
 * through Line1, which plays a single line at a bet of 1, so an expected value is the odds
 * themselves, times 2 where a wild took part. The last two tests judge whole boards and look at
 * line numbers and scatter cells as well.
 */
#include "games/slots/MaltPavilion/Rules.h"

#include <gtest/gtest.h>

namespace gh::malt_pavilion {
namespace {

constexpr int W = Wild;
constexpr int P = WildProst;
constexpr int S = Scatter;

// What line 1, the middle row, wins at 1 a line, between rows that make no run.
double Line1(std::initializer_list<int> middle, const PayTable& pays = PaysOf({})) {
    const Board board = BoardFromRows({{Chef, Tuba, Chef, Tuba, Chef}, middle, {Tuba, Chef, Tuba, Chef, Tuba}});
    return Judge(board, 1, 1, pays).outcome.Total();
}

TEST(MaltPavilionRules, AnyWildOnALineDoublesIt) {
    EXPECT_EQ(Line1({Ham, W, Ham, Ham, Turkey}), 2 * 60);
    // Both wilds stand in for Ham: three of a kind at 15, doubled once and not once per wild.
    EXPECT_EQ(Line1({W, W, Ham, Turkey, Bread}), 2 * 15);
    EXPECT_EQ(Line1({W, W, W, W, W}), 2 * 1000);
    EXPECT_EQ(Line1({BeerGirl, P, BeerGirl, Bread, Ham}), 2 * 25) << "the Wild Prost stands in and doubles too";
    EXPECT_EQ(Line1({Tourist, Tourist, Tourist, Tourist, Tourist}), 500);
}

TEST(MaltPavilionRules, BeerCupsAndScattersEndALine) {
    EXPECT_EQ(Line1({Chef, Chef, Chef, BeerCup_2, Chef}), 20);
    EXPECT_EQ(Line1({Chef, Chef, S, Chef, Chef}), 0);
    // Key 120 is Wild, 12, with a count of 0: the cup ends the line before any symbol is taken.
    EXPECT_EQ(Line1({BeerCup_1, Chef, Chef, Chef, Chef}), 0) << "key 120, which pays nothing";
    EXPECT_EQ(Line1({Bread, Bread, Ham, Ham, Ham}), 0) << "two of a kind pay nothing";
}

TEST(MaltPavilionRules, AWildProstLineAloneAndMissingKeysPayNothing) {
    EXPECT_EQ(Line1({P, P, P, P, P}), 0) << "key 135 is in no table";
    // A line of wilds alone takes the last wild seen.
    EXPECT_EQ(Line1({P, P, W, W, W}), 2 * 1000);
    // The last wild seen is the WildProst, 13, so five of them make key 135 despite the four plain
    // wilds before it.
    EXPECT_EQ(Line1({W, W, W, W, P}), 0) << "key 135 again";
    ServerPays room = kPays;
    // Filler keys start at 200, above any symbol's key (BeerCup_3 is 18), so they make the table
    // whole without changing a real pay.
    for (int key = 200; room.size() < kRoomTableKeys; ++key) room[key] = 0;
    room[PayKey(WildProst, 5)] = 40;
    room[PayKey(Chef, 3)] = 7;
    EXPECT_EQ(Line1({P, P, P, P, P}, PaysOf(room)), 2 * 40);
    EXPECT_EQ(Line1({Chef, Chef, Chef, Ham, Ham}, PaysOf(room)), 7) << "a whole room table stands in";
    EXPECT_EQ(Line1({Chef, Chef, Chef, Ham, Ham}, PaysOf({{93, 7}})), 20) << "a short one does not";
}

TEST(MaltPavilionRules, OnlyPlayedLinesPayAndScattersCountAnywhere) {
    // Chefs in the top left run along four lines; the scatters on reels 0, 2 and 4 cut the others short.
    const Board board =
        BoardFromRows({{Chef, Chef, Chef, Tuba, Ham}, {S, Chef, S, Chef, Bread}, {Tuba, Ham, Chef, Bread, S}});
    const BoardWins all = Judge(board, 0.5, 30);
    std::vector<int> lines;
    for (const Win& win : all.outcome.wins) lines.push_back(win.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 12, 22}));
    // Three chefs pay 20, and four, with the one in the middle of reel 3, pay 80: 200 in odds, 100
    // at 0.5 a line.
    EXPECT_EQ(all.outcome.Total(), 0.5 * (20 + 80 + 80 + 20));
    // Cells run down each reel in turn, reel x 3 + row: the middle of reel 2 is 7, the bottom of
    // reel 4 is 14.
    EXPECT_EQ(all.outcome.scatters.cells, (Cells{1, 7, 14}));
    EXPECT_TRUE(all.outcome.scatters.isWin);
    const BoardWins one = Judge(board, 0.5, 1);
    EXPECT_TRUE(one.outcome.wins.empty());
    EXPECT_TRUE(one.outcome.scatters.isWin) << "whatever the lines played";
}

TEST(MaltPavilionRules, GoldenScattersAreCountedAndEndLines) {
    const Board board = BoardFromRows({{Ham, GoldenScatter, Ham, Ham, Ham},
                                       {Chef, Tuba, Bread, Ham, Tuba},
                                       {Tuba, Chef, GoldenScatter, Bread, Chef}});
    const BoardWins wins = Judge(board, 1, 30);
    EXPECT_EQ(wins.goldenScatters, (Cells{3, 8}));
    for (const Win& win : wins.outcome.wins) EXPECT_NE(win.line, 2) << "the top row stops at the golden scatter";
}

}  // namespace
}  // namespace gh::malt_pavilion
