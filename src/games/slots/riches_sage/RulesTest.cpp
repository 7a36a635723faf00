#include "games/slots/riches_sage/Rules.h"

#include <gtest/gtest.h>

namespace gh::riches_sage {
namespace {

constexpr int G = 金發;
constexpr int S = 銀發;
constexpr int L = 舞獅;

// A line bet of 1 on all nine paths.
constexpr Stake kStake{.totalBet = 9, .lines = 9};

// Only the middle row holds symbols: an empty cell ends every run that meets it after a line symbol, so no path but
// the first can pay.
Board MiddleRow(const std::vector<int>& middle) {
    Board board(kGrid.CellCount(), none);
    for (int reel = 0; reel < kGrid.Reels(); ++reel) board[kGrid.Cell(reel, 1)] = middle.at(reel);
    return board;
}

struct Paid {
    int line, symbol, count;
    double amount;
    bool operator==(const Paid&) const = default;
};

std::vector<Paid> PaidOf(const Outcome& outcome) {
    std::vector<Paid> paid;
    for (const Win& win : outcome.wins) paid.push_back({win.line, win.symbol, win.count, win.amount});
    return paid;
}

TEST(RichesSageRules, EachPathPaysItsBetterReadingAndATieGoesRight) {
    struct Case {
        std::vector<int> middle;
        std::vector<Paid> paid;
    };
    const Case cases[] = {
        {{G, G, G, G, G}, {{10, G, 5, 5000}}},         // five golden Fa, key 95; both readings alike, so the right one
        {{G, G, S, G, G}, {{10, S, 5, 5000}}},         // a silver Fa makes the run silver, key 105
        {{G, S, 童子, 童子, 鼓}, {{1, 童子, 4, 40}}},  // the Fa stand in: 童子 x4 from the left; 鼓 x1 from the right
        {{鼓, 鼓, G, 銅錢, 銅錢}, {{1, 鼓, 3, 7}}},    // 鼓 x3 (7) from the left beats 銅錢 x3 (2) from the right
        {{玉佩, 玉佩, 玉佩, 玉佩, none}, {{10, 玉佩, 4, 15}}},  // the right skips the empty cell: a tie at 15
        {{福神, none, 福神, 福神, 福神}, {{10, 福神, 3, 20}}},  // the empty cell ends the left run at one
        {{none, G, G, G, G}, {}},                               // four Fa pay nothing
        {{L, L, L, G, L}, {}},                                  // lions on a line: key 115, which pays nothing
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "middle " << testing::PrintToString(test.middle));
        EXPECT_EQ(PaidOf(Judge(MiddleRow(test.middle), kStake).outcome), test.paid);
    }
}

// The voice is that of the greatest reading, the first read among equals, the left reading of a path before its right
// one; it speaks only when the show animates a cell of that symbol.
TEST(RichesSageRules, TheVoiceIsTheFirstGreatestReadingOnceOneOfItsCellsDances) {
    struct Case {
        const char* what;
        Board board;
        int bigAward, voiced;
    };
    const Case cases[] = {
        // 鼓 x4 from the left and 福神 x3 from the right both pay 20: the path pays 福神 (line 10), the voice is
        // 鼓's, and none of 福神's three cells is a 鼓.
        {"a tie of two symbols", MiddleRow({鼓, 鼓, S, S, 福神}), 鼓, none},
        // The same path, under a top row whose 鼓 x3 both ways is paid from the right (line 11: cells 12, 9 and 6).
        {"a tie, with a 鼓 shown by another path",
         BoardFromRows({{鼓, 鼓, 鼓, none, none}, {鼓, 鼓, S, S, 福神}, {none, none, none, none, none}}), 鼓, 鼓},
        {"the right reading greater", MiddleRow({銅錢, 銅錢, S, 鼓, 鼓}), 鼓, 鼓},  // 銅錢 x3 (2), 鼓 x3 (7)
        // 童女 x3 on path 2 and 鞭炮 x4 on path 3 both pay 10: the first path's stays.
        {"equal paths",
         BoardFromRows(
             {{童女, 童女, 童女, none, none}, {none, none, none, none, none}, {鞭炮, 鞭炮, 鞭炮, 鞭炮, none}}),
         童女, 童女},
        {"no win", MiddleRow({none, G, G, G, G}), none, none},
        // All over: every cell dances, so 福神's five-runs speak.
        {"all over",
         BoardFromRows({{福神, G, 福神, 福神, 福神}, {福神, 福神, S, 福神, 福神}, {福神, 福神, 福神, G, 福神}}), 福神,
         福神},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Judgement judgement = Judge(test.board, kStake);
        EXPECT_EQ(judgement.bigAward, test.bigAward);
        EXPECT_EQ(VoicedSymbol(judgement, test.board), test.voiced);
    }
    EXPECT_EQ(PaidOf(Judge(cases[0].board, kStake).outcome), (std::vector<Paid>{{10, 福神, 3, 20}}));
}

TEST(RichesSageRules, OnlyThePlayedPathsAreRead) {
    // The top row is path 2 (both ends tie: line 11); path 8 dips to it from the empty middle row: 童子 x3 from
    // either end, line 17.
    const Board board =
        BoardFromRows({{童子, 童子, 童子, 童子, 童子}, {none, none, none, none, none}, {none, none, none, none, none}});
    EXPECT_EQ(PaidOf(Judge(board, kStake).outcome), (std::vector<Paid>{{11, 童子, 5, 200}, {17, 童子, 3, 15}}));
    EXPECT_EQ(PaidOf(Judge(board, {.totalBet = 10, .lines = 5}).outcome), (std::vector<Paid>{{11, 童子, 5, 400}}));
}

TEST(RichesSageRules, LionsCountGoldenFaAnywhereAndPayTheTableUnscaled) {
    PayTable withLions = kPays;
    withLions.Set(舞獅, 3, 40);
    const Board twoLions =
        BoardFromRows({{L, none, none, none, none}, {none, none, G, none, none}, {none, none, none, none, L}});
    Judgement judgement = Judge(twoLions, {.totalBet = 18, .lines = 9}, withLions);
    EXPECT_EQ(judgement.lions.count, 3);
    EXPECT_EQ(judgement.lions.cells, (Cells{0, 7, 14}));
    EXPECT_EQ(judgement.outcome.extra, 40);  // key 113, whatever the line bet

    const Board goldOnly =
        BoardFromRows({{G, none, none, none, none}, {none, none, G, none, none}, {none, none, none, none, G}});
    judgement = Judge(goldOnly, kStake, withLions);
    EXPECT_EQ(judgement.lions.count, 3);
    EXPECT_EQ(judgement.outcome.extra, 0);  // no real lion

    const Board six = BoardFromRows({{L, L, none, none, none}, {L, none, G, none, none}, {none, L, none, none, L}});
    EXPECT_EQ(Judge(six, kStake).outcome.extra, 0);  // key 116 is in no table
}

TEST(RichesSageRules, AOneSymbolBoardIsAllOverAndPaysNothingOfItsOwn) {
    struct Case {
        Board board;
        bool isOverAll;
        int key;
    };
    const Case cases[] = {
        {BoardFromRows({{福神, G, 福神, 福神, 福神}, {福神, 福神, S, 福神, 福神}, {福神, 福神, 福神, G, 福神}}), true,
         26},
        {BoardFromRows({{S, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, S}}), true, 96},  // gold, silver among them
        {BoardFromRows({{L, G, L, L, L}, {L, L, L, L, L}, {L, L, L, G, L}}), true, 0},   // lions: no key
        {BoardFromRows({{福神, 福神, 福神, 福神, 福神}, {福神, 福神, 福神, 福神, 福神}, {福神, 福神, 福神, 福神, 鼓}}),
         false, 0},
    };
    for (const Case& test : cases) {
        const AllOver all = CheckOverAll(test.board);
        EXPECT_EQ(all.isOverAll, test.isOverAll);
        EXPECT_EQ(all.key, test.key);
    }
    // The 福神 board pays its five-runs, 400 on each path, and no more.
    const Judgement judgement = Judge(cases[0].board, kStake);
    EXPECT_EQ(judgement.outcome.Total(), 9 * 400);
}

TEST(RichesSageRules, ARoomTableOfFewerThan81KeysLeavesTheGamesOwn) {
    std::map<int, int> room;
    for (int key = 0; key < 67; ++key) room[key] = 1;
    EXPECT_EQ(PaysInUse(room).Pay(童子, 4), 40);
    for (int key = 67; key < 81; ++key) room[key] = 1;
    room[34] = 77;
    EXPECT_EQ(PaysInUse(room).Pay(童子, 4), 77);
}

TEST(RichesSageRules, APurpleFaSplitsIntoTheCellsBesideIt) {
    using enum PurpleFaChangeType;
    struct Case {
        PurpleSplit split;
        std::optional<SplitTargets> targets;  // Fa_1's cell, Fa_2's, the golden half's, the silver half's
    };
    const Case cases[] = {
        {{紫發橫, G, S, 7}, SplitTargets{4, 10, 4, 10}},
        {{紫發橫, S, G, 7}, SplitTargets{4, 10, 10, 4}},
        {{紫發正斜, G, S, 4}, SplitTargets{6, 2, 6, 2}},
        {{紫發反斜, G, S, 4}, SplitTargets{0, 8, 0, 8}},
        {{紫發橫, G, G, 7}, SplitTargets{4, 4, 4, 4}},  // two alike go to one cell
        {{紫發直, G, S, 7}, std::nullopt},              // no shape for an upright split
        {{紫發橫, G, S, 1}, std::nullopt},              // on the first reel: nothing to its left
        {{紫發正斜, G, S, 3}, std::nullopt},            // the top row: nothing above it
        {{None, G, S, 7}, std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << test.split.cell);
        const std::optional<SplitTargets> targets = TargetsOf(test.split);
        ASSERT_EQ(targets.has_value(), test.targets.has_value());
        if (!targets) continue;
        EXPECT_EQ(targets->Fa_1_Postion, test.targets->Fa_1_Postion);
        EXPECT_EQ(targets->Fa_2_Postion, test.targets->Fa_2_Postion);
        EXPECT_EQ(targets->golden, test.targets->golden);
        EXPECT_EQ(targets->silver, test.targets->silver);
    }
    Board board(kGrid.CellCount(), 銅錢);
    board[7] = 紫發;
    board[2] = 紫發;   // an upright split: it turns silver, and sends no halves
    board[12] = 紫發;  // a split of no known shape: the same
    const Board split = Split(board, {{紫發橫, G, S, 7}, {紫發直, G, S, 2}, {None, G, G, 12}});
    EXPECT_EQ(split[4], G);
    EXPECT_EQ(split[7], S);
    EXPECT_EQ(split[10], S);
    EXPECT_EQ(split[2], S);
    EXPECT_EQ(split[12], S);
    EXPECT_EQ(split[0], 銅錢) << "a half without a cell to land in went to the first cell";
}

TEST(RichesSageRules, ReelsWithAGoldenFaExpandFromTwoOrFromOneInAFreeGame) {
    // Golden Fa on reel 1 rows 2 and 0, reel 3 row 0: each reel counts once, by its topmost.
    const Board board = BoardFromRows({{鼓, G, 鼓, G, 鼓}, {鼓, 鼓, 鼓, 鼓, 鼓}, {鼓, G, 鼓, 鼓, 鼓}});
    EXPECT_EQ(GoldenReels(board, {}), (GoldenRows{0, 1, 0, 1, 0}));
    EXPECT_TRUE(Expands(GoldenReels(board, {}), false));
    const GoldenRows batted = GoldenReels(board, {0, 1, 0, 0, 0});  // a bat on reel 1
    EXPECT_EQ(batted, (GoldenRows{0, 0, 0, 1, 0}));
    EXPECT_FALSE(Expands(batted, false));
    EXPECT_TRUE(Expands(batted, true));
}

TEST(RichesSageRules, BagsAddTheirCreditAndMultiplyTheWin) {
    const Bags both = BagsOf({{4, kBagAmount, 500}, {8, kBagMultiple, 3}});
    EXPECT_EQ(both.amount, 500);
    EXPECT_EQ(both.multiple, 3);
    EXPECT_EQ(WithBags(20, both), (20 + 500) * 3);
    const Bags creditOnly = BagsOf({{2, 0, 9}, {5, kBagAmount, 100}});  // an item of 0 is no bag
    EXPECT_EQ(std::ssize(creditOnly.bags), 1);
    EXPECT_EQ(creditOnly.multiple, 0);
    EXPECT_EQ(WithBags(20, creditOnly), 120);  // no multiplier bag: the win is not wiped out
}

}  // namespace
}  // namespace gh::riches_sage
