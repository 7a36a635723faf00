#include "games/slots/MightyDigger/Rules.h"

#include <gtest/gtest.h>

#include <map>

namespace gh::mighty_digger {
namespace {

constexpr int W = WILD;
constexpr int D = Dynamite;

// Top and bottom rows that make no line of their own with the middle row's first cells.
const std::initializer_list<int> kTop{Topaz, Ruby, Topaz, Ruby, Topaz};
const std::initializer_list<int> kBottom{Sapphire, Amethyst, Sapphire, Amethyst, Sapphire};

// Line 1 is the middle row; all 25 lines are played at a line bet of 1.
Outcome OnMiddleRow(std::initializer_list<int> middle, double multiplier = 1, const ServerPays& server = {}) {
    const Board board = BoardFromRows({kTop, middle, kBottom});
    return MightyDigger_WinCalculate(server).Evaluate(board, {.totalBet = 25, .lines = 25, .multiplier = multiplier});
}

double LineOne(const Outcome& outcome) {
    for (const Win& win : outcome.wins) {
        if (win.line == 1) {
            return win.amount;
        }
    }
    return 0;
}

TEST(MightyDiggerRules, LinesPayFromTheLeftWithWildsStandingInAndDynamiteEndingThem) {
    struct Case {
        std::initializer_list<int> middle;
        double pay;
    };
    const Case cases[] = {
        {{Kettle, Kettle, Kettle, Ruby, Lamp}, 40},  // Kettlex3
        {{W, W, Ruby, Ruby, Topaz}, 60},             // Rubyx4: the leading wilds pay as rubies
        {{W, W, W, D, Lamp}, 200},                   // WILDx3: the dynamite ends the line
        {{W, W, W, W, W}, 2000},                     // WILDx5
        {{D, Miner, Miner, Miner, Miner}, 0},        // a line that starts on a dynamite never pays
        {{Miner, Miner, D, Miner, Miner}, 0},
        {{Donkey, W, Donkey, Donkey, Pickaxe}, 600},  // Donkeyx4
        {{Lamp, Lamp, Kettle, Lamp, Lamp}, 0},
        {{Sapphire, Sapphire, Sapphire, Sapphire, Sapphire}, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.middle)));
        EXPECT_DOUBLE_EQ(LineOne(OnMiddleRow(c.middle)), c.pay);
    }
}

TEST(MightyDiggerRules, TheMultiplierOfTheFeatureMultipliesEveryLine) {
    EXPECT_DOUBLE_EQ(LineOne(OnMiddleRow({Kettle, Kettle, Kettle, Ruby, Lamp}, 3)), 120);
}

// The room's table takes over from 31 entries; one of 30 is the game's own size and is ignored.
TEST(MightyDiggerRules, ARoomTableNeedsThirtyOneEntries) {
    ServerPays server = kPays.ToServer();
    ASSERT_EQ(server.size(), 30u);
    server[PayKey(Kettle, 3)] = 7;
    EXPECT_DOUBLE_EQ(LineOne(OnMiddleRow({Kettle, Kettle, Kettle, Ruby, Lamp}, 1, server)), 40);
    server[PayKey(Kettle, 2)] = 1;
    EXPECT_DOUBLE_EQ(LineOne(OnMiddleRow({Kettle, Kettle, Kettle, Ruby, Lamp}, 1, server)), 7);
}

TEST(MightyDiggerRules, DynamitesAreCountedOncePerReelAndPayNothingThemselves) {
    const Board board = BoardFromRows(
        {{D, Topaz, Sapphire, D, Topaz}, {D, Amethyst, Topaz, Sapphire, Ruby}, {Ruby, Ruby, Sapphire, Topaz, D}});
    EXPECT_EQ(DynamiteReels(board), (std::vector<int>{0, 3, 4}));
    const Outcome outcome = MightyDigger_WinCalculate().Evaluate(board, {.totalBet = 25, .lines = 25});
    EXPECT_EQ(outcome.scatters.Count(), 4);
    EXPECT_FALSE(outcome.scatters.isWin);
    EXPECT_DOUBLE_EQ(outcome.Total(), 0);
}

