#include "games/slots/GroovyGibbon/Rules.h"

#include <gtest/gtest.h>

namespace gh::groovy_gibbon {
namespace {

TEST(GroovyGibbonRules, ThreeAlikeOrAnyBarsAtEachLevel) {
    struct Case {
        Board cells;
        int level;
        int key;
        double win;  // at a bet unit of 2
    };
    const Case cases[] = {
        {{Drum, Drum, Drum, 0, 0, 0}, 3, 27, 2500 * 2},
        {{Drum, Drum, Drum, 0, 0, 0}, 1, 9, 800 * 2},
        {{BAR1, BAR3, BAR2, 0, 0, 0}, 2, 10, 20 * 2},
        {{BAR2, BAR2, BAR2, 0, 0, 0}, 1, 3, 40 * 2},  // three alike, not any bars
        {{BAR1, BAR2, Banana, 0, 0, 0}, 1, 0, 0},
        {{Hut, Hut, Hut, 0, 0, 0}, 2, 16, 400 * 2},
        {{CoconutTree, CoconutTree, CoconutTree, 0, 0, 0}, 3, 26, 1300 * 2},
        // A reel in its second stop voids the win, but the award is still shown.
        {{Hut, Hut, Hut, 0, Banana, 0}, 3, 25, 0},
        // Three blanks are three alike of kind 1, the level's any three bars.
        {{None, None, None, 0, 0, 0}, 1, 1, 10 * 2},
        {{None, None, None, 0, 0, 0}, 3, 19, 35 * 2},
        {{None, None, BAR1, 0, 0, 0}, 1, 0, 0},
    };
    for (const Case& each : cases) {
        const LineAward award = WinCalculate(each.cells, each.level, 2);
        EXPECT_EQ(award.key, each.key) << each.cells[0] << " at level " << each.level;
        EXPECT_EQ(award.win, each.win) << each.cells[0] << " at level " << each.level;
    }
    EXPECT_EQ(LevelOf(0), 1);
    EXPECT_EQ(LevelOf(7), 3);
    EXPECT_EQ(Magnification(0), 0);
    EXPECT_EQ(Magnification(19), 35);
}

}  // namespace
}  // namespace gh::groovy_gibbon
