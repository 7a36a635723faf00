#include <gtest/gtest.h>

#include <set>

#include "games/slots/TrioSerpents/Rules.h"
#include "games/slots/TrioSerpents/Strip.h"

namespace gh::trio_serpents {
namespace {

// Five pictures at a time, as they come in from above: a symbol that may be a dragon, a blank, a symbol, a blank, a
// symbol. A dragon comes in as its last slice, then the one above it, then its first, in place of the blank and the
// symbol that would have followed.
TEST(TrioSerpentsStrip, BlanksSpaceTheSymbolsAndADragonRunsPastInThreeSlices) {
    RunningStrip strip;
    Chance chance(7);
    std::set<int> onTop;
    for (int round = 0; round < 400; ++round) {
        std::array<Passing, 5> pass{};
        for (Passing& passing : pass) {
            passing = strip.Next(1, chance);
        }
        const Passing& first = pass[0];
        onTop.insert(first.symbol);
        ASSERT_GE(first.symbol, Sactter);
        ASSERT_LE(first.symbol, Dragon_B);
        if (IsDragon(first.symbol)) {
            EXPECT_EQ(first.part, 3);
            EXPECT_EQ(pass[1].symbol, first.symbol);
            EXPECT_EQ(pass[1].part, 2);
            EXPECT_EQ(pass[2].symbol, first.symbol);
            EXPECT_EQ(pass[2].part, 1);
        } else {
            EXPECT_EQ(first.part, 0);
            EXPECT_EQ(pass[1].symbol, Blank);
            EXPECT_GE(pass[2].symbol, Sactter);
            EXPECT_LE(pass[2].symbol, Drum);
        }
        EXPECT_EQ(pass[3].symbol, Blank);
        EXPECT_GE(pass[4].symbol, Sactter);
        EXPECT_LE(pass[4].symbol, Drum);
        for (int picture : {2, 3, 4}) {
            if (!IsDragon(pass[picture].symbol)) EXPECT_EQ(pass[picture].part, 0);
        }
    }
    EXPECT_EQ(onTop.size(), 8u) << "every symbol but the yellow dragon leads a group";
}

// Each reel keeps its own place in the strip.
TEST(TrioSerpentsStrip, EachReelRunsItsOwnStrip) {
    Chance chance(3);
    for (int round = 0; round < 20; ++round) {
        RunningStrip fresh;
        fresh.Next(0, chance);
        const Passing head = fresh.Next(2, chance);
        EXPECT_NE(head.symbol, Blank);
        EXPECT_TRUE(head.part == 0 || head.part == 3) << head.part;
    }
}

}  // namespace
}  // namespace gh::trio_serpents
