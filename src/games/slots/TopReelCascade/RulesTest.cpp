/*
 * Checks the rules on small boards written as changes to one board that wins nothing. Single steps
 * are judged by a fresh WinCalculate each, while the multiplier tests feed one object several
 * boards in a row, because what a booster adds depends on the steps before. The boards are not
 * derived from one another: each test writes the next one by hand, so its boosters must be placed
 * where the symbols would have fallen.
 */
#include "games/slots/TopReelCascade/Rules.h"

#include <gmock/gmock.h>

namespace gh::top_reel_cascade {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int B = kBooster, W = kWild, S = kScatter, T = kSameAsAbove;
// Symbol 1 pays 1, 2, 3 and 4 for three to six reels, the booster 10 for three. With a bet of 2 a
// single way of symbol 1 over three reels wins 2.
const PayTable kPays{{1, 3, {1, 2, 3, 4}}, {B, 3, {10}}};
constexpr double kBet = 2;

// A board on which nothing wins, with these cells changed.
//
//          5  11  17  23
//      0   6  12  18  24  29
//      1   7  13  19  25  30
//      2   8  14  20  26  31
//      3   9  15  21  27  32
//      4  10  16  22  28  33
Pieces BoardWith(const std::map<int, int>& changes) {
    std::vector<int> ids;
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Each column is filled with a symbol of its own, 5 to 10, so a way from the first column
        // finds no match in the second unless a test puts one there.
        ids.push_back(changes.contains(cell) ? changes.at(cell) : 5 + kGrid.ReelOf(cell));
    }
    return DecodeSteps(ids).at(0);
}

GameResult Judge(const std::map<int, int>& changes) {
    // Returned by value, since the step belongs to the temporary calculator and ends with it.
    return WinCalculate(kPays, kBet).Check_GameResult(BoardWith(changes));
}

// The multiplier of each step, and the free game's value at the end. All but the last step win with symbol 1 in the
// bottom row of the first three reels.
struct Multiplied {
    std::vector<int> steps;
    int meter = 0;
};
// Plays the steps through one calculator. The list is taken by value because the winning cells are
// written into it.
Multiplied Multipliers(int carried, std::vector<std::map<int, int>> steps, Carry carry = Carry::FreeGameValue) {
    WinCalculate cascade(kPays, kBet, carried, carry);
    Multiplied multiplied;
    for (auto& changes : steps) {
        if (&changes != &steps.back()) {
            // Insert leaves cells that the test has set itself untouched. The win removes 4, 10
            // and 16, so a symbol above them in the first three columns falls by one: a booster at
            // 12 is expected at 13 next.
            changes.insert({{4, 1}, {10, 1}, {16, 1}});
        }
        multiplied.steps.push_back(cascade.Check_GameResult(BoardWith(changes)).Multiplier);
    }
    multiplied.meter = cascade.Meter();
    return multiplied;
}

// The expected pieces list symbol, length, part and frame. Cell 0 has nothing above it and comes
// out empty, and the run from cell 6 takes over the silver frame of its first cell.
TEST(TopReelCascadeRules, DecodesFramesTallSymbolsAndWholeStepsOnly) {
    const Pieces board = BoardWith({{0, T}, {1, 21}, {2, 40}, {3, 16}, {4, 17}, {6, 25}, {7, T}, {8, T}});
    EXPECT_THAT(std::vector(board.begin(), board.begin() + 9),
                ElementsAre(Piece{}, Piece{1, 1, 1, Box::Silver}, Piece{10, 1, 1, Box::Gold}, Piece{B, 1, 1, Box::Gold},
                            Piece{7, 1, 1, Box::Copper}, Piece{6}, Piece{5, 3, 1, Box::Silver},
                            Piece{5, 3, 2, Box::Silver}, Piece{5, 3, 3, Box::Silver}));

    // The run starts with the filler symbol in cell 6, so cell 9 is its fourth part and head, and
    // cell 10 a fifth part without one.
    const Pieces tooLong = BoardWith({{7, T}, {8, T}, {9, T}, {10, T}});
    EXPECT_TRUE(tooLong[9].IsHead());
    EXPECT_FALSE(tooLong[10].IsHead());
    EXPECT_EQ(DecodeSteps(std::vector(2 * kCellCount + 33, 1)).size(), 2);

    // A value ending in 0 is a 10 of the frame below it: 0 a 10 without one. Nothing is drawn below 0.
    const Pieces tens = BoardWith({{0, 0}, {1, 20}, {2, 30}, {3, -3}});
    EXPECT_THAT(std::vector(tens.begin(), tens.begin() + 4),
                ElementsAre(Piece{10}, Piece{10, 1, 1, Box::Copper}, Piece{10, 1, 1, Box::Silver}, Piece{}));
}

