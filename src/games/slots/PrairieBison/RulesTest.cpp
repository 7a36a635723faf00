#include "games/slots/PrairieBison/Rules.h"

#include <gtest/gtest.h>

namespace gh::prairie_bison {
namespace {

constexpr int B = Buffalo_B;
constexpr int W = Buffalo_Wild;
constexpr int S = Bonus;
constexpr int BA = Buffalo_A;

// Rows below the top one that make no line of their own on lines 1 to 40 with the top row's first cells.
const std::initializer_list<int> kRow1{J, Q, J, Q, J};
const std::initializer_list<int> kRow2{Q, K, Q, K, Q};
const std::initializer_list<int> kRow3{K, J, K, J, K};

// Line 1 is the top row; played alone at a line bet of 1.
Win OnLineOne(std::initializer_list<int> top, const Feature& feature = {}, const ServerPays& server = {}) {
    const Board board = BoardFromRows({top, kRow1, kRow2, kRow3});
    const Outcome outcome = PrairieBison_WinCalculate(server).CalAllBingoLines(board, {.totalBet = 1, .lines = 1},
                                                                               feature, FindBigWild(board, feature));
    return outcome.wins.empty() ? Win{} : outcome.wins.front();
}

TEST(PrairieBisonRules, BuffaloBAndWildBuffalosStandInAndBonusEndsTheLine) {
    struct Case {
        std::initializer_list<int> top;
        int symbol;
        int count;
        int wilds;
        double pay;
    };
    const Case cases[] = {
        {{B, B, B, Ten, Ten}, Ten, 5, 3, 25},  // Tenx5, key 3
        {{W, W, W, W, W}, B, 5, 5, 1000},      // Buffalo_Bx5, key 33
        {{W, W, W, K, Q}, K, 4, 3, 10},        // Kx4, key 11
        {{A, B, A, W, Q}, A, 4, 2, 15},
        {{Eagle, Eagle, S, Eagle, Eagle}, 0, 0, 0, 0},  // the bonus on the middle reel leaves two cells
        {{BA, K, K, K, K}, 0, 0, 0, 0},                 // Buffalo_A stands in for nothing
        {{BA, BA, B, BA, J}, BA, 4, 1, 80},             // but pays as itself
        {{B, B, S, B, B}, 0, 0, 0, 0},
        {{Wolf, Wolf, Moose, Wolf, Wolf}, 0, 0, 0, 0},
        {{Moose, Moose, Moose, J, J}, Moose, 3, 0, 10},
    };
    for (const Case& c : cases) {
        const Win win = OnLineOne(c.top);
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.top)));
        EXPECT_EQ(win.symbol, c.symbol);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.wilds, c.wilds);
        EXPECT_DOUBLE_EQ(win.amount, c.pay);
    }
}

TEST(PrairieBisonRules, AwardKeysFollowTheServersNumbering) {
    EXPECT_EQ(AwardKey(Ten, 3), 1);
    EXPECT_EQ(AwardKey(Ten, 5), 3);
    EXPECT_EQ(AwardKey(K, 4), 11);
    EXPECT_EQ(AwardKey(Wolf, 5), 27);
    EXPECT_EQ(AwardKey(Buffalo_A, 3), 28);
    EXPECT_EQ(AwardKey(Buffalo_B, 5), 33);
    EXPECT_EQ(AwardKey(Bonus, 3), 0);
    for (int key = 1; key <= 33; ++key) {
        const auto split = SplitAwardKey(key);
        ASSERT_TRUE(split.has_value()) << key;
        EXPECT_EQ(AwardKey(split->symbol, split->count), key);
    }
    EXPECT_FALSE(SplitAwardKey(34).has_value());  // Bonusx3 pays nothing
    EXPECT_EQ(AwardPays().size(), 33U);
}

// The server's table takes over with its first entry; an empty one leaves the game's own.
TEST(PrairieBisonRules, ARoomTableOfOneEntryIsUsed) {
    EXPECT_DOUBLE_EQ(OnLineOne({K, K, K, J, Q}).amount, 5);
    EXPECT_DOUBLE_EQ(OnLineOne({K, K, K, J, Q}, {}, {{10, 7}}).amount, 7);
    EXPECT_DOUBLE_EQ(OnLineOne({Q, Q, Q, J, K}, {}, {{10, 7}}).amount, 0);
}

