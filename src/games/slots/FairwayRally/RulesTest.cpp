#include "games/slots/FairwayRally/Rules.h"

#include <gtest/gtest.h>

namespace gh::fairway {
namespace {

// The middle row is line 1 read from either end; the rows above and below are of no use to a line.
double MiddleRow(std::array<int, kReels> row, int lines = 5) {
    const Board board = BoardFromRows(
        {{啤酒, 球鞋, 風旗, 球袋, 球車}, {row[0], row[1], row[2], row[3], row[4]}, {球車, 球袋, 啤酒, 風旗, 球鞋}});
    double pay = 0;
    for (const Win& win : CalAllBingoLines(board, {.totalBet = 2.0 * lines, .lines = lines, .betUnit = 2}).wins) {
        pay += win.line == 1 || win.line == 1 + kLinePairs ? win.amount / 2 : 0;
    }
    return pay;
}

TEST(FairwayRallyRules, LinesFromTheLeftAndFromTheRight) {
    EXPECT_EQ(MiddleRow({白球, 白球, 白球, 白球, 白球}), 1000);  // five from the left hide the right
    EXPECT_EQ(MiddleRow({白球, 白球, 雙球, 橙球, 球鞋}), 50);    // the double counts, the other ball ends it
    // From the left: two doubles take the white ball, then a double again: white x4. From the right: orange x2.
    EXPECT_EQ(MiddleRow({雙球, 雙球, 白球, 雙球, 橙球}), 200 + 5);
    EXPECT_EQ(MiddleRow({球鞋, 啤酒, 球車, 球車, 球車}), 25);  // three carts from the right
    EXPECT_EQ(MiddleRow({雙球, 雙球, 啤酒, 球鞋, 風旗}), 25);  // two doubles alone
    EXPECT_EQ(MiddleRow({地鼠, 地鼠, 地鼠, 球鞋, 啤酒}), 0);   // animals pay no line
    EXPECT_EQ(MiddleRow({啤酒, 啤酒, 球鞋, 啤酒, 啤酒}), 2 + 2);
    EXPECT_EQ(MiddleRow({啤酒, 啤酒, 球鞋, 啤酒, 啤酒}, 9), 2 + 2);  // more than five lines count as five
    EXPECT_EQ(MiddleRow({雙球, 雙球, 白球, 雙球, 白球}), 1000);      // white x5 from the left hides the right
    EXPECT_EQ(MiddleRow({白球, 雙球, 橙球, 球鞋, 啤酒}), 5);         // white x2
    EXPECT_EQ(MiddleRow({雙球, 雙球, 雙球, 球車, 啤酒}), 100);       // double x3
    EXPECT_EQ(MiddleRow({白球, 白球, 白球, 橙球, 橙球}), 50 + 5);    // white x3, then orange x2 from the right
    EXPECT_EQ(MiddleRow({地鼠, 啤酒, 啤酒, 啤酒, 啤酒}), 25);        // the animal's side pays nothing, beer x4
    EXPECT_EQ(MiddleRow({雙球, 雙球, 雙球, 雙球, 雙球}), 2000);
}

// Line 4 runs down and up (rows 0, 1, 2, 1, 0), line 5 up and down (2, 1, 0, 1, 2). Here three carts lie on line 4
// from the left and on line 5 from the left; two white balls on line 4 from the right. The wins come in the order
// L4, R4, L5.
TEST(FairwayRallyRules, TheCrossingLinesReadTheirCells) {
    const Board board =
        BoardFromRows({{球車, 啤酒, 球車, 風旗, 白球}, {球袋, 球車, 啤酒, 白球, 橙球}, {球車, 風旗, 球車, 球袋, 啤酒}});
    const Outcome outcome = CalAllBingoLines(board, {.totalBet = 10, .lines = 5, .betUnit = 2});
    ASSERT_EQ(outcome.wins.size(), 3u);
    const std::array<std::array<double, 3>, 3> expected{{{4, 球車, 25 * 2}, {9, 白球, 5 * 2}, {5, 球車, 25 * 2}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(outcome.wins[i].line, expected[i][0]) << i;
        EXPECT_EQ(outcome.wins[i].symbol, expected[i][1]) << i;
        EXPECT_EQ(outcome.wins[i].amount, expected[i][2]) << i;
    }
    EXPECT_EQ(outcome.wins[0].cells, (Cells{0, 4, 8}));
    EXPECT_EQ(outcome.wins[1].cells, (Cells{12, 10}));
    EXPECT_EQ(outcome.wins[2].cells, (Cells{2, 4, 6}));
}

// Three white balls along the top row are line 2 from the left, 50 times the line bet; a bet on one line scores
// only line 1 from either end, and the top row pays nothing.
TEST(FairwayRallyRules, OnlyTheLinesBetAreScored) {
    const Board board =
        BoardFromRows({{白球, 白球, 白球, 球鞋, 啤酒}, {球鞋, 啤酒, 風旗, 球袋, 球車}, {球車, 球袋, 啤酒, 風旗, 球鞋}});
    EXPECT_TRUE(CalAllBingoLines(board, {.totalBet = 2, .lines = 1, .betUnit = 2}).wins.empty());
    const Outcome two = CalAllBingoLines(board, {.totalBet = 4, .lines = 2, .betUnit = 2});
    ASSERT_EQ(two.wins.size(), 1u);
    EXPECT_EQ(two.wins[0].line, 2);
    EXPECT_EQ(two.wins[0].amount, 50 * 2);
}

// The room's pays, once they hold 81 keys, price the lines: here three white balls on the middle row pay 70 times the
// line bet where the built-in table gives 50, and two orange balls from the right keep their built-in 5, as the room
// names no pay for them. With 80 keys the built-in table prices everything.
TEST(FairwayRallyRules, TheRoomsPaysOnceTheyAreWhole) {
    const Board board =
        BoardFromRows({{啤酒, 球鞋, 風旗, 球袋, 球車}, {白球, 白球, 白球, 橙球, 橙球}, {球車, 球袋, 啤酒, 風旗, 球鞋}});
    const Stake stake{.totalBet = 10, .lines = 5, .betUnit = 2};
    SentPays sent;
    for (int key = 1000; std::ssize(sent) < 80; ++key) sent[key] = 1;  // keys of no symbol, to fill the table
    sent[白球 * 10 + 3] = 70;
    sent.erase(1000);
    ASSERT_EQ(sent.size(), 80u);
    const auto total = [&](const SentPays& pays) { return CalAllBingoLines(board, stake, pays).Total() / 2; };
    EXPECT_EQ(total(sent), 50 + 5);
    sent[1000] = 1;
    EXPECT_EQ(total(sent), 70 + 5);
}

TEST(FairwayRallyRules, AnimalsOnThreeReelsFromEitherEnd) {
    const Board gophers =
        BoardFromRows({{地鼠, 球鞋, 風旗, 球袋, 鴨子}, {啤酒, 地鼠, 球車, 鴨子, 球車}, {球車, 球袋, 地鼠, 風旗, 鴨子}});
    const std::vector<AnimalRun> runs = AnimalRuns(gophers);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].animal, 地鼠);
    EXPECT_EQ(runs[0].reels, 3);
    const Board ducks =
        BoardFromRows({{啤酒, 球鞋, 鴨子, 鴨子, 鴨子}, {啤酒, 地鼠, 球車, 球袋, 球車}, {球車, 球袋, 風旗, 風旗, 球鞋}});
    ASSERT_EQ(AnimalRuns(ducks).size(), 1u);
    EXPECT_EQ(AnimalRuns(ducks)[0].onReel, (std::array{false, false, true, true, true}));
    // Two reels from each end are two runs of two: no win. Five reels are one run of five.
    const Board split =
        BoardFromRows({{鯰魚, 球鞋, 風旗, 鯰魚, 啤酒}, {啤酒, 鯰魚, 球車, 球袋, 鯰魚}, {球車, 球袋, 啤酒, 風旗, 球鞋}});
    EXPECT_TRUE(AnimalRuns(split).empty());
    const Board whole =
        BoardFromRows({{鯰魚, 球鞋, 風旗, 鯰魚, 啤酒}, {啤酒, 鯰魚, 鯰魚, 球袋, 鯰魚}, {球車, 球袋, 啤酒, 風旗, 球鞋}});
    ASSERT_EQ(AnimalRuns(whole).size(), 1u);
    EXPECT_EQ(AnimalRuns(whole)[0].reels, 5);
}

}  // namespace
}  // namespace gh::fairway
