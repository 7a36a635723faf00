// Boards worked by hand from GalleryCaper's pay table, line table and ruby rules: runs from the left, the line win in
// bet units, the rubies that pay in the main game and in the free game, and the windows that the free game opens.
#include "games/slots/GalleryCaper/Rules.h"

#include <gtest/gtest.h>

namespace gh::gallery_caper {
namespace {

constexpr int W = Wild;
constexpr int R = ruby;
constexpr int S = Scatter;

// Nothing on rows 0, 2 and 3 pays on line 2, the second row, which is the only line played.
double OnLineTwo(std::initializer_list<int> row, double betUnit = 2) {
    const Board board = BoardFromRows({{J, Q, K, A, J}, row, {Q, K, A, J, Q}, {K, A, J, Q, K}});
    double total = 0;
    for (const Win& win : LineWinsOf(board, {.totalBet = betUnit * 2, .lines = 2, .betUnit = betUnit})) {
        if (win.line == 2) {
            total += win.amount;
        }
    }
    return total;
}

TEST(GalleryCaperRules, ARunFromTheLeftPaysTheTableTimesTheBetUnit) {
    struct Case {
        std::initializer_list<int> row;
        double win;
        const char* why;
    };
    const Case cases[] = {
        {{W, W, K, K, A}, 2 * 20, "two wilds and two kings: four kings"},
        {{K, W, W, W, W}, 2 * 100, "a king and four wilds: five kings"},
        {{logo, logo, R, logo, logo}, 0, "a ruby ends the run at two"},
        {{S, J, J, J, J}, 0, "a scatter first: no run"},
        {{dog, dog, dog, guard, W}, 2 * 20, "three dogs; the guard ends the run"},
        {{W, W, W, W, W}, 0, "wilds alone have no key in the table"},
        {{W, W, W, R, logo}, 0, "three wilds before a ruby pay nothing either"},
        {{guard, guard, guard, guard, guard}, 2 * 500, "five guards"},
        {{painting, painting, painting, J, J}, 2 * 10, "three paintings"},
        {{statue, W, statue, statue, K}, 2 * 25, "four statues"},
        {{crown, crown, crown, crown, crown}, 2 * 200, "five crowns"},
        {{logo, logo, logo, logo, J}, 2 * 200, "four logos"},
        {{None, J, J, J, J}, 0, "an empty cell first: no run"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnLineTwo(each.row), each.win) << each.why;
    }
}

TEST(GalleryCaperRules, TheLinesTakeTheirRowsAndOnlyThePlayedOnesPay) {
    // Five dogs on line 9 (rows 0 1 2 1 0). Lines 13 (0 1 2 3 3) and 16 (0 1 2 3 2) share its first three cells and
    // then meet the jack on reel 3's last row.
    const Board board = BoardFromRows({
        {dog, J, Q, K, dog},
        {A, dog, J, dog, Q},
        {K, Q, dog, A, J},
        {Q, A, K, J, A},
    });
    EXPECT_TRUE(LineWinsOf(board, {.totalBet = 8, .lines = 8, .betUnit = 1}).empty()) << "line 9 is not played";
    const std::vector<Win> wins = LineWinsOf(board, {.totalBet = 25, .lines = 25, .betUnit = 1});
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].line, 9);
    EXPECT_EQ(wins[0].amount, 300) << "five dogs at one bet unit: 300, not 300 x the total bet";
    EXPECT_EQ(wins[0].cells, (Cells{0, 5, 10, 13, 16}));
    EXPECT_EQ(wins[1].line, 13);
    EXPECT_EQ(wins[1].amount, 20);
    EXPECT_EQ(wins[2].line, 16);
    EXPECT_EQ(wins[2].cells, (Cells{0, 5, 10}));
}

TEST(GalleryCaperRules, SeveralLinesThroughOneCellEachPay) {
    // The top row is five jacks (line 1); lines 5 (0 0 0 1 2) and 21 (1 0 0 0 1) share cells with it.
    const Board board = BoardFromRows({
        {J, J, J, J, J},
        {J, Q, K, A, Q},
        {K, A, Q, K, A},
        {A, K, A, Q, K},
    });
    double total = 0;
    std::vector<int> lines;
    for (const Win& win : LineWinsOf(board, {.totalBet = 25, .lines = 25, .betUnit = 1})) {
        total += win.amount;
        lines.push_back(win.line);
    }
    // Line 1: five jacks 100. Line 5: J J J then row 1 on reel 3 (A): three jacks 5. Line 21: J J J J then row 1 on
    // reel 4 (Q): four jacks 20. Line 19 (1 0 1 2 1): J J then K: nothing. Line 2 (row 1): J Q: nothing.
    EXPECT_EQ(lines, (std::vector<int>{1, 5, 21}));
    EXPECT_EQ(total, 125);
}