TEST(PrairieBisonRules, TheFreeGameMakesTheMiddleReelWild) {
    const Feature free{.freeGame = true};
    const Win win = OnLineOne({Chameleon, Chameleon, Ten, J, Q}, free);
    EXPECT_EQ(win.symbol, Chameleon);
    EXPECT_EQ(win.count, 3);
    EXPECT_DOUBLE_EQ(win.amount, 8);
    // Every line crosses the middle reel: forty lines of Ten, Ten, wild, Ten pay Tenx4 each.
    Board board(kGrid.CellCount(), Ten);
    for (int cell : {16, 17, 18, 19}) {
        board[cell] = J;
    }
    const Outcome all = PrairieBison_WinCalculate().CalAllBingoLines(board, {.totalBet = 40, .lines = 40}, free,
                                                                     FindBigWild(board, free));
    EXPECT_EQ(all.wins.size(), 40U);
    EXPECT_DOUBLE_EQ(all.Total(), 40 * 4);
}

TEST(PrairieBisonRules, FullReelsAndTheirFirstRun) {
    const auto reelsFull = [](std::initializer_list<int> reels, int symbol) {
        Board board = BoardFromRows({{Ten, J, Q, K, A}, {J, Q, K, A, Ten}, {Q, K, A, Ten, J}, {K, A, Ten, J, Q}});
        for (const int reel : reels) {
            std::fill_n(board.begin() + reel * kRows, kRows, symbol);
        }
        return FindBigWild(board, {});
    };
    struct Case {
        std::initializer_list<int> reels;
        int count;
        int first;
    };
    const Case cases[] = {{{0, 1}, 2, 0},       {{0, 2}, 1, -1},         {{0, 1, 3, 4}, 2, 0}, {{0, 2, 3, 4}, 3, 2},
                          {{1, 2, 3, 4}, 4, 1}, {{0, 1, 2, 3, 4}, 5, 0}, {{3}, 1, -1},         {{}, 0, -1}};
    for (const Case& c : cases) {
        const BigWild big = reelsFull(c.reels, B);
        EXPECT_EQ(big._bigWildCnt, c.count) << std::vector<int>(c.reels).size();
        EXPECT_EQ(big._bigWildPos, c.first);
    }
    EXPECT_EQ(reelsFull({3}, BA).isWildLineAnim, 1);
    EXPECT_EQ(reelsFull({1, 2}, BA).wildslotNum, Buffalo_A);
    EXPECT_EQ(reelsFull({1, 2}, B).wildslotNum, Buffalo_B);
}

// Buffalos of both kinds fill the window: the jackpot, and no full reel, since no reel is of one kind.
TEST(PrairieBisonRules, AMixedWindowOfBuffalosIsAllWildWithoutAFullReel) {
    const Board board = BoardFromRows({{BA, B, BA, B, BA}, {B, BA, B, BA, B}, {BA, B, BA, B, BA}, {B, BA, B, BA, B}});
    const BigWild big = FindBigWild(board, {});
    EXPECT_EQ(big.wildTotalCount, 20);
    EXPECT_TRUE(big.AllWild());
    EXPECT_TRUE(big.wildAll.empty());
    EXPECT_EQ(big._bigWildCnt, 0);
}

// In the free game the middle reel counts as full of Buffalo_B, so one full reel beside it starts the respins.
TEST(PrairieBisonRules, AFullReelBesideTheFreeGamesBuffaloStartsRespins) {
    Board board = BoardFromRows({{Ten, J, Q, K, A}, {J, Q, K, A, Ten}, {Q, K, A, Ten, J}, {K, A, Ten, J, Q}});
    std::fill_n(board.begin() + 1 * kRows, kRows, BA);
    const BigWild big = FindBigWild(board, {.freeGame = true});
    EXPECT_EQ(big._bigWildCnt, 2);
    EXPECT_EQ(big._bigWildPos, 1);
}

