/*
 * Checks the rules on hand-made boards, with expected amounts written as products of bet, pay and
 * multipliers. WithTopRow varies one row over fixed filler, and Play evaluates a board with the
 * game's own pays at 25 per line. The other tests cover the room's table, award keys, the reel of
 * the second shell and the split of free-game totals, calling those functions directly.
 */
#include "games/slots/VastAzure/Rules.h"

#include <gtest/gtest.h>

namespace gh::vast_azure {
namespace {

constexpr int W = 殺人鯨;
constexpr int S = 貝殼;

// The middle and bottom rows never pay: no two neighbours match on any line through them.
Board WithTopRow(std::initializer_list<int> top) {
    return BoardFromRows({top, {J, 海星, Ten, 海馬, J}, {Q, Ten, 熱帶魚, A, K}});
}

// Lines 1 and 2 by default: the middle row, which pays nothing, and the top row.
Outcome Play(const Board& board, int lines = 2, double multiplier = 1) {
    // The total bet grows with the lines, so ten lines stake 250 and raise the shell pay, while a
    // line win stays tied to 25.
    return Evaluate(board, {.totalBet = 25.0 * lines, .lines = lines, .betUnit = 25, .multiplier = multiplier}, kPays);
}

// Every board is read on line 2, the top row, with a bet of 25 per line.
TEST(VastAzureRules, PaysTheTopRowFromTheLeft) {
    struct Case {
        std::initializer_list<int> top;
        double win;
        const char* why;
    };
    const Case cases[] = {
        {{鯊魚, W, 鯊魚, K, A}, 25 * 25 * 2, "three sharks with a wild: 25, doubled"},
        {{W, W, W, W, W}, 25 * 2500 * 2, "five wilds pay as wilds, doubled too"},
        {{W, 海馬, Q, K, A}, 0, "a seahorse needs three"},
        {{W, Nine, K, A, Q}, 25 * 2 * 2, "two nines pay, doubled by the wild"},
        {{W, W, S, K, A}, 0, "two wilds alone pay nothing"},
        {{鯊魚, 鯊魚, S, 鯊魚, 鯊魚}, 25 * 2, "the shell ends the run at two sharks"},
        {{S, 鯊魚, 鯊魚, 鯊魚, 鯊魚}, 0, "a shell first leaves no run"},
        {{海龜, 海龜, 海龜, 海龜, W}, 25 * 750 * 2, "a wild at the end still doubles"},
    };
    for (const Case& test : cases) {
        const Outcome outcome = Play(WithTopRow(test.top));
        EXPECT_EQ(outcome.Total(), test.win) << test.why;
        if (test.win > 0) {
            ASSERT_EQ(outcome.wins.size(), 1u) << test.why;
            EXPECT_EQ(outcome.wins[0].line, 2) << test.why;
        }
    }
}

TEST(VastAzureRules, ShellsPayByTheReelsThatShowThem) {
    // Two shells, both on the first reel, count as one reel and fall short of a win.
    const Board twoOnOneReel = BoardFromRows({{S, J, Q, K, A}, {S, Q, J, A, K}, {J, K, A, Q, J}});
    EXPECT_EQ(Play(twoOnOneReel).scatters.Reels(), 1);
    EXPECT_EQ(Play(twoOnOneReel).Total(), 0);

    // The paying reels need not be neighbours, nor the shells in the same row.
    const Board firstAndLast = BoardFromRows({{S, J, Q, K, A}, {J, Q, J, A, K}, {A, K, A, Q, S}});
    const Outcome outcome = Play(firstAndLast, 10);
    EXPECT_TRUE(outcome.scatters.isWin);
    EXPECT_EQ(outcome.scatters.amount, 250 * 2) << "total bet 250, two reels pay 2";
    EXPECT_EQ(outcome.scatters.Count(), 2);
    EXPECT_EQ(AwardKey(S, 2), 41);
}

TEST(VastAzureRules, OnlyThePlayedLinesAreJudgedAndTheFreeGameMultipliesEverything) {
    // Line 11 runs 1-0-1-2-1: five seahorses there, and no three on any other line.
    const Board board = BoardFromRows({{A, 海馬, J, K, Q}, {海馬, Q, 海馬, Ten, 海馬}, {K, J, A, 海馬, J}});
    EXPECT_EQ(Play(board, 10).Total(), 0);
    EXPECT_EQ(Play(board, 25).Total(), 25 * 250);

    const Board withShells = BoardFromRows({{鯊魚, W, 鯊魚, K, S}, {J, 海星, Ten, 海馬, J}, {Q, S, 熱帶魚, A, K}});
    const Outcome free = Play(withShells, 2, 3);
    EXPECT_EQ(free.wins.at(0).amount, 25 * 25 * 2 * 3) << "the wild's line is multiplied by 6";
    // The wild doubles its own line but not the shells: 50 * 2 * 3 = 300.
    EXPECT_EQ(free.scatters.amount, 50 * 2 * 3);
}

TEST(VastAzureRules, TheRoomsTableStandsWholeAndAMissingKeyPaysNothing) {
    // The room pays the sharks' three at 40 and lacks the shells' keys.
    const PayTable room = PaysFrom({{AwardKey(鯊魚, 3), 40}, {AwardKey(W, 5), 1000}});
    const Board board = BoardFromRows({{鯊魚, 鯊魚, 鯊魚, K, S}, {J, 海星, Ten, 海馬, J}, {Q, S, 熱帶魚, A, K}});
    // Shells show on the second and last reels, which the game's own table would pay 2 * 2 = 4;
    // the room's table has no key for them, so they get 0.
    const Outcome outcome = Evaluate(board, {.totalBet = 2, .lines = 2, .betUnit = 1}, room);
    EXPECT_EQ(outcome.wins.at(0).amount, 40);
    EXPECT_EQ(outcome.scatters.amount, 0);
    // Key 40 has to come back through SplitKey as five wilds: 40 - 37 + 2 = 5.
    EXPECT_EQ(room.Pay(W, 5), 1000);
    EXPECT_EQ(PaysFrom({}).Pay(海馬, 4), 75) << "an empty room table leaves the game's own";
}

TEST(VastAzureRules, AwardKeysFollowEachSymbolsFirstKeyAndShortestRun) {
    EXPECT_EQ(AwardKey(海馬, 4), 10) << "4 + 9 - 3";
    EXPECT_EQ(AwardKey(鯊魚, 2), 1);
    EXPECT_EQ(AwardKey(Nine, 5), 27);
    EXPECT_EQ(AwardKey(W, 5), 40);
    // 0 reads the table's empty first row, 14 is one past the last symbol, and -1 lies just beside
    // the two negative numbers that do have a meaning.
    for (const int notASymbol : {0, 14, -1, 99}) {
        const AwardIndex index = AwardIndexOf(notASymbol);
        EXPECT_EQ(index.firstKey, 0) << notASymbol;
        EXPECT_EQ(index.shortestRun, 0) << notASymbol;
    }
    EXPECT_EQ(AwardIndexOf(-2).shortestRun, 2);
    EXPECT_EQ(AwardIndexOf(-3).shortestRun, 3);
    EXPECT_EQ(AwardIndexOf(-3).firstKey, 0);
}

TEST(VastAzureRules, TheSecondShellHoldsTheReelsAfterIt) {
    const auto reelOf = [](std::initializer_list<int> top) { return SecondShellReel(WithTopRow(top)); };
    // Shells on reels 1 and 3, counted from 0, so only the last reel is held.
    EXPECT_EQ(reelOf({J, S, K, S, A}), 3);
    EXPECT_EQ(reelOf({S, S, K, A, Q}), 1);
    EXPECT_EQ(reelOf({A, K, Q, J, A}), 0);
    // The count reaches two on reel 0 and the search ends there, before the shell on the last reel
    // is seen.
    EXPECT_EQ(SecondShellReel(BoardFromRows({{S, J, Q, K, A}, {S, Q, J, A, S}, {J, K, A, Q, J}})), 0)
        << "two on the first reel hold nothing";
}

TEST(VastAzureRules, TheShellPickSplitsTheServersTotals) {
    // Writes the awards in their order, + for spins and x for a multiplier, so a swapped pair
    // fails as well as a wrong value.
    const auto text = [](int spins, int multiplier) {
        std::string awards;
        for (const ShellAward& award : ShellAwards(spins, multiplier)) {
            awards += (award.spins ? "+" : "x") + std::to_string(award.value) + " ";
        }
        return awards;
    };
    // 33 is 8 + 10 + 15, and x2 is the bare base, which has no split and adds no award.
    EXPECT_EQ(text(33, 2), "+10 +15 ");
    EXPECT_EQ(text(15, 10), "+7 x8 ");
    EXPECT_EQ(text(8, 15), "x5 x8 ");
    EXPECT_EQ(text(23, 7), "+15 x5 ");
    // Outside the ten pairs both shells still hold an award.
    EXPECT_EQ(text(20, 4), "+12 x2 ");
    // 33 splits into two awards and x10 into a third, one too many for two picks, so the extras
    // are given whole: 33 - 8 and 10 - 2.
    EXPECT_EQ(text(33, 10), "+25 x8 ");
    // Both totals equal the base, so no split is found and the two awards are still made, each
    // worth 0.
    EXPECT_EQ(text(8, 2), "+0 x0 ");
}

}  // namespace
}  // namespace gh::vast_azure
