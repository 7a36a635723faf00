/*
 * Checks the pay keys, the scoring of a board and the blur strip against results worked out by
 * hand. Boards are written as rows, the way they look on screen, and most go through AwardCal with
 * one shared stake whose bet unit is 1, so an amount reads directly as pay times ways. WinOf then
 * picks one symbol's win out of the outcome, because wilds can make other symbols win on the same
 * board.
 */
#include "games/slots/ProsperOak/Rules.h"

#include <gtest/gtest.h>

namespace gh::prosper_oak {
namespace {

constexpr int W = Wild;
constexpr int FW = FeatureWild;
constexpr int Blank = Eight;
// A bet unit of 1 at level 1: a total bet of 48.
const Stake kStake{.totalBet = 48, .lines = 1, .betUnit = 1};

// The pointer leads into the outcome's own list, so the outcome must outlive it. Null means that
// the symbol did not win.
const Win* WinOf(const Outcome& outcome, int symbol) {
    const auto found = std::ranges::find(outcome.wins, symbol, &Win::symbol);
    return found == outcome.wins.end() ? nullptr : &*found;
}

// The gold dragon is in group 13, so five reels give 3 x 13 + 5 - 2 = 42. Two reels are too few
// for a key and give 0.
TEST(ProsperOakRules, KeysCountThreeAGroupFromEight) {
    EXPECT_EQ(PayKeyOf(Eight, 3), 1);
    EXPECT_EQ(PayKeyOf(Q, 4), 5) << "J to A pay on J's keys";
    EXPECT_EQ(PayKeyOf(Monkey, 5), 18);
    EXPECT_EQ(PayKeyOf(Dragon, 3), 19) << "Horse to Dragon pay on Horse's";
    EXPECT_EQ(PayKeyOf(GDDragon, 5), 42);
    EXPECT_EQ(PayKeyOf(SCATTER, 3), 43);
    EXPECT_EQ(PayKeyOf(Monkey, 2), 0);
}

// In the second case the reels hold two J, a J and a wild, a feature wild, then one J: 2 x 2 x 3 x
// 1 = 12 ways. Key 5 pays 10, so the win is 120. The monkey on the first reel also runs over three
// reels through the same wilds, which is why the test looks up one symbol and not the total.
TEST(ProsperOakRules, WaysFromHandWorkedBoards) {
    const struct {
        const char* what;
        Board board;
        int symbol;
        int reels, ways;
        double win;
    } cases[] = {
        {"a monkey on each of the first three reels: 10",
         BoardFromRows({{Monkey, Q, Horse, Eight, Q}, {J, Monkey, A, Tiger, J}, {K, Eight, Monkey, K, A}}), Monkey, 3,
         1, 10},
        {"J twice, J and a wild, a feature wild, J: 2 x 2 x 3 x 1 ways on Jx4",
         BoardFromRows({{J, J, FW, J, K}, {J, W, A, Horse, Q}, {Monkey, Q, Tiger, Eight, A}}), J, 4, 12, 120},
        {"a tiger on every reel pays on Horse x5",
         BoardFromRows({{Tiger, Tiger, Tiger, Tiger, Tiger}, {J, K, J, K, J}, {Q, A, Q, A, Q}}), Tiger, 5, 1, 30},
        {"a gold tiger on three reels",
         BoardFromRows({{GDTiger, GDTiger, GDTiger, J, K}, {J, K, J, K, J}, {Q, A, Q, A, Q}}), GDTiger, 3, 1, 20},
    };
    for (const auto& [what, board, symbol, reels, ways, win] : cases) {
        const Outcome outcome = AwardCal(board, kStake, false);
        const Win* run = WinOf(outcome, symbol);
        // A missing win has to stop the test here, since the next lines read through the pointer.
        ASSERT_NE(run, nullptr) << what;
        EXPECT_EQ(run->count, reels) << what;
        EXPECT_EQ(run->ways, ways) << what;
        // Exact comparison works because the pays, the ways and the bet unit are whole numbers
        // here.
        EXPECT_EQ(run->amount, win) << what;
    }
}

// Counted as one J to A group, the first three reels would hold 2, 3 and 3 matching cells, 18 ways
// worth 90. Apart, K and Q have one way each and pay 5 each.
TEST(ProsperOakRules, EachSymbolOfAGroupPaysOnItsOwn) {
    const Outcome outcome = AwardCal(
        BoardFromRows({{K, K, K, Eight, A}, {Q, Q, Q, Monkey, Horse}, {Tiger, J, A, Eight, J}}), kStake, false);
    ASSERT_NE(WinOf(outcome, K), nullptr);
    ASSERT_NE(WinOf(outcome, Q), nullptr);
    EXPECT_EQ(WinOf(outcome, K)->amount, 5);
    EXPECT_EQ(WinOf(outcome, Q)->amount, 5);
    EXPECT_EQ(outcome.Total(), 10);
}

TEST(ProsperOakRules, TheScatterPaysOnTheTotalBetAndAWildStandsInForIt) {
    const Outcome three = AwardCal(
        BoardFromRows({{SCATTER, SCATTER, SCATTER, J, K}, {J, K, Q, Q, A}, {Eight, Eight, J, K, Q}}), kStake, false);
    EXPECT_TRUE(three.scatters.isWin);
    EXPECT_EQ(three.scatters.amount, 5 * 48);

    const Outcome wild = AwardCal(
        BoardFromRows({{W, SCATTER, SCATTER, J, K}, {Q, A, Horse, Q, A}, {Tiger, Eight, J, K, Q}}), kStake, false);
    EXPECT_TRUE(wild.scatters.isWin) << "the wild on the first reel counts as a scatter";

    // The two bets lie far apart to show which one is used: 5 x 1 is 5, while the bet unit would
    // give 0.1.
    const Stake one{.totalBet = 1, .lines = 1, .betUnit = 0.02};
    const Outcome wholeBet = AwardCal(
        BoardFromRows({{SCATTER, SCATTER, SCATTER, J, K}, {J, K, Q, Q, A}, {Eight, Eight, J, K, Q}}), one, false);
    EXPECT_EQ(wholeBet.scatters.amount, 5) << "a total bet of exactly 1 is still the total bet, not the bet unit";

    // Three scatters in a row are not enough: a run has to start on the first reel, and here that
    // reel has neither a scatter nor a wild.
    const Outcome late =
        AwardCal(BoardFromRows({{J, SCATTER, SCATTER, SCATTER, K}, {Q, A, Horse, Q, A}, {Tiger, Eight, K, K, Q}}),
                 kStake, false);
    EXPECT_FALSE(late.scatters.isWin) << "none on the first reel";
}

// A wild on each reel and nothing else that pays: every symbol runs five reels, one way each. Eight 5, J to A 15 each,
// the monkey 88, Horse to Dragon 30 each, the gold animals 100, 125, 180 and 300: 978 on the bet unit; the scatter
// 50 x 48 on the total bet.
TEST(ProsperOakRules, AWildOnEveryReelRunsEverySymbolOverFiveReels) {
    // Big cells fill the other places because they count for no symbol outside a free game, which
    // leaves the wild as each reel's only way.
    const Board board = BoardFromRows({{W, W, W, W, W},
                                       {MonkeyBig, HorseBig, TigerBig, PhoenixBig, DragonBig},
                                       {DragonBig, PhoenixBig, TigerBig, HorseBig, MonkeyBig}});
    const Outcome outcome = AwardCal(board, kStake, false);
    EXPECT_EQ(std::ssize(outcome.wins), 14) << "Eight to the gold dragon";
    for (const Win& win : outcome.wins) {
        EXPECT_EQ(win.count, 5) << win.symbol;
        EXPECT_EQ(win.ways, 1) << win.symbol;
    }
    // Total() takes in the scatter's amount as well, so it is subtracted to leave the wins on the
    // bet unit.
    EXPECT_EQ(outcome.Total() - outcome.scatters.amount, 978);
    EXPECT_EQ(outcome.scatters.amount, 50 * 48);
}

TEST(ProsperOakRules, InAFreeGameABigAnimalsReelCountsThree) {
    // Reel 2: blank, blank, big; reel 3: big, big, blank; reel 4: big, A, blank.
    const Board board = BoardFromRows(
        {{GDTiger, Blank, TigerBig, TigerBig, Q}, {J, Blank, TigerBig, A, K}, {K, TigerBig, Blank, Blank, A}});
    const Outcome outcome = AwardCal(board, kStake, true);
    const Win* free = WinOf(outcome, GDTiger);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->count, 4);
    // Reel 4 has an A among its cells, so it is not all animal and blanks, and its single big cell
    // counts one way instead of three.
    EXPECT_EQ(free->ways, 1 * 3 * 3 * 1);
    // The gold tiger over four reels has key 3 x 11 + 4 - 2 = 35, which pays 45.
    EXPECT_EQ(free->amount, 45 * 9);
    EXPECT_EQ(WinOf(AwardCal(board, kStake, false), GDTiger), nullptr) << "outside a free game a big cell is nothing";
}

// The table passed in replaces kPays whole. The monkey's three reels give key 16, which pays 12
// here instead of 10.
TEST(ProsperOakRules, TheServersTableHoldsOnceItHasAnEntry) {
    const Board board =
        BoardFromRows({{Monkey, Q, Horse, Eight, Q}, {J, Monkey, A, Tiger, J}, {K, Eight, Monkey, K, A}});
    EXPECT_EQ(AwardCal(board, kStake, false, {{16, 12}}).Total(), 12);
}

// Level 1 takes no step, so the horse is still ordinary; level 5 takes four and reaches the dragon
// at index 12.
TEST(ProsperOakRules, TheStripGildsOneAnimalALevel) {
    EXPECT_EQ(StripAt(1)[9], Horse);
    EXPECT_EQ(StripAt(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 12, 13}));
    EXPECT_EQ(StripAt(5)[12], GDDragon);
}

}  // namespace
}  // namespace gh::prosper_oak