// As the records read a step, a run grows on past four: from five cells on, those before the new one stand alone, but
// in the step's first five cells, where they stand as one of four; the new one stands alone.
TEST(TopReelCascadeRules, TheRecordsDrawARunOfFiveOrMoreAsSingleSymbols) {
    const auto read = [](const std::map<int, int>& changes) {
        std::vector<int> ids;
        for (int cell = 0; cell < kCellCount; ++cell) {
            ids.push_back(changes.contains(cell) ? changes.at(cell) : 5 + kGrid.ReelOf(cell));
        }
        return DecodeSteps(ids, Runs::InRecords).at(0);
    };
    const Pieces three = read({{6, 25}, {7, T}, {8, T}});
    EXPECT_THAT(std::vector(three.begin() + 6, three.begin() + 9),
                ElementsAre(Piece{5, 3, 1, Box::Silver}, Piece{5, 3, 2, Box::Silver}, Piece{5, 3, 3, Box::Silver}))
        << "as on the reels up to four";
    EXPECT_EQ(read({{0, T}})[0], Piece{}) << "a step's first cell continues nothing";

    // The run ends in cell 4, the last of the first five, so the four before it keep their length
    // of four.
    const Pieces firstFive = read({{0, 1}, {1, T}, {2, T}, {3, T}, {4, T}});
    EXPECT_THAT(std::vector(firstFive.begin(), firstFive.begin() + 5),
                ElementsAre(Piece{1, 4, 1}, Piece{1, 4, 2}, Piece{1, 4, 3}, Piece{1, 4, 4}, Piece{1}));
    // Also five long, but it ends in cell 10, so all five stand alone, each with the frame of the
    // first.
    const Pieces later = read({{6, 21}, {7, T}, {8, T}, {9, T}, {10, T}});
    EXPECT_THAT(std::vector(later.begin() + 6, later.begin() + 11),
                ElementsAre(Piece{1, 1, 1, Box::Silver}, Piece{1, 1, 1, Box::Silver}, Piece{1, 1, 1, Box::Silver},
                            Piece{1, 1, 1, Box::Silver}, Piece{1, 1, 1, Box::Silver}));
    // Cell 5 belongs to the top reel, yet it continues cell 4: a run is bounded by the step, not
    // by the reel. The sixth cell also breaks up the four that stood as one symbol.
    const Pieces six = read({{0, 1}, {1, T}, {2, T}, {3, T}, {4, T}, {5, T}});
    EXPECT_THAT(std::vector(six.begin(), six.begin() + 6), testing::Each(Piece{1})) << "past the first five";
}

TEST(TopReelCascadeRules, PaysWaysFromEachCellOfTheFirstReel) {
    const struct {
        const char* what;
        std::map<int, int> cells;
        double win;
    } cases[] = {
        {"a gap on the third reel", {{0, 1}, {6, 1}, {18, 1}}, 0},
        {"a gap on the fourth", {{0, 1}, {6, 1}, {12, 1}, {24, 1}, {29, 1}}, 1 * kBet},
        {"2 x 1 x 3 ways", {{0, 1}, {6, 1}, {8, 1}, {12, 1}, {18, 1}, {19, 1}, {22, 1}}, 2 * kBet * 6},
        {"two starts, and a wild on the top reel", {{0, 1}, {3, 1}, {5, W}, {6, 1}, {12, 1}}, 2 * (1 * kBet * 2)},
        {"a tall symbol counts once", {{0, 1}, {6, 1}, {7, T}, {8, T}, {12, 1}}, 1 * kBet},
        {"six reels", {{0, 1}, {5, 1}, {11, 1}, {17, 1}, {23, 1}, {33, 1}}, 4 * kBet},
        {"scatters", {{0, S}, {6, S}, {12, W}}, 0},
        {"a wild starts only wilds", {{0, W}, {6, 1}, {12, 1}}, 0},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Judge(each.cells).count_totalWin, each.win) << each.what;
    }
}