// Cells are counted reel by reel, top to bottom: reel 0 holds the first two dynamites, reel 1 the third and fourth,
// reel 2 the fifth, reel 3 the sixth to eighth; reel 4 has none.
TEST(MightyDiggerRules, EachReelIsMarkedWithTheCountAtItsLastDynamite) {
    const Board board =
        BoardFromRows({{D, D, Topaz, D, Ruby}, {D, Amethyst, D, D, Topaz}, {Ruby, D, Sapphire, D, Topaz}});
    EXPECT_EQ(DynamiteMarks(board), (std::array<int, 6>{2, 4, 5, 8, 0, 0}));
    EXPECT_EQ(DynamiteMarks(BoardFromRows({kTop, kTop, kBottom})), (std::array<int, 6>{}));
}

// Reels are counted from 0: the cart numbered n rides over reel n - 1.
TEST(MightyDiggerRules, DynamitesWinUnlessTheirHighestReelIsThatOfTheCartAwardedLast) {
    const Board onReels1And3 = BoardFromRows({kTop, {Topaz, D, Ruby, D, Lamp}, kBottom});
    const Board onReel3 = BoardFromRows({kTop, {Topaz, Ruby, Ruby, D, Lamp}, kBottom});
    const Board none = BoardFromRows({kTop, {Topaz, Ruby, Ruby, Ruby, Lamp}, kBottom});
    struct Case {
        const Board& board;
        std::vector<int> awarded;
        bool wins;
    };
    const Case cases[] = {
        {onReels1And3, {}, true},      // no cart awarded yet
        {none, {}, false},             // no dynamite
        {onReel3, {3}, false},         // cart 4 awarded, the highest dynamite on its reel
        {onReels1And3, {3}, false},    // the reel 1 dynamite is not the highest
        {onReels1And3, {3, 1}, true},  // the cart awarded last is over reel 1
        {onReel3, {1, 2}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DynamitesWin(c.board, c.awarded), c.wins) << ::testing::PrintToString(c.awarded);
    }
}

