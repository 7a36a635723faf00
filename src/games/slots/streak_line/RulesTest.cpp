/*
 * Checks the rules on hand-written boards whose wins can be worked out from the tables. Boards are
 * given as rows from the top, while wins report cells counted down each reel in turn. Most cases
 * go through Judge, with the stake chosen so that a line bet is 1 and a line's amount equals its
 * odds; the last one looks at how a room's table is accepted.
 */
#include "games/slots/streak_line/Rules.h"

#include <gtest/gtest.h>

namespace gh::streak_line {
namespace {

constexpr int W = Wild;
constexpr int C = Chest;

// Twenty lines at 1 a line: a total bet of 20.
constexpr Stake kStake{.totalBet = 20, .lines = 20};

// Filler rows that make no run of three on any line.
Board Middle(std::initializer_list<int> middle) {
    return BoardFromRows({{9, 10, 9, 10, 9}, middle, {10, 9, 10, 9, 10}});
}

// What line 1, the middle row, wins at 1 a line.
double Line1(std::initializer_list<int> middle) {
    double total = 0;
    for (const Win& win : Judge(Middle(middle), {.totalBet = 1, .lines = 1}, false).outcome.wins) total += win.amount;
    return total;
}

TEST(StreakLineRules, LinesReadFromTheLeft) {
    EXPECT_EQ(Line1({3, 3, 3, 5, 6}), 20);
    EXPECT_EQ(Line1({W, W, 3, 3, 6}), 100) << "leading wilds count for the symbol after them";
    EXPECT_EQ(Line1({1, W, 1, W, 1}), 5000);
    // The 2 ends the run at two, and the 1s after it don't count. Symbols 1 to 4 have odds for a
    // pair, 5 to 10 have none.
    EXPECT_EQ(Line1({1, 1, 2, 1, 1}), 5) << "a pair of the best symbol pays";
    EXPECT_EQ(Line1({5, 5, 6, 6, 6}), 0) << "a pair of the others doesn't";
    EXPECT_EQ(Line1({W, W, W, W, W}), 0);
    // The run is three chests long, but the Chest row is all zeros. The same chests do earn a
    // scatter award, which Line1 doesn't add.
    EXPECT_EQ(Line1({C, C, C, 4, 4}), 0) << "chests on a line are no run";
}

TEST(StreakLineRules, EveryPlayedLinePays) {
    // A block of 4s in the top left: six lines run through it, three of them into the fourth reel.
    const Board board = BoardFromRows({{4, 4, 4, 8, 7}, {6, 4, 4, 4, 7}, {5, 9, 4, 6, 8}});
    const Judgement judgement = Judge(board, kStake, false);
    std::vector<std::pair<int, int>> runs;
    for (const Win& win : judgement.outcome.wins) runs.emplace_back(win.line, win.count);
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{2, 3}, {4, 4}, {8, 3}, {12, 4}, {14, 4}, {18, 3}}));
    EXPECT_EQ(judgement.outcome.Total(), 20 + 100 + 20 + 100 + 100 + 20);
    EXPECT_EQ(Judge(board, {.totalBet = 3, .lines = 3}, false).outcome.Total(), 20) << "only the lines played";
}