// The held reels multiply every line: a run that starts or grows the game gives its length, else the reels held.
TEST(PrairieBisonRules, RespinLinesAreMultipliedByTheHeldReels) {
    // Reels 0 and 1 full of Buffalo_B: the top line is Buffalo_B, Buffalo_B, then K, K, K: Kx5 at 50, doubled.
    const Board opening = BoardFromRows({{B, B, K, K, K}, {B, B, Q, J, Q}, {B, B, J, Q, J}, {B, B, A, A, A}});
    const Feature none;
    const BigWild big = FindBigWild(opening, none);
    ASSERT_TRUE(GrowsRespins(big, none));
    const Outcome first = PrairieBison_WinCalculate().CalAllBingoLines(opening, {.totalBet = 1, .lines = 1}, none, big);
    ASSERT_EQ(first.wins.size(), 1U);
    EXPECT_DOUBLE_EQ(first.wins[0].amount, 50 * 2);

    // The respin with reels 0 and 1 held as wild buffalos, and reel 2 now full of Buffalo_B: the game grows to 3.
    const Feature held{.respin = true, .heldReels = {0, 1}, .art = Buffalo_B};
    const Board grown = BoardFromRows({{B, B, B, K, J}, {B, B, B, J, Q}, {B, B, B, Q, J}, {B, B, B, A, Q}});
    const BigWild wider = FindBigWild(grown, held);
    EXPECT_TRUE(GrowsRespins(wider, held));
    EXPECT_EQ(LineMultiplier(wider, held), 3);
    // Line 1: wild, wild, B, K, J is Kx4 at 10, times 3.
    const Outcome second =
        PrairieBison_WinCalculate().CalAllBingoLines(grown, {.totalBet = 1, .lines = 1}, held, wider);
    ASSERT_EQ(second.wins.size(), 1U);
    EXPECT_EQ(second.wins[0].symbol, K);
    EXPECT_DOUBLE_EQ(second.wins[0].amount, 10 * 3);

    // A respin that adds no reel keeps the held count: Buffalo_A reels stay themselves and pay as Buffalo_A.
    const Feature herdA{.respin = true, .heldReels = {0, 1}, .art = Buffalo_A};
    const Board same = BoardFromRows({{BA, BA, BA, K, J}, {BA, BA, J, J, Q}, {BA, BA, Q, Q, J}, {BA, BA, K, A, Q}});
    const BigWild kept = FindBigWild(same, herdA);
    EXPECT_FALSE(GrowsRespins(kept, herdA));
    EXPECT_EQ(LineMultiplier(kept, herdA), 2);
    const Outcome third = PrairieBison_WinCalculate().CalAllBingoLines(same, {.totalBet = 1, .lines = 1}, herdA, kept);
    ASSERT_EQ(third.wins.size(), 1U);
    EXPECT_EQ(third.wins[0].symbol, BA);
    EXPECT_DOUBLE_EQ(third.wins[0].amount, 20 * 2);
}

TEST(PrairieBisonRules, BonusReelsStartTheFreeGameOnlyAtThree) {
    const auto bonusOn = [](std::initializer_list<int> cells) {
        Board board = BoardFromRows({{Ten, J, Q, K, A}, {J, Q, K, A, Ten}, {Q, K, A, Ten, J}, {K, A, Ten, J, Q}});
        for (const int cell : cells) {
            board[cell] = S;
        }
        return PrairieBison_WinCalculate().CalAllBingoLines(board, {.totalBet = 40, .lines = 40}, {}, {}).scatters;
    };
    EXPECT_TRUE(bonusOn({0, 9, 18}).isWin);
    EXPECT_FALSE(bonusOn({0, 1, 9}).isWin);          // two reels
    EXPECT_FALSE(bonusOn({0, 5, 9, 14}).isWin);      // four reels
    EXPECT_FALSE(bonusOn({0, 5, 9, 14, 19}).isWin);  // five
}

// A bonus symbol under a reel that the round turns to wild buffalos is no bonus: the free game's middle reel, and a
// reel of Buffalo_B that the respin game holds.
TEST(PrairieBisonRules, NoBonusUnderAWildReel) {
    Board board = BoardFromRows({{Ten, J, Q, K, A}, {J, Q, K, A, Ten}, {Q, K, A, Ten, J}, {K, A, Ten, J, Q}});
    board[0] = S;
    board[9] = S;  // reel 2, the middle
    board[18] = S;
    const auto scatters = [&](const Feature& feature) {
        return PrairieBison_WinCalculate()
            .CalAllBingoLines(board, {.totalBet = 40, .lines = 40}, feature, FindBigWild(board, feature))
            .scatters;
    };
    const Scatters free = scatters({.freeGame = true});
    EXPECT_EQ(free.Reels(), 2);
    EXPECT_EQ(free.cells, (Cells{0, 18}));
    EXPECT_FALSE(free.isWin);
    const Scatters heldB = scatters({.respin = true, .heldReels = {2, 3}, .art = B});
    EXPECT_EQ(heldB.cells, (Cells{0, 18}));
    // A held reel of Buffalo_A is not turned, and its cells count as they are.
    EXPECT_EQ(scatters({.respin = true, .heldReels = {2, 3}, .art = BA}).Reels(), 3);
    EXPECT_TRUE(scatters({}).isWin);
}

}  // namespace
}  // namespace gh::prairie_bison
