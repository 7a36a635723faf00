#include "games/slots/Sirocco/Rules.h"

#include <gtest/gtest.h>

namespace gh::sirocco {
namespace {

constexpr int W = Wild;
constexpr int L = LampWild;
constexpr int R = RingScatter;
constexpr int C = Club;
constexpr int H = Heart;

// Rows 1 to 3 hold nothing that pays on the first four lines.
Board WithTopRow(const std::vector<int>& top) {
    Board board = BoardFromRows({{0, 0, 0, 0, 0}, {C, H, C, H, C}, {H, C, H, C, H}, {Ruby, Knife, Ruby, Knife, Ruby}});
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        board[kGrid.Cell(reel, 0)] = top.at(reel);
    }
    return board;
}

struct Result {
    Evaluation evaluation;
    Sirocco_FreeGameInfo freeGame;
};

// At a line bet of 1 on the played lines.
Result Judge(const Board& board, int lines = 20, int mode = 0, int exOdds = 1) {
    Result result;
    result.freeGame.ExOdds = exOdds;
    result.evaluation =
        Evaluate(board, {.totalBet = static_cast<double>(lines), .lines = lines}, mode, result.freeGame);
    return result;
}

const Win* LineWin(const Result& result, int line) {
    for (const Win& win : result.evaluation.outcome.wins) {
        if (win.line == line) return &win;
    }
    return nullptr;
}

TEST(SiroccoRules, TheTopLine) {
    struct Case {
        std::vector<int> top;
        int symbol;
        int count;
        double win;
    };
    const Case cases[] = {
        {{W, Sirocco, Sirocco, Sirocco, Carpet}, Sirocco, 4, 1000},
        {{L, Princess, W, Princess, Princess}, Princess, 5, 2000},
        {{None, Spade, Spade, Knife, Knife}, Spade, 3, 10},  // an empty first cell stands in
        {{Spade, Spade, None, Spade, Spade}, 0, 0, 0},       // once the symbol is known it ends the run
        {{R, Carpet, Carpet, Carpet, Carpet}, 0, 0, 0},      // a ring scatter first: no run at all
        {{Carpet, Carpet, Lamp, Carpet, Carpet}, 0, 0, 0},   // a lamp third ends it at 2
        {{W, W, W, W, W}, 0, 0, 0},                          // five wilds are looked up as wilds: 0
        {{Diamond, Diamond, Diamond, Diamond, Diamond}, Diamond, 5, 150},
    };
    for (const Case& c : cases) {
        const Result result = Judge(WithTopRow(c.top), 1);
        const Win* win = LineWin(result, 1);
        SCOPED_TRACE(testing::Message() << "a top row paying " << c.win);
        if (c.win == 0) {
            EXPECT_EQ(win, nullptr);
            continue;
        }
        ASSERT_NE(win, nullptr);
        EXPECT_EQ(win->symbol, c.symbol);
        EXPECT_EQ(win->count, c.count);
        EXPECT_EQ(win->amount, c.win);
    }
}

TEST(SiroccoRules, LampWildsAndRespins) {
    // A lamp wild on reel 2 row 1 with the rest of its reel wild, and a full reel of lamp wilds on reel 3.
    const Board board = BoardFromRows({
        {Ruby, Knife, W, L, Ruby},
        {C, Diamond, L, L, C},
        {H, MoneyBag, W, L, H},
        {Spade, Princess, W, L, Spade},
    });
    const Result base = Judge(board);
    const Sirocco_ReSpinInfo& respin = base.evaluation.respin;
    EXPECT_TRUE(respin.IsLampSpriteExtend);
    EXPECT_EQ(respin.LampExtend_Position, (Cells{9}));
    EXPECT_EQ(respin.LampSprite_Position, (std::vector{2, 3}));
    EXPECT_EQ(respin.ReSpinLeft, 3);
    EXPECT_TRUE(respin.LampExtend_inRollCheck(2));
    EXPECT_FALSE(respin.LampExtend_inRollCheck(3));
    EXPECT_EQ(base.freeGame.ExOdds, 1) << "outside a free game the multiplier stays";

    // No two cells of the first two reels match, so no line pays, wilds or not.
    EXPECT_TRUE(base.evaluation.outcome.wins.empty());

    // In a free game the new lamp wild raises the multiplier, the standing reel does not.
    const Result free = Judge(board, 20, 2, 3);
    EXPECT_EQ(free.freeGame.ExOdds, 4);
}

TEST(SiroccoRules, TwoNewLampWildsOnOneReelAreTwoExtensions) {
    const Board board = BoardFromRows({
        {C, Ruby, L, C, H},
        {H, Knife, Ruby, H, C},
        {Spade, MoneyBag, L, C, H},
        {Diamond, Princess, Knife, H, C},
    });
    const Result free = Judge(board, 20, 3, 1);
    EXPECT_EQ(free.evaluation.respin.LampExtend_Position, (Cells{8, 10}));
    EXPECT_EQ(free.evaluation.respin.LampSprite_Position, (std::vector{2, 2}));
    EXPECT_EQ(free.freeGame.ExOdds, 3);
    // No two cells of the first two reels match: no line pays.
    EXPECT_TRUE(free.evaluation.outcome.wins.empty());
}

TEST(SiroccoRules, ALampWildOnTheFirstReelGivesNoRespin) {
    const Result result = Judge(WithTopRow({L, C, H, Ruby, Knife}));
    EXPECT_TRUE(result.evaluation.respin.IsLampSpriteExtend);
    EXPECT_EQ(result.evaluation.respin.ReSpinLeft, 0);
}

TEST(SiroccoRules, RingScattersOpenTheFreeGameAndPayNothing) {
    const Board board = BoardFromRows({
        {R, C, H, C, H},
        {H, R, C, H, R},
        {C, H, C, H, C},
        {Ruby, Knife, Ruby, Knife, Ruby},
    });
    const Result result = Judge(board);
    const Sirocco_ScatterInfo& scatter = result.evaluation.scatter;
    EXPECT_TRUE(scatter.isBingo);
    EXPECT_EQ(scatter.Scat_Count, 3);
    EXPECT_EQ(scatter.Scat_Postion, (Cells{0, 5, 17}));
    EXPECT_EQ(scatter.Scat_Axis, (std::array{1, 2, 2, 2, 3, 0}));
    EXPECT_EQ(result.evaluation.respin.ReSpinLeft, 1);
    EXPECT_EQ(result.evaluation.outcome.Total(), 0);
}

TEST(SiroccoRules, AWholeBoardInAFreeGame) {
    // Line 1: Sirocco, Sirocco, wild, Sirocco, Club: four Siroccos for 1000. Line 2: Carpet x3 for 50.
    // Line 18 (rows 1,1,0,1,1): Carpet, Carpet, wild, Ruby: three carpets again. Line 13 (0,0,1,0,0): two Siroccos
    // pay nothing, and line 14 (1,1,2,1,1) ends at the lamp. All at the multiplier 2. Two lamps to collect.
    const Board board = BoardFromRows({
        {Sirocco, Sirocco, W, Sirocco, C},
        {Carpet, Carpet, Carpet, Ruby, Lamp},
        {H, C, Lamp, C, H},
        {Knife, Ruby, Knife, Ruby, Knife},
    });
    const Result result = Judge(board, 20, 2, 2);
    std::vector<std::pair<int, double>> lines;
    for (const Win& win : result.evaluation.outcome.wins) lines.emplace_back(win.line, win.amount);
    EXPECT_EQ(lines, (std::vector<std::pair<int, double>>{{1, 2000}, {2, 100}, {18, 100}}));
    EXPECT_EQ(result.freeGame.Award, 2200);
    EXPECT_TRUE(result.freeGame.IsLamp);
    EXPECT_EQ(result.freeGame.LampList, (Cells{10, 17}));
    // Only the played lines count.
    EXPECT_EQ(Judge(board, 2, 2, 2).evaluation.outcome.Total(), 2100);
}

TEST(SiroccoRules, WinSoundLevels) {
    const std::vector<Win> wins{{.symbol = Princess, .count = 3},
                                {.symbol = Sirocco, .count = 4},
                                {.symbol = Wild, .count = 5},
                                {.symbol = Princess, .count = 5}};
    EXPECT_EQ(CalculateAwardLinesLevels(wins), (std::vector{2, 1}));
    EXPECT_EQ(CalculateSingleAwardLineLevel(Spade, 3), 5);
    EXPECT_EQ(CalculateSingleAwardLineLevel(Spade, 2), std::nullopt);
}

}  // namespace
}  // namespace gh::sirocco