TEST(StreakLineRules, ChestsPayTheTotalBetFromThreeReels) {
    // Reels 1, 3 and 5 show a chest, reel 4 a wild: four chest reels.
    const Board four = BoardFromRows({{C, 7, 8, 9, 10}, {6, 5, C, W, 8}, {9, 10, 6, 7, C}});
    const Judgement judgement = Judge(four, kStake, false);
    EXPECT_EQ(judgement.chestReels, 4);
    EXPECT_EQ(judgement.outcome.scatters.amount, 20 * 10);
    // A cell is reel x 3 + row, both from 0: the wild on the fourth reel's middle row is 3 x 3 + 1
    // = 10. It is listed among the chests.
    EXPECT_EQ(judgement.outcome.scatters.cells, (Cells{0, 7, 10, 14}));

    const Board two = BoardFromRows({{C, 7, 8, 9, 10}, {6, 5, C, 7, 8}, {9, 10, 6, 7, 6}});
    EXPECT_EQ(Judge(two, kStake, false).outcome.scatters.amount, 0) << "two reels";
    const Board three = BoardFromRows({{C, 7, 8, 9, 10}, {6, W, C, 7, 8}, {9, 10, 6, 7, 6}});
    EXPECT_EQ(Judge(three, kStake, false).outcome.scatters.amount, 20 * 3) << "a wild makes the third";
    // Three reels would be enough for the award, so only the lack of a chest holds it back.
    const Board wildsAlone = BoardFromRows({{W, 7, 8, 9, 10}, {6, 5, W, 7, 8}, {9, 10, 6, 7, W}});
    EXPECT_FALSE(Judge(wildsAlone, kStake, false).outcome.scatters.isWin) << "wilds need a chest";
    const Board five = BoardFromRows({{C, C, C, C, C}, {6, 5, 7, 7, 8}, {9, 10, 6, 8, 6}});
    EXPECT_EQ(Judge(five, kStake, false).outcome.scatters.amount, 20 * 100);
}

TEST(StreakLineRules, TheStreakNeedsTheWildOnReelTwoThenFour) {
    const auto flags = [](Board board) {
        const Judgement judgement = Judge(board, kStake, false);
        return std::pair{judgement.warning, judgement.streak};
    };
    EXPECT_EQ(flags(BoardFromRows({{9, W, 8, 7, 6}, {5, 4, 3, 2, 1}, {6, 7, 8, 9, 10}})), std::pair(true, false));
    // A wild on the fourth reel alone sets neither flag, as the streak is looked for only once the
    // second reel has its wild.
    EXPECT_EQ(flags(BoardFromRows({{9, 8, 8, W, 6}, {5, 4, 3, 2, 1}, {6, 7, 8, 9, 10}})), std::pair(false, false));
    EXPECT_EQ(flags(BoardFromRows({{9, 8, 8, 7, 6}, {5, 4, 3, 2, 1}, {6, W, 8, W, 10}})), std::pair(true, true));
}

TEST(StreakLineRules, AFeatureSpinTurnsReelsTwoAndFourWild) {
    // Plain reels 1, 3 and 5 with a 2 on the middle row: every line through it takes five 2s and wilds.
    const Board board = BoardFromRows({{8, 1, 9, 3, 10}, {2, 5, 2, 6, 2}, {C, 7, C, 10, C}});
    const Judgement judgement = Judge(board, kStake, true);
    EXPECT_FALSE(judgement.streak);
    // The key's count is 5 - 4 = 1, with odds of 0; without the bonus the award would be 20 x 100.
    EXPECT_EQ(judgement.outcome.scatters.amount, 0) << "five chest reels less the bonus of four";
    double lineOne = 0;
    for (const Win& win : judgement.outcome.wins) lineOne += win.line == 1 ? win.amount : 0;
    EXPECT_EQ(lineOne, 1000);
}

TEST(StreakLineRules, AWholeRoomTableStandsInAndMissingKeysPayNothing) {
    ServerPays room = kPays;
    room[PayKey(3, 3)] = 7;
    EXPECT_EQ(PaysOf(room).Pay(3, 3), 7);
    room.erase(PayKey(4, 4));
    // Key 999 makes up for the erased one, so the table still has 81 keys and is accepted. The
    // missing pay then reads 0 rather than falling back to the game's own 100.
    room[999] = 0;
    EXPECT_EQ(PaysOf(room).Pay(4, 4), 0);
    EXPECT_EQ(PaysOf({{33, 7}}).Pay(3, 3), 20) << "a short table is not used";
    EXPECT_EQ(kPays.size(), 81u);
    EXPECT_EQ(PaysOf({}).Pay(ChestAward, 8), 102);
}

}  // namespace
}  // namespace gh::streak_line