TEST(GalleryCaperRules, RubiesPayTogetherBySixInTheMainGameAndAnyInTheFreeGame) {
    const Stake stake{.totalBet = 50, .lines = 25, .betUnit = 2};
    const Board six = BoardFromRows({{R, J, R, Q, R}, {K, R, A, R, J}, {Q, K, R, A, K}, {A, Q, J, K, Q}});
    // Reel by reel: cell 0, cell 5 (reel 1 row 1), cells 8 and 10, cell 13 and cell 16.
    const Rubies found = FindRubies(six, {5, 5, 10, 10, 0, 0});
    EXPECT_EQ(found.cells, (Cells{0, 5, 8, 10, 13, 16}));
    EXPECT_EQ(found.Sum(), 30);
    EXPECT_EQ(RubyWin(found, kRubiesToPayInMainGame, 1, stake), 30 * 2 * 25);

    Rubies five = found;
    five.cells.pop_back();
    five.odds.pop_back();
    EXPECT_EQ(RubyWin(five, kRubiesToPayInMainGame, 1, stake), 0) << "five rubies pay nothing in the main game";

    const Rubies one{.cells = {3}, .odds = {10}};
    EXPECT_EQ(RubyWin(one, kRubiesToPayInFreeGame, 5, {.totalBet = 25, .lines = 25, .betUnit = 1}), 1250);
}

TEST(GalleryCaperRules, TheOddsFollowTheRubiesInCellOrderAndAShortListLeavesTheRestAtNothing) {
    const Board board = BoardFromRows({{R, J, Q, K, A}, {J, R, K, A, J}, {Q, K, A, R, Q}, {K, A, J, Q, K}});
    // Reel by reel: cell 0 (reel 0 row 0), cell 5 (reel 1 row 1), cell 14 (reel 3 row 2).
    const Rubies three = FindRubies(board, {5, 10, 20});
    EXPECT_EQ(three.cells, (Cells{0, 5, 14}));
    EXPECT_EQ(three.odds, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(three.Highest(), 20);
    const Rubies cut = FindRubies(board, {7});
    EXPECT_EQ(cut.odds, (std::vector<int>{7, 0, 0})) << "no odds read beyond the list";
    const Rubies asSent = FindRubies(board, {5, -2, 20});
    EXPECT_EQ(asSent.odds, (std::vector<int>{5, -2, 20})) << "every entry is taken as the server sent it";
    EXPECT_EQ(asSent.Sum(), 23);
}

TEST(GalleryCaperRules, AFreeSpinMultipliesItsRubiesAndTheMainGameDoesNot) {
    // Reel 1 holds nothing that reel 0 does, so no line pays; scatters in cells 5, 14 and 19.
    const Board board = BoardFromRows({{R, A, Q, K, A}, {J, S, K, A, J}, {Q, A, A, S, Q}, {K, A, J, Q, S}});
    const Stake stake{.totalBet = 25, .lines = 25, .betUnit = 1};
    const Outcome base = Evaluate(board, stake, {4}, false, 10);
    EXPECT_EQ(base.extra, 0) << "one ruby in the main game";
    EXPECT_EQ(base.scatters.Count(), 3);
    const Outcome free = Evaluate(board, stake, {4}, true, 10);
    EXPECT_EQ(free.extra, 4 * 10 * 25);
    EXPECT_EQ(free.Total(), 1000) << "scatters pay nothing themselves";
}

TEST(GalleryCaperRules, ScattersAreCountedReelByReel) {
    Board board(kCells, J);
    for (const int cell : {2, 6, 7}) {
        board[cell] = S;
    }
    const Scatters scatters = CountScatters(board, kGrid, Scatter);
    EXPECT_EQ(scatters.On(0), 1);
    EXPECT_EQ(scatters.On(1), 2);
    EXPECT_EQ(scatters.On(2) + scatters.On(3) + scatters.On(4), 0);
}

TEST(GalleryCaperRules, TheFreeGameTypeHasADigitPerOpenReel) {
    struct Case {
        int type;
        Windows open;
        int multiple;
    };
    const Case cases[] = {
        {10101, {true, false, true, false, true}, 3},
        {11111, {true, true, true, true, true}, 10},
        {1110, {false, true, true, true, false}, 3},
        {11011, {true, true, false, true, true}, 5},
        {0, {}, 1},
        {11, {true, true, false, false, false}, 1},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(WindowsOfType(each.type), each.open) << each.type;
        EXPECT_EQ(TypeOfWindows(each.open), each.type);
        EXPECT_EQ(RubyMultipleFor(OpenCount(each.open)), each.multiple) << each.type;
    }
    Windows windows{};
    OpenReelsOf(windows, {2, 6, 7, 19});
    EXPECT_EQ(windows, (Windows{true, true, false, false, true})) << "reels 0, 1 and 4; reel 1 once";
}

TEST(GalleryCaperRules, TheAwardKeyIsTheSymbolTimesTenPlusTheRun) {
    EXPECT_EQ(AwardKey(J, 3), 13);
    EXPECT_EQ(AwardKey(logo, 5), 105);
    EXPECT_EQ(AwardKey(dog, 2), 0);
    EXPECT_EQ(AwardKey(Wild, 5), 0);
}

}  // namespace
}  // namespace gh::gallery_caper