TEST(TopReelCascadeRules, FramedWinnersStayAndFallOntoWhatIsRemoved) {
    // The way from cell 2 takes heads 7 and 9, then 11, 14 and 16. Cell 11 is framed in gold but
    // lies on the top reel, so it goes all the same, while 7 and 16 stay.
    const GameResult step = Judge({{2, 1}, {6, 21}, {7, T}, {8, 1}, {9, T}, {11, 31}, {13, W}, {14, T}, {16, 31}});
    EXPECT_THAT(step.removed, ElementsAre(2, 8, 9, 11, 13, 14));
    EXPECT_THAT(step.changing, ElementsAre(7, 16));
    EXPECT_EQ(step.LandingCell(7), 9);
    EXPECT_EQ(step.LandingCell(16), 16);
    // The top reel runs 23, 17, 11, 5: with 11 removed, cell 23 moves on by one, and cell 5 at the
    // end has nowhere to go.
    EXPECT_EQ(step.LandingCell(23), 17);
    EXPECT_EQ(step.LandingCell(5), 5);
}

TEST(TopReelCascadeRules, EachNewBoosterAddsTwo) {
    EXPECT_THAT(Multipliers(0, {{{29, B}}}).steps, ElementsAre(1)) << "not without a win";
    const Multiplied free = Multipliers(2, {{{29, B}}});
    EXPECT_THAT(free.steps, ElementsAre(2)) << "a free spin's step without a win has the free game's value";
    EXPECT_EQ(free.meter, 4) << "and its booster raises that value";
    // Cells 18 and 19 hold one tall booster, which counts once, so there are three: 3 * 2 = 6.
    // Started from 2 they make 8, and the next step, without a win, goes back to the free game's
    // 2.
    EXPECT_THAT(Multipliers(0, {{{18, B}, {19, T}, {24, B}, {29, B}}, {}}).steps, ElementsAre(6, 6));
    EXPECT_THAT(Multipliers(2, {{{18, B}, {19, T}, {24, B}, {29, B}}, {}}).steps, ElementsAre(8, 2));
    EXPECT_THAT(Multipliers(0, {{{12, B}, {29, B}}, {{12, B}, {13, B}, {29, B}}, {}}).steps, ElementsAre(4, 6, 6))
        << "one fell, one stayed, one is new";
    // Cell 5 wins as well and is removed, which lets the booster move from 23 to 17.
    EXPECT_THAT(Multipliers(0, {{{23, B}, {5, 1}}, {{17, B}}, {}}).steps, ElementsAre(2, 2, 2))
        << "it slid along the top";
    // Cells 1 and 7 are just where the two would have fallen. Were they followed, the second step
    // would stay at 4; as a chain they add 4 again.
    EXPECT_THAT(Multipliers(0, {{{0, B}, {6, B}}, {{1, B}, {7, B}}, {}}).steps, ElementsAre(4, 8, 8)) << "a chain";
}

