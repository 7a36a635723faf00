#include "games/slots/BambooCubFortune/Rules.h"

#include <gtest/gtest.h>

#include <map>

namespace gh::bamboo_cub {
namespace {

constexpr int B = BambooCub;
constexpr int T = Tai_Chi;
using FT = BambooCubFortune_FreeType;

// Ace and King alternate here, as do Quee and Jack below, so neither row makes a straight run of
// three.
const std::initializer_list<int> kTop{Ace, King, Ace, King, Ace};
const std::initializer_list<int> kBottom{Quee, Jack, Quee, Jack, Quee};

// Line 1 is the middle row; all 20 lines are played at a line bet of 1.
double LineOne(std::initializer_list<int> middle, FT centre = FT::None) {
    // The centre wild replaces the third symbol of the middle row, so with a wild set that symbol
    // has no effect on the pay.
    const Board board = JudgedBoard(BoardFromRows({kTop, middle, kBottom}), centre);
    for (const Win& win : Evaluate(board, {.totalBet = 20, .lines = 20}).wins) {
        if (win.line == 1) {
            return win.amount;
        }
    }
    return 0;
}

TEST(BambooCubFortuneRules, BambooCubStandsInAndTheFreeWildsMultiplyOnlyAfterASymbol) {
    struct Case {
        std::initializer_list<int> middle;
        BambooCubFortune_FreeType centre;
        double pay;
    };
    // The second case traced: Crap, cub, WILDx3 and Crap make four cells, Ten ends the run, and
    // 300 x 3 is 900. In the third the wild is skipped, so four cubs are left and pay 1250 without
    // a multiplier.
    const Case cases[] = {
        {{B, B, B, B, B}, FT::None, 5000},              // BambooCubx5
        {{Crap, B, Crap, Crap, Ten}, FT::WILDx3, 900},  // Crapx4, the centre wild counted and x3
        {{B, B, B, B, B}, FT::WILDx5, 1250},            // the wild before any symbol is passed over
        {{B, B, Peony, Ace, Ace}, FT::WILDx3, 40},      // Acex4: the centre wild neither counts nor multiplies
        {{Ace, King, Ace, Ace, Ace}, FT::None, 0},
        {{T, Ace, Ace, Ace, Ace}, FT::None, 0},  // a Tai-Chi ends the line at once
        {{Lantem, Lantem, JP2, Lantem, Lantem}, FT::None, 0},
        {{Ten, Ten, Ten, Jack, Ten}, FT::None, 5},
        {{Bamboo, B, Bamboo, B, Crap}, FT::None, 100},    // Bamboox4
        {{Peony, Peony, Ace, Ace, Ace}, FT::WILDx1, 20},  // Peonyx3 at x1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>(c.middle)));
        EXPECT_DOUBLE_EQ(LineOne(c.middle, c.centre), c.pay);
    }
}

TEST(BambooCubFortuneRules, LineNineEndsOnTheTopCellOfTheLastReel) {
    EXPECT_EQ(kLines.at(8), (PayLine{1, 3, 6, 9, 12}));
    const Board board = BoardFromRows({{Ace, Crap, Crap, Crap, Crap}, {Crap, Jack, Ten, Jack, Ten}, kBottom});
    bool nine = false;
    for (const Win& win : Evaluate(board, {.totalBet = 20, .lines = 20}).wins) {
        nine = nine || (win.line == 9 && win.count == 5 && win.symbol == Crap);
    }
    EXPECT_TRUE(nine);
}

TEST(BambooCubFortuneRules, JackpotUnitsComeFromEveryCellAndTheFreeWilds) {
    const Board threeReels = BoardFromRows({{JP1, Ace, JP1, King, JP1}, {Ace, King, Ace, King, Ace}, kBottom});
    JackPotInformation jackpot = JackPotAwards(threeReels, false, 44);
    EXPECT_EQ(jackpot.JackPot_count, 3);
    EXPECT_TRUE(jackpot.awarded);
    EXPECT_DOUBLE_EQ(jackpot.JackPot_score, 44);
    // Top cells of the first, third and fifth reels, three cells apart per reel.
    EXPECT_EQ(jackpot.JackPotPostion, (Cells{0, 6, 12}));

    // A single JP3 is worth three units, so one cell is enough to reach the lowest grade.
    const Board oneJp3 = BoardFromRows({{Ace, King, JP3, King, Ace}, kTop, kBottom});
    EXPECT_TRUE(JackPotAwards(oneJp3, false, 5).awarded);
    const Board two = BoardFromRows({{JP2, King, Ace, King, Ace}, kTop, kBottom});
    EXPECT_FALSE(JackPotAwards(two, false, 5).awarded);
    EXPECT_DOUBLE_EQ(JackPotAwards(two, false, 5).JackPot_score, 0);

    // In the free game the centre WILDx1 alone gives three units, but only the server's amount wins a jackpot.
    const Board free = JudgedBoard(BoardFromRows({kTop, kTop, kBottom}), FT::WILDx1);
    EXPECT_EQ(JackPotAwards(free, true, 0).JackPot_count, 3);
    EXPECT_FALSE(JackPotAwards(free, true, 0).awarded);
    // WILDx5 gives one unit, below the three needed outside the free game, yet the amount of 9
    // wins.
    EXPECT_TRUE(JackPotAwards(JudgedBoard(BoardFromRows({kTop, kTop, kBottom}), FT::WILDx5), true, 9).awarded);

    JackPotInformation many;
    many.JackPot_count = 12;
    EXPECT_EQ(many.Grade(), 9) << "a grade above 9 is 9";
}

TEST(BambooCubFortuneRules, TaiChiCountsOncePerReelAndNeedsThree) {
    // Three Tai-Chi lie on the board, but the first reel holds two of them and counts once.
    const Board two = BoardFromRows({{T, Ace, King, Ace, King}, {T, King, T, King, Ace}, kBottom});
    EXPECT_EQ(CountTaiChi(two).Count(), 0) << "two on one reel and one on another make two";
    const Board three = BoardFromRows({{T, Ace, King, Ace, T}, {T, King, T, King, Ace}, kBottom});
    const Scatters scatters = CountTaiChi(three);
    EXPECT_TRUE(scatters.isWin);
    // Cell 1 also holds a Tai-Chi but is left out, because the search of a reel stops at its first
    // one.
    EXPECT_EQ(scatters.cells, (Cells{0, 7, 12}));
    EXPECT_EQ(scatters.Reels(), 3);
}

TEST(BambooCubFortuneRules, TheBlessingsAddUpToTheLevel) {
    for (int level = 3; level <= 9; ++level) {
        // 599 and 600 lie on either side of the split, so both lists are checked where a level has
        // two.
        for (const int draw : {0, 599, 600, 1200}) {
            const auto awards = SetBlessing(level, draw);
            EXPECT_EQ(awards[0] + awards[1] + awards[2], level) << level << " at " << draw;
        }
    }
    EXPECT_EQ(SetBlessing(5, 0), (std::array{3, 1, 1}));
    EXPECT_EQ(SetBlessing(5, 600), (std::array{2, 2, 1}));
    EXPECT_EQ(SetBlessing(12, 0), (std::array{3, 3, 3})) << "a level above 9 is 9";
}

// Each award changes place with any of the three in turn: the draws 2, 2, 0 take 3 2 1 to 1 2 3, 1 3 2, then 2 3 1.
// Of the 27 ways to draw, five give each of the orders 1 3 2, 2 1 3 and 2 3 1, and four each of the other three.
TEST(BambooCubFortuneRules, TheBlessingsChangePlaceWithAnyInTurn) {
    // Both arrays are taken by value, so every call starts from the order it was given. The draws
    // are handed out one by one, and at() throws if the shuffle asks for a fourth.
    const auto shuffled = [](std::array<int, kBlessingPicks> awards, std::array<int, kBlessingPicks> draws) {
        std::size_t next = 0;
        ShuffleBlessings(awards, [&](int count) {
            EXPECT_EQ(count, 3);
            return draws.at(next++);
        });
        return awards;
    };
    EXPECT_EQ(shuffled({3, 2, 1}, {2, 2, 0}), (std::array{2, 3, 1}));
    EXPECT_EQ(shuffled({3, 2, 1}, {0, 1, 2}), (std::array{3, 2, 1}));
    std::map<std::array<int, kBlessingPicks>, int> ways;
    for (int way = 0; way < 27; ++way) {
        // The three base-3 digits of way are the draws, so 0 to 26 covers each combination once.
        // Way 5 is 0, 1, 2: every award changes place with itself and the order stays 1 2 3.
        ++ways[shuffled({1, 2, 3}, {way / 9, way / 3 % 3, way % 3})];
    }
    EXPECT_EQ(ways,
              (std::map<std::array<int, kBlessingPicks>, int>{
                  {{1, 2, 3}, 4}, {{1, 3, 2}, 5}, {{2, 1, 3}, 5}, {{2, 3, 1}, 5}, {{3, 1, 2}, 4}, {{3, 2, 1}, 4}}));
}

TEST(BambooCubFortuneRules, ThePickChoosesTheCentreWild) {
    // Pick 0 becomes type 1, and JPWin, 16, plus 1 is 17, the value of WILDx1.
    EXPECT_EQ(WildOf(FreeTypeOfPick(0)), WILDx1);
    EXPECT_EQ(WildOf(FreeTypeOfPick(2)), WILDx5);
    EXPECT_EQ(WildMultiplier(WILDx3), 3);
    EXPECT_EQ(JudgedBoard(Board(15, Ace), FT::WILDx5).at(7), WILDx5);
    // Without a centre wild the board comes back as it was.
    EXPECT_EQ(JudgedBoard(Board(15, Ace), FT::None).at(7), Ace);
}

}  // namespace
}  // namespace gh::bamboo_cub
