/*
 * Checks the game's money rules on hand-laid boards: ways wins, coin values, the award of a whole
 * spin and the choice of pay table. Boards are written row by row as a player sees them and stored
 * as flat cells, numbered down each reel in turn, with the top row of a free board after the base
 * cells. In the free-game tests each free spin is handed the coin record of the spin before it, so
 * a change to a trigger board shifts the figures expected of the spins that follow.
 */
#include "games/slots/LeYunDaHao3/Rules.h"

#include <gmock/gmock.h>

namespace gh::le_yun {
namespace {

using testing::ElementsAre;

// With a unit other than 1, odds and money differ: odds of 50 must come out as 100, so a win that
// missed the unit would fail its case.
constexpr double kUnit = 2;
// Plain ints, as the cells of a Board are. The figure in a name is the coin's value in the sums
// below: R18 counts 18.
constexpr int R8 = Red_Scatter8, R18 = Red_Scatter18, M38 = EightTrigramsMirror38, G = Green_Scatter, Au = Gold_Scatter;

// A free board as it is seen: the top row, then the three rows of the base board.
Board FreeBoard(std::initializer_list<std::initializer_list<int>> rows) {
    // A cell that the rows leave out stays 0.
    Board board(kFreeCells, 0);
    int row = 0;
    for (const auto& cells : rows) {
        int reel = 0;
        for (const int symbol : cells) {
            // Row 0 is the top row, so the base rows count from 1 and lose that 1 again. The
            // second reel's top cell is 16; the third reel's lowest is 3 x 2 + 3 - 1 = 8. A row or
            // reel too many throws through at() once it runs past the board.
            board.at(row == 0 ? kTopRowCell + reel : 3 * reel + row - 1) = symbol;
            ++reel;
        }
        ++row;
    }
    return board;
}

// Adds up the money of all the ways wins; a board without one gives an empty list and so 0.
double WaysTotal(const Board& board) {
    double sum = 0;
    for (const WaysWin& win : WaysWins(board, Magnification, kUnit)) sum += win.win;
    return sum;
}

TEST(LeYunDaHao3Rules, WaysPayTheirOddsOnTheBetUnitWithWildsFromTheSecondReel) {
    const struct {
        const char* what;
        Board board;
        double win;
    } cases[] = {
        {"lions on reels 1 to 3, none on reel 4: key 43, 1 way, 50 x 2",
         BoardFromRows(
             {{Lion, Jade, Lion, Ingot, Ace}, {Queen, Lion, King, Queen, King}, {Ingot, Ingot, Jade, Jade, Queen}}),
         100},
        {"aces twice on reel 1, a wild and an ace on reel 2, then one each: key 14, 2 x 2 x 1 x 1 ways, 8 x 4 x 2",
         BoardFromRows({{Ace, Wild, Ace, Ace, Lion}, {Ace, Ace, King, Queen, King}, {Jade, Lion, Ingot, Jade, Queen}}),
         64},
        {"a wild on reel 1 stands for nothing: the jades on reels 2 to 5 pay nothing",
         BoardFromRows(
             {{Wild, Jade, Jade, Jade, Jade}, {Queen, Lion, King, Queen, King}, {Ingot, Ingot, Lion, Lion, Queen}}),
         0},
        {"lucky bags on all five reels, one a wild: key 85, 1 way, 50 x 2",
         BoardFromRows({{LuckyBag, Wild, LuckyBag, LuckyBag, LuckyBag},
                        {Queen, Lion, King, Queen, King},
                        {Ingot, Ingot, Ace, Ace, Queen}}),
         100},
    };
    for (const auto& [what, board, win] : cases) {
        // The doubles are compared exactly, which holds because the odds, ways and unit here are
        // whole numbers.
        EXPECT_EQ(WaysTotal(board), win) << what;
    }
    const std::vector<WaysWin> aces = WaysWins(cases[1].board, Magnification, kUnit);
    // Asserted, not merely expected: the checks below read aces[0], which an empty list doesn't
    // have.
    ASSERT_EQ(aces.size(), 1u);
    EXPECT_EQ(aces[0].reels, 4);
    EXPECT_EQ(aces[0].ways, 4);
    // The order counts, not just the set. Reel 2 holds the wild in cell 3 and the ace in cell 4,
    // so 4 comes before 3.
    EXPECT_THAT(aces[0].cells, ElementsAre(0, 1, 4, 3, 6, 9)) << "each reel's aces, then its wilds";
}

TEST(LeYunDaHao3Rules, SixCoinsWinTheFreeGameAndTheCollectorsTakeInTheirShare) {
    const struct {
        const char* what;
        Board board;
        bool won;
        std::vector<std::pair<int, int>> values;  // cell, value
        double money;
        CoinBonus bonus = {};  // the cells that the round names to collect again
    } cases[] = {
        {"five red 8s and a gold: the gold takes in 40; (5 x 8 + 40) x 2",
         BoardFromRows({{R8, Ace, R8, Queen, R8}, {Au, Lion, King, R8, King}, {Ingot, R8, Ace, Jade, Queen}}),
         true,
         {{1, 40}},
         160},
        {"two red 18s, two red 8s, a mirror 38 and a green: the green takes in 90; (18 + 18 + 8 + 8 + 38 + 90) x 2",
         BoardFromRows({{R18, Ace, R8, Queen, R8}, {G, Lion, King, R18, King}, {Ingot, M38, Ace, Jade, Queen}}),
         true,
         {{1, 90}, {5, 38}},
         360},
        {"the same with a gold as well: the gold takes in the others and the green's 90, 180",
         BoardFromRows({{R18, Ace, R8, Queen, R8}, {G, Lion, King, R18, Au}, {Ingot, M38, Ace, Jade, Queen}}),
         true,
         {{1, 90}, {13, 180}},
         720},
        {"the trigger of the free game with its green and gold named to collect again: 38 + 3 x 18 = 92 for the green, "
         "92 + 92 for the gold; then the green 92 more, 184, and the gold 38 + 54 + 184 more, 460; "
         "(184 + 38 + 460 + 54) x 2",
         BoardFromRows(
             {{G, Ace, Lion, Queen, R18}, {King, Red_Scatter38, Queen, R18, Jade}, {Ingot, Jade, Au, Ace, R18}}),
         true,
         {{0, 184}, {8, 460}},
         1472,
         {.cells = {0, 8}, .odds = {92, 276}}},
        {"five coins only: no free game, no money",
         BoardFromRows({{R18, Ace, R8, Queen, R8}, {Ace, Lion, King, R18, King}, {Ingot, M38, Ace, Jade, Queen}}),
         false,
         {{5, 38}},
         0},
    };
    for (const auto& [what, board, won, values, money, bonus] : cases) {
        ScatterRecord record;
        // A new record for each case, so no coin is carried over from the board before.
        ScatterCal(record, board, false, Magnification, kUnit, bonus);
        EXPECT_EQ(record.isWin, won) << what;
        // Only the listed cells are checked. In the last case the mirror has its 38 although five
        // coins pay nothing.
        for (const auto& [cell, value] : values)
            EXPECT_EQ(record.ScatterValue.at(cell), value) << what << ", cell " << cell;
        EXPECT_EQ(record.rate_Scatter, money) << what;
        // On a base board both figures are the same; the next test carries rate_Scatter_first into
        // the free game.
        EXPECT_EQ(record.rate_Scatter_first, money) << what;
    }
}

TEST(LeYunDaHao3Rules, TheTriggersCoinsArePaidWithTheFirstFreeSpinAndHeldCoinsAreNotCountedAgain) {
    // The trigger: six red 8s, 6 x 8 x 2 = 96, which the base spin does not pay.
    const Board trigger =
        BoardFromRows({{R8, Ace, R8, Queen, R8}, {R8, Lion, King, R8, King}, {Ingot, R8, Ace, Jade, Queen}});
    // A base spin: not free, number 0, with an empty record and no bonus to collect.
    const Award base = AwardCal(trigger, kUnit, Magnification, false, 0, {}, {});
    EXPECT_EQ(base.total, 0);
    // The record keeps the 96 that the total leaves out; free spin 1 finds it there.
    EXPECT_EQ(base.scatters.rate_Scatter_first, 96);

    // Free spin 1 keeps the six coins and lands a green on reel 2's top row: it takes in 48, 48 x 2; with the 96.
    const Board first = FreeBoard({{Ace, G, King, Queen, Jade},
                                   {R8, Ace, R8, Queen, R8},
                                   {R8, Lion, King, R8, King},
                                   {Ingot, R8, Ace, Jade, Queen}});
    const Award one = AwardCal(first, kUnit, Magnification, true, 1, base.scatters, {});
    EXPECT_THAT(one.scatters.pos_newScatter, ElementsAre(16));
    // Six held and one new. Counting the held coins as new would give 13.
    EXPECT_EQ(one.scatters.count_Scatter, 7);
    EXPECT_EQ(one.scatters.ScatterValue.at(16), 48);
    EXPECT_EQ(one.total, 96 + 96);

    // Free spin 2 lands a gold, names the green to collect again for 48 and brings a jackpot of 30: the gold takes in
    // 48 + 48, so (96 + 48) x 2 + 30.
    const Board second = FreeBoard({{Ace, G, King, Queen, Jade},
                                    {R8, Ace, R8, Queen, R8},
                                    {R8, Lion, King, R8, King},
                                    {Ingot, R8, Au, Jade, Queen}});
    // The green's second collection comes after the gold has landed: the gold takes in the six
    // reds' 48 and the green's first 48. Were the green raised to 96 beforehand, the gold would
    // hold 144.
    const Award two =
        AwardCal(second, kUnit, Magnification, true, 2, one.scatters, {.cells = {16}, .odds = {48}, .jackpot = 30});
    EXPECT_THAT(two.scatters.pos_newGoldScatter, ElementsAre(8));
    EXPECT_EQ(two.scatters.ScatterValue.at(8), 96);
    EXPECT_EQ(two.scatters.ScatterValue.at(16), 96) << "the green has collected again";
    // Only what this spin adds is paid: the gold's 96 and the green's further 48, each on the
    // unit, then the jackpot as it stands. The trigger's 96 went out with free spin 1.
    EXPECT_EQ(two.total, 2 * 96 + 2 * 48 + 30);
}

TEST(LeYunDaHao3Rules, AFreeSpinPaysItsCoinsAloneAndItsWaysWinNothing) {
    const Board trigger =
        BoardFromRows({{R8, Ace, R8, Queen, R8}, {R8, Lion, King, R8, King}, {Ingot, R8, Ace, Jade, Queen}});
    const Award base = AwardCal(trigger, kUnit, Magnification, false, 0, {}, {});
    // The six coins stay; lions on reels 1 to 3 (cells 2, 3 and 7) make one way of three, 50 x 2 on a base board.
    const Board lions = FreeBoard({{Ace, King, Queen, Jade, Ace},
                                   {R8, Lion, R8, Queen, R8},
                                   {R8, Ace, Lion, R8, King},
                                   {Lion, R8, Ace, Jade, Queen}});
    // The top row's cells come last, so the first kBaseCells are the same board without it.
    const Board lionsOnTheBase(lions.begin(), lions.begin() + kBaseCells);
    // The six coins are on this board too, but their 96 stays out of a base spin's total, which
    // leaves the lions' 100.
    EXPECT_EQ(AwardCal(lionsOnTheBase, kUnit, Magnification, false, 0, {}, {}).total, 100);
    // Free spin 1 lands no coin: it pays the trigger's 6 x 8 x 2 and nothing for the lions.
    const Award free = AwardCal(lions, kUnit, Magnification, true, 1, base.scatters, {});
    EXPECT_TRUE(free.ways.empty());
    EXPECT_EQ(free.total, 96);
}

TEST(LeYunDaHao3Rules, ASpinAgainIsNoCoinAndTheServersTableHoldsFromItsEightyFirstEntry) {
    const Board board =
        BoardFromRows({{R8, Ace, R8, Queen, R8}, {SpinAgain, Lion, King, R8, King}, {Ingot, R8, Ace, Jade, Queen}});
    ScatterRecord record;
    ScatterCal(record, board, false, Magnification, kUnit, {});
    EXPECT_EQ(record.count_Scatter, 5);
    EXPECT_THAT(record.pos_SpinAgain, ElementsAre(1));
    EXPECT_FALSE(record.isWin);

    std::map<int, int> server;
    // The server's entries include key 43, so a result of 50 shows that its table was passed over
    // whole, not that one key was missing.
    for (int key = 0; key < 80; ++key) server[key] = 1;
    EXPECT_EQ(PaysInUse(server).at(43), 50) << "80 entries: the game's own table";
    // Key 80 is the 81st entry; with it the server's 1 replaces the game's 50.
    server[80] = 1;
    EXPECT_EQ(PaysInUse(server).at(43), 1);
}

}  // namespace
}  // namespace gh::le_yun