// A respin bonus taken up counts only its dice carts as awarded, the wilds' last: an Ore cart held beside the respins'
// cart does not stop the dynamites over it from winning.
TEST(MightyDiggerRules, ARespinBonusTakenUpCountsItsDiceCartsAsAwardedTheWildsLast) {
    // Entry 0 has left; entries 1 to 5 ride over reels 0 to 4.
    const std::vector<int> diceBesideOre{0, Gold, Small, WinSpins, Medium, Ore};
    const std::vector<int> threeDice{0, Multiplier, Small, WinSpins, Medium, Wilds};
    const std::vector<int> wildsFirst{0, Wilds, Small, Multiplier, Medium, Ore};
    struct Case {
        const std::vector<int>& carts;
        int respinsLeft;
        int multiplier;
        bool wildsStand;
        std::vector<int> taken;
    };
    const Case cases[] = {
        {diceBesideOre, 2, 1, false, {2}},
        {diceBesideOre, 0, 1, false, {}},  // no respins left: the respins' cart no longer counts
        {threeDice, 2, 3, true, {0, 2, 4}},
        {threeDice, 2, 1, false, {2}},  // a multiplier of 1 and no wilds standing
        {wildsFirst, 1, 2, true, {2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CartsTakenUp(c.carts, c.respinsLeft, c.multiplier, c.wildsStand), c.taken)
            << ::testing::PrintToString(c.carts);
    }
    // Over the ore cart's reel 4 the dynamite wins; over the respins' cart's reel 2 it does not.
    const std::vector<int> taken = CartsTakenUp(diceBesideOre, 2, 1, false);
    EXPECT_TRUE(DynamitesWin(BoardFromRows({kTop, {Topaz, Ruby, D, Ruby, D}, kBottom}), taken));
    EXPECT_FALSE(DynamitesWin(BoardFromRows({kTop, {Topaz, Ruby, D, Ruby, Lamp}, kBottom}), taken));
}

// Carts 1 to 5 ride over reels 0 to 4: an Ore cart worth 2 over reel 0, a Large worth 30 over reel 2, the grand
// jackpot over reel 4.
TEST(MightyDiggerRules, BlownUpCartsPayTheirAmountsAndTheJackpot) {
    const std::vector<int> carts{Gold, Ore, WinSpins, Large, Wilds, GrandJackpot};
    const std::vector<int> values{3, 2, 4, 30, 8, 0};
    struct Case {
        std::vector<int> hit, before;
        double amounts, jackpot;
    };
    const Case cases[] = {
        {{0}, {}, 2 * 1.5, 0},
        {{0, 2}, {}, 32 * 1.5, 0},
        {{1, 3}, {}, 0, 0},            // dice carts pay nothing of their own
        {{4}, {}, 0, 500},             // the grand-jackpot cart
        {{2}, {0, 1, 3, 4}, 45, 500},  // the fifth cart of the feature: a sweep
        {{}, {0, 1, 2, 3, 4}, 0, 0},   // nothing blows up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hit));
        const CartPay pay = PayCarts(carts, values, c.hit, c.before, 1.5, 500);
        EXPECT_DOUBLE_EQ(pay.amounts, c.amounts);
        EXPECT_DOUBLE_EQ(pay.jackpot, c.jackpot);
    }
    // A train cut short has plain carts where it ends.
    EXPECT_DOUBLE_EQ(PayCarts({0, Ore}, {0, 2}, {0, 3}, {}, 1, 500).amounts, 2);
}

TEST(MightyDiggerRules, DiceShowTheirTotalAndClampWhatNoDiceCanShow) {
    struct Case {
        int total, dice, draw;
        std::array<int, 2> faces;
    };
    const Case cases[] = {
        {4, 1, 3, {4, 0}}, {12, 2, 5, {6, 6}}, {12, 2, 0, {6, 6}}, {7, 2, 0, {1, 6}},
        {7, 2, 5, {6, 1}}, {9, 2, 1, {4, 5}},  {13, 2, 0, {6, 6}}, {1, 2, 4, {1, 1}},
        {5, 2, 0, {1, 4}}, {9, 1, 0, {6, 0}},  {0, 1, 0, {1, 0}},  {8, 2, 99, {6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << " on " << c.dice);
        EXPECT_EQ(SplitDice(c.total, c.dice, c.draw), c.faces);
    }
    EXPECT_EQ(DiceFor(6), 1);
    EXPECT_EQ(DiceFor(7), 2);
}

// The dice fall as many as the cart shows: a pair shown for a total up to 6 splits it, the whole total as the first
// face reading as the total less one and one; one die shown for a total above 6 turns to no face.
TEST(MightyDiggerRules, DiceFallAsManyAsTheCartShows) {
    struct Case {
        int total, shown, draw;
        std::optional<std::array<int, 2>> faces;
    };
    const Case cases[] = {
        {5, 2, 0, std::array{1, 4}}, {5, 2, 3, std::array{4, 1}}, {5, 2, 4, std::array{4, 1}},
        {3, 2, 1, std::array{2, 1}}, {3, 2, 2, std::array{2, 1}}, {6, 2, 4, std::array{5, 1}},
        {2, 2, 1, std::array{1, 1}}, {9, 2, 1, std::array{4, 5}}, {4, 1, 3, std::array{4, 0}},
        {9, 1, 0, std::nullopt},     {12, 1, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total << " on " << c.shown << ", draw " << c.draw);
        EXPECT_EQ(FacesShown(c.total, c.shown, c.draw), c.faces);
    }
}

// Two dice fall on a first face drawn evenly from those that leave the second one a face: 8 shows 2 and 6, 3 and 5,
// 4 and 4, 5 and 3, 6 and 2 equally often.
TEST(MightyDiggerRules, EverySplitOfATotalComesUpEquallyOften) {
    for (int total = kDieFaces + 1; total <= kMostDice; ++total) {
        SCOPED_TRACE(total);
        std::map<int, int> firsts;
        for (int draw = 0; draw < kDiceDraws; ++draw) {
            const std::array<int, 2> faces = SplitDice(total, 2, draw);
            EXPECT_EQ(faces[0] + faces[1], total);
            ++firsts[faces[0]];
        }
        const int splits = kMostDice + 1 - total;
        EXPECT_EQ(static_cast<int>(firsts.size()), splits);
        for (const auto& [face, count] : firsts) EXPECT_EQ(count, kDiceDraws / splits) << face;
    }
}

}  // namespace
}  // namespace gh::mighty_digger
