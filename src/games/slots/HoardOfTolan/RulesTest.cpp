// Boards priced by hand with the game's own table.
#include "games/slots/HoardOfTolan/Rules.h"

#include <gtest/gtest.h>

#include "games/slots/TopReelCascade/Rules.h"

namespace gh::hoard_of_tolan {
namespace {

using namespace top_reel_cascade;

constexpr int C = kBooster, W = kWild, S = kScatter, Same = kSameAsAbove;
constexpr int SilverSerpent = 26;

// Each column filled with a symbol of its own (2 to 7), so that nothing wins, with these cells changed.
//
//          5  11  17  23
//      0   6  12  18  24  29
//      1   7  13  19  25  30
//      2   8  14  20  26  31
//      3   9  15  21  27  32
//      4  10  16  22  28  33
Pieces Board(const std::map<int, int>& changes) {
    std::vector<int> ids;
    for (int cell = 0; cell < kCellCount; ++cell) {
        ids.push_back(changes.contains(cell) ? changes.at(cell) : 2 + kGrid.ReelOf(cell));
    }
    return DecodeSteps(ids, kRuns).at(0);
}

WinCalculate Calculator(double totalBet, int freeGameValue = 0) {
    return WinCalculate(Magnification, totalBet, freeGameValue, Carry::LastAndFreeGameValue);
}

TEST(HoardOfTolanRules, PaysTheTableTimesTheBetAndTheWays) {
    const struct {
        const char* what;
        std::map<int, int> cells;
        double totalBet;
        double win;
    } cases[] = {
        {"serpents over three reels, 1 x 2 x 3 ways",
         {{0, 6}, {6, 6}, {7, 6}, {12, 6}, {13, 6}, {14, 6}},
         2,
         30 * 2 * 6},
        {"bearers on reels 1, 2 and 4 only", {{0, 8}, {6, 8}, {18, 8}}, 1, 0},
        {"bearers on reels 1 to 3 and 5 pay three reels", {{0, 8}, {6, 8}, {12, 8}, {24, 8}}, 1, 8},
        {"warriors over six reels through wilds", {{0, 9}, {6, W}, {12, 9}, {18, W}, {24, 9}, {29, W}}, 1, 40},
        {"a wild on reel 1 pays nothing, the four J beside it through the wilds 1 each",
         {{0, W}, {6, W}, {12, W}},
         1,
         4},
        {"maize gods through the top cell over reel 3", {{0, 7}, {6, 7}, {11, 7}, {12, 7}}, 1, 20 * 2},
        {"a tall serpent matches once, at its head", {{0, 6}, {7, 6}, {8, Same}, {9, Same}, {12, 6}}, 1, 30},
    };
    for (const auto& each : cases) {
        WinCalculate calculator = Calculator(each.totalBet);
        const GameResult& step = calculator.Check_GameResult(Board(each.cells));
        EXPECT_EQ(step.Multiplier, 1) << each.what;
        EXPECT_DOUBLE_EQ(step.count_totalWin, each.win) << each.what;
    }
}

// Unframed winners go with their whole symbol, and a top cell that wins goes too; a framed winner stays.
TEST(HoardOfTolanRules, RemovesUnframedWinnersWithTheirWholeSymbol) {
    WinCalculate tall = Calculator(1);
    EXPECT_EQ(tall.Check_GameResult(Board({{0, 6}, {7, 6}, {8, Same}, {9, Same}, {12, 6}})).removed,
              (Cells{0, 7, 8, 9, 12}));

    WinCalculate framed = Calculator(1);
    const GameResult& silver = framed.Check_GameResult(Board({{0, 6}, {6, SilverSerpent}, {12, 6}}));
    EXPECT_DOUBLE_EQ(silver.count_totalWin, 30);
    EXPECT_EQ(silver.removed, (Cells{0, 12}));
    EXPECT_EQ(silver.changing, (Cells{6}));

    WinCalculate top = Calculator(1);
    EXPECT_EQ(top.Check_GameResult(Board({{0, 7}, {6, 7}, {11, 7}, {12, 7}})).removed, (Cells{0, 6, 11, 12}));
}

// The ids are read as one list. A run of five serpents down reel 2 is built 4, 4, 4, 4 and 5 cells long, and read
// with every length past four taken as four: the fourth cell is the serpent's head, the fifth (part 5 of 4) no head.
// So one serpent on reel 2, one way of 30, and it takes rows 1 to 4 with it. A sixth continues the list as built: the
// top cell then stands alone. A continuation on the first cell of the second step continues the last cell of the
// first, which is then no longer a head there.
TEST(HoardOfTolanRules, ReadsTheCellsOfTallSymbolsAsTheyWereSent) {
    const Pieces five = Board({{0, 6}, {6, 6}, {7, Same}, {8, Same}, {9, Same}, {10, Same}, {12, 6}});
    EXPECT_EQ(five[9], (Piece{.symbol = 6, .length = 4, .part = 4}));
    EXPECT_EQ(five[10], (Piece{.symbol = 6, .length = 4, .part = 5}));
    WinCalculate calculator = Calculator(1);
    const GameResult& step = calculator.Check_GameResult(five);
    EXPECT_DOUBLE_EQ(step.count_totalWin, 30);
    EXPECT_EQ(step.removed, (Cells{0, 6, 7, 8, 9, 12}));

    const Pieces six = Board({{0, 6}, {5, 6}, {6, Same}, {7, Same}, {8, Same}, {9, Same}, {10, Same}, {12, 6}});
    EXPECT_EQ(six[5], (Piece{.symbol = 6, .length = 1, .part = 1}));
    EXPECT_EQ(six[9], (Piece{.symbol = 6, .length = 4, .part = 5}));
    EXPECT_EQ(six[10], (Piece{.symbol = 6, .length = 4, .part = 6}));

    std::vector<int> ids(2 * kCellCount, 1);
    ids[33] = 7;
    ids[kCellCount] = Same;
    const std::vector<Pieces> steps = DecodeSteps(ids, kRuns);
    EXPECT_EQ(steps.at(0)[33], (Piece{.symbol = 7, .length = 2, .part = 1}));
    EXPECT_EQ(steps.at(1)[0], (Piece{.symbol = 7, .length = 2, .part = 2}));
}

// The server's table is in hundredths of the total bet, and only a whole one is taken.
TEST(HoardOfTolanRules, TakesTheServersTableOnlyWhenWhole) {
    ServerPays server{{63, 4500}};
    for (int key = 0; server.size() < 28; ++key) server.emplace(key, 0);
    EXPECT_DOUBLE_EQ(PaysInForce(Magnification, server).Pay(6, 3), 30) << "28 entries: the game's own";
    server.emplace(100, 0);
    EXPECT_DOUBLE_EQ(PaysInForce(Magnification, server).Pay(6, 3), 45) << "29 entries: the server's";
}

// Each new chieftain adds 2. One of the last step that stands where it fell counts no more; one that has gone does not
// hold the multiplier back.
TEST(HoardOfTolanRules, ChieftainsRaiseTheMultiplierOnceEach) {
    // Serpents take rows 4 and 5 of reel 3, so the chieftain on row 3 falls to row 5; the one on reel 5 stays.
    const Pieces first = Board({{0, 6}, {6, 6}, {15, 6}, {16, 6}, {14, C}, {25, C}});
    // Bearers win; the fallen chieftain is there again, two are new, the one on reel 5 has gone.
    const Pieces second = Board({{0, 8}, {6, 8}, {12, 8}, {16, C}, {19, C}, {31, C}});

    WinCalculate paid = Calculator(1);
    EXPECT_EQ(paid.Check_GameResult(first).Multiplier, 4);
    EXPECT_DOUBLE_EQ(paid.Steps().back().count_totalWin, 30 * 2 * 4);
    EXPECT_EQ(paid.Check_GameResult(second).Multiplier, 4 + 2 * 2);
    EXPECT_DOUBLE_EQ(paid.Total(), 240 + 8 * 8);

    // A free spin adds the free game's value to the first step's chieftains, or stands on it without them.
    WinCalculate free = Calculator(1, 3);
    EXPECT_EQ(free.Check_GameResult(first).Multiplier, 4 + 3);
    WinCalculate plain = Calculator(1, 3);
    EXPECT_EQ(plain.Check_GameResult(Board({{0, 8}, {6, 8}, {12, 8}})).Multiplier, 3);
}

TEST(HoardOfTolanRules, CountsTheReelsThatHoldAScatter) {
    const ScatterIconInfo three = Calculator(1).Check_GameResult(Board({{17, S}, {7, S}, {25, S}})).Scatter_Info;
    EXPECT_EQ(three.Scatter_Count, 3);
    EXPECT_EQ(three.Spot_Light_ReelNum, 5);
    EXPECT_EQ(three.FreeGame_WinSpin, 0);

    const ScatterIconInfo four = Calculator(1).Check_GameResult(Board({{17, S}, {7, S}, {25, S}, {2, S}})).Scatter_Info;
    EXPECT_EQ(four.Scatter_Count, 4);
    EXPECT_EQ(four.Spot_Light_ReelNum, 2);
    EXPECT_EQ(four.FreeGame_WinSpin, 10);
}

}  // namespace
}  // namespace gh::hoard_of_tolan
