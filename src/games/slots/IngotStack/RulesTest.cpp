#include "games/slots/IngotStack/Rules.h"

#include <gtest/gtest.h>

namespace gh::ingot_stack {
namespace {

constexpr int I = IngotStack;

// Line 1 is the middle row; the others hold plums and lemons that pay nothing on the played lines with the first
// line's cells as they are below.
Board MiddleRow(std::vector<int> middle) {
    Board board{Lemon, 0, Plum, Plum, 0, Lemon, Lemon, 0, Plum};
    for (int reel = 0; reel < 3; ++reel) board[reel * 3 + 1] = middle.at(reel);
    return board;
}

TEST(IngotStackRules, ALineIsWalkedFromItsFirstCellThatIsNotEmpty) {
    struct Case {
        std::vector<int> middle;
        int symbol, count;
        double pay;
    };
    const Case cases[] = {
        {{_3Bar, _2Bar, _1Bar}, AnyBar, 3, 1},   // mixed bars, key 113
        {{_3Bar, Cherry, _3Bar}, _3Bar, 2, 0},   // the cherry is passed over: key 22
        {{Seven, Cherry, Seven}, Seven, 1, 0},   // a seven stops at the cherry: key 11
        {{Wild, Seven, Seven}, Wild, 1, 0},      // a wild first counts only wilds
        {{I, I, I}, I, 2, 0},                    // an ingot first counts only what follows: key 82
        {{None, Cherry, Cherry}, Cherry, 2, 0},  // the empty cell is skipped
        {{Seven, Wild, Seven}, Seven, 3, 25},    // key 13
        {{_2Bar, Wild, _2Bar}, _2Bar, 3, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "middle " << testing::PrintToString(test.middle));
        const Win win = ReadLine(MiddleRow(test.middle), 1, kPays, 2);
        EXPECT_EQ(win.symbol, test.symbol);
        EXPECT_EQ(win.count, test.count);
        EXPECT_EQ(win.amount, 2 * test.pay);
    }
}

TEST(IngotStackRules, OnlyThePlayedLinesPayAndAMissingKeyPaysNothing) {
    // Cherries along the top row (line 2) and the diagonal from the top left (line 4).
    const Board board{Cherry, Lemon, Plum, Cherry, Cherry, Seven, Cherry, Seven, Cherry};
    const auto lines = [&](int played) {
        std::vector<int> numbers;
        for (const Win& win : LineWins(board, played, kPays, 1)) numbers.push_back(win.line);
        return numbers;
    };
    EXPECT_EQ(lines(5), (std::vector{2, 4}));
    EXPECT_EQ(lines(3), (std::vector{2}));
    EXPECT_EQ(lines(8), (std::vector{2, 4}));  // there are five
    std::map<int, int> room;
    for (int key = 0; key < 82; ++key) room[key] = 0;
    room[63] = 4;
    EXPECT_EQ(PaysInUse(room).Pay(Cherry, 3), 4);
    EXPECT_EQ(PaysInUse({{63, 4}}).Pay(Cherry, 3), 2);  // a short table leaves the game's own
    EXPECT_EQ(kPays.Pay(Seven, 2), 0);
}

TEST(IngotStackRules, ScatterMarksAndIngotLines) {
    Board cells(18, 0);
    cells[9 + 0] = cells[9 + 4] = cells[9 + 8] = Scatter;
    EXPECT_EQ(ScatterMarks(cells), (Cells{0, 4, 8}));
    EXPECT_TRUE(ScatterMarks(Board(9, Scatter)).empty());  // no marks sent

    // The middle row: empty, ingot, ingot is an ingot line; the top row ingot, ingot, plum is not.
    const Board respin{I, None, None, I, I, None, Plum, I, None};
    EXPECT_EQ(IngotLines(respin, 5), (std::vector{1}));
    EXPECT_EQ(IngotLinesPay(3, 2), 3 * kIngotLineOdds * 2);
    EXPECT_EQ(IngotLinesPay(5, 2), kAllIngotLinesOdds * 2);
    // The history names them by award code.
    EXPECT_EQ(IngotLinesOfAward(91), 1);
    EXPECT_EQ(IngotLinesOfAward(94), 4);
    EXPECT_EQ(IngotLinesOfAward(99), 5) << "all of them, not nine";
}

TEST(IngotStackRules, TheGoldBoardPaysEachGroupByTheLinesOfThreeIngots) {
    EXPECT_EQ(GoldLines()[0], (PayLine{1, 6, 11}));
    EXPECT_EQ(GoldLines()[9], (PayLine{12, 16, 20}));
    EXPECT_EQ(GoldLines()[24], (PayLine{8, 12, 16}));
    Board board(kGoldCells, None);
    for (const int cell : {10, 15, 20, 16, 22}) board[cell] = IngotStack;  // group 2: its first row, and 10-16-22
    board[12] = IngotStack;
    // Group 2's first row {10, 15, 20} and both its diagonals {10, 16, 22} and {12, 16, 20}.
    EXPECT_EQ(GoldWins(board), (std::vector{6, 8, 9}));
    const std::vector<double> odds{1000, 60, 50, 40, 30, 20};
    EXPECT_EQ(GroupJackpots({5, 8}, 2), (std::vector{5, 2}));  // positions 0 and 3
    EXPECT_EQ(GroupJackpots({5, 6, 7, 8, 9}, 2), (std::vector{0}));
    EXPECT_EQ(GroupOdds({5, 8}, 2, odds), 20 + 50);
    EXPECT_EQ(GroupOdds({5, 6, 7, 8, 9}, 2, odds), 1000);
    EXPECT_EQ(GroupOdds({6, 8}, 1, odds), 0);
    EXPECT_EQ(GroupOdds({6}, 2, {1000}), 1);  // a list too short counts 1
    EXPECT_EQ(GoldCellOf(4), kGoldCentre);
    EXPECT_EQ(GoldCellOf(0), 6);
}

TEST(IngotStackRules, TheRouletteStopsOnASectorOfTheAward) {
    struct Case {
        int award, draw, sector;
    };
    const Case cases[] = {{Medium_Bonus, 0, 9},  {Big_Bonus, 0, 0},     {Small_Bonus, 0, 2},    {Small_Bonus, 399, 2},
                          {Small_Bonus, 400, 6}, {Small_Bonus, 799, 6}, {Small_Bonus, 800, 13}, {Mini_Bonus, 199, 3},
                          {Mini_Bonus, 200, 5},  {Mini_Bonus, 999, 14}, {Bonus_X7, 500, 10}};
    for (const Case& test : cases) {
        EXPECT_EQ(SectorOf(test.award, test.draw), test.sector) << test.award << " " << test.draw;
        EXPECT_EQ(kSectorAwards.at(test.sector), test.award);
    }
    EXPECT_EQ(SectorOf(99, 0), std::nullopt);
    EXPECT_EQ(RouletteOdds(Big_Bonus), 250);
    EXPECT_EQ(RouletteOdds(Bonus_X5), 5);
}

}  // namespace
}  // namespace gh::ingot_stack