// A step without boosters keeps the last one's multiplier, and leaves nothing to the next.
TEST(TopReelCascadeRules, AfterAStepWithoutBoostersTheMultiplierStartsAgain) {
    const struct {
        Carry carry;
        int carried;
        std::vector<std::map<int, int>> steps;
        std::vector<int> multipliers;
        int meter;
    } cases[] = {
        {Carry::FreeGameValue, 0, {{{29, B}}, {}, {}, {{30, B}}, {}}, {2, 2, 1, 2, 2}, 4},
        {Carry::LastAndFreeGameValue, 0, {{{29, B}}, {}, {}, {{30, B}}, {}}, {2, 2, 1, 2, 2}, 4},
        {Carry::FreeGameValue, 6, {{}, {{29, B}}, {}, {}}, {6, 2, 6, 6}, 8},
        {Carry::LastAndFreeGameValue, 6, {{}, {{29, B}}, {}, {}}, {6, 2, 8, 6}, 8},
        {Carry::LastAndFreeGameValue, 0, {{{12, B}, {24, B}}, {{13, B}, {25, B}, {30, B}}, {}}, {4, 8, 8}, 8},
    };
    for (const auto& each : cases) {
        const Multiplied multiplied = Multipliers(each.carried, each.steps, each.carry);
        EXPECT_EQ(multiplied.steps, each.multipliers) << static_cast<int>(each.carry) << " from " << each.carried;
        EXPECT_EQ(multiplied.meter, each.meter) << static_cast<int>(each.carry) << " from " << each.carried;
    }
}

// It is followed to the cell where it was, so a booster that falls into that cell is not new.
TEST(TopReelCascadeRules, ABoosterThatTakesTheCellOfARemovedOneIsTheSame) {
    WinCalculate cascade(kPays, kBet);
    // Both boosters are part of the win and are removed, so cells 0 and 12 are remembered as they
    // are. The booster in cell 12 of the next board is then taken for the old one.
    EXPECT_EQ(cascade.Check_GameResult(BoardWith({{0, B}, {6, W}, {12, B}})).count_totalWin, 10 * kBet * 4);
    const GameResult& next = cascade.Check_GameResult(BoardWith({{4, 1}, {10, 1}, {16, 1}, {12, B}}));
    EXPECT_THAT(next.newBoosters, IsEmpty());
    EXPECT_EQ(next.Multiplier, 4);
    EXPECT_EQ(cascade.Total(), 10 * kBet * 4 + 1 * kBet * 4);
}

TEST(TopReelCascadeRules, ScattersCountByReelWithTheTopReelFirst) {
    // Three scatters on the top reel count as one reel; with cell 14 that makes two.
    EXPECT_EQ(Judge({{5, S}, {11, S}, {17, S}, {14, S}}).Scatter_Info.Scatter_Count, 2);

    // The reels in order are the top reel, the second and the fifth. The fifth is the third to
    // hold one, so only the sixth is teased.
    const ScatterIconInfo three = Judge({{23, S}, {6, S}, {24, S}}).Scatter_Info;
    EXPECT_EQ(three.FreeGame_WinSpin, 0);
    EXPECT_FALSE(three.Teases(5));
    EXPECT_TRUE(three.Teases(6));

    EXPECT_EQ(Judge({{23, S}, {0, S}, {6, S}, {24, S}}).Scatter_Info.FreeGame_WinSpin, 10);
    EXPECT_EQ(Judge({{5, S}, {0, S}, {6, S}, {12, S}, {18, S}, {24, S}, {29, S}}).Scatter_Info.FreeGame_WinSpin, 16);
}

TEST(TopReelCascadeRules, TheServersTableHoldsFrom29EntriesAndIsInHundredths) {
    ServerPays server{{PayKey(1, 3), 370}};
    // Fills the table up to 28 entries, one short of a whole one, so the game's own pay of 1 still
    // holds.
    for (int key = 21; server.size() < 28; ++key) {
        server[key] = 1;
    }
    EXPECT_EQ(PaysInForce(kPays, server).Pay(1, 3), 1);
    // The 29th entry brings the server's table into force: 370 hundredths are 3.7, and the wild,
    // for which it has no pays, gets none.
    server[PayKey(10, 6)] = 1;
    EXPECT_EQ(PaysInForce(kPays, server).Pay(1, 3), 3.7);
    EXPECT_THAT(PaysInForce(kPays, server).PaysOf(kWild), IsEmpty());
}

}  // namespace
}  // namespace gh::top_reel_cascade
