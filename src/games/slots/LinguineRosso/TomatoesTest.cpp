/*
 * Checks the tomato lookups against two tables, one for the text over a tomato and one for its
 * figure, plate and sounds. The functions under test need no cell view, so each row is just inputs
 * and expected results, run through a loop that traces the row. The label, the animator and the
 * stacking canvas are not exercised here; of the stacking, just the bands it rests on are checked.
 */
#include "games/slots/LinguineRosso/Tomatoes.h"

#include <gtest/gtest.h>

namespace gh::linguine_rosso {
namespace {

// One call of TextOf and what it should give. `font` is compared only when `shown` is true, so
// hidden rows carry 0 there; `clip` is compared in every row, and an empty one means that no
// animation may start.
struct Case {
    TomatoPhase phase;
    std::string_view name;
    int value;
    TomatoColor color;
    bool shown;
    int font;
    std::string_view clip;
};

TEST(LinguineRossoTomatoes, TheTextOfEachPhaseFollowsTheValue) {
    using enum TomatoPhase;
    // Rows sit on both sides of a limit where they can: 10 and 11 share font 1 but part at the
    // small and middle animations, while 11 and 25 share the animation and part at the font.
    const Case cases[] = {
        // The stop show: 10 has the font of 10 to 19 but the small animation, 11 the middle one.
        {Collect, "hit1", 10, kRed, true, 1, "Tomato_Txt_Small"},
        {Collect, "hit1", 11, kRed, true, 1, "Tomato_Txt_Mid"},
        {Collect, "hit1", 25, kRed, true, 3, "Tomato_Txt_Mid"},
        {Collect, "hit1", 100, kRed, true, 4, "Tomato_Txt_Big"},
        {Collect, "fix", 5, kYellow, true, 0, ""},
        {Land, "hit", 8, kRed, true, 0, "Tomato_Txt_ReelStop"},
        {Waiting, "hit2", 30, kYellow, true, 3, "Tomato_Txt_ReelRun"},
        {Settlement, "hit1a", 12, kRed, true, 1, "Tomato_Txt_Settel"},
        {Settlement, "hit", 12, kYellow, true, 1, ""},
        {Settlement, "end1a", 12, kRed, true, 1, "Tomato_Txt_SettelEnd"},
        {SettlementClosed, "hit", 3, kYellow, true, 0, "Tomato_Txt_Idle"},
        // A value of 1 is written only as the feature collects a red or a yellow one.
        {Land, "hit", 1, kRed, false, 0, ""},
        {Collect, "hit4", 1, kRed, true, 0, "Tomato_Txt_Small"},
        {Collect, "hit", 1, kYellow, true, 0, "Tomato_Txt_Small"},
        {Collect, "hit4", 1, kYellow, false, 0, ""},
        {Settlement, "hit", 1, kYellow, false, 0, "Tomato_Txt_Settel"},
        {Settlement, "end1a", 1, kRed, false, 0, "Tomato_Txt_SettelEnd"},
        {SettlementClosed, "hit1", 1, kRed, false, 0, "Tomato_Txt_Idle"},
    };
    for (const Case& c : cases) {
        // The phase prints as its number, so a failure in the row for Collect, "hit1" and 25 is
        // traced as "2 hit1 25".
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.phase) << " " << c.name << " " << c.value);
        const TomatoText text = TextOf(c.phase, c.name, c.value, c.color);
        // Holds for every row because their values are all above 0, hidden ones of 1 included; the
        // value of 0 has its own check after the loop.
        EXPECT_TRUE(text.changes);
        EXPECT_EQ(text.shown, c.shown);
        if (c.shown) {
            EXPECT_EQ(text.font, c.font);
            EXPECT_EQ(text.text, fmt::format("x{}", c.value));
        }
        EXPECT_EQ(text.clip, c.clip);
    }
    EXPECT_FALSE(TextOf(TomatoPhase::Collect, "hit1", 0, kRed).changes) << "a value of 0 changes nothing";
    // Stacked behind below 10, in front from 100.
    EXPECT_EQ(BandOf(9), 1);
    // Both sides of each limit, 9 and 10, then 99 and 100, since one step there changes the
    // stacking order and the figure's clip together.
    EXPECT_EQ(BandOf(10), 2);
    EXPECT_EQ(BandOf(99), 2);
    EXPECT_EQ(BandOf(100), 3);
}

// One call of MoveOf and what it should give. The two sounds default to false, so a row names them
// only to expect one; `changes` comes last, so expecting it means writing `settles` out too.
struct MoveCase {
    TomatoPhase phase;
    std::string_view name;
    int value;
    TomatoColor color;
    std::string_view clip;
    int plate;
    bool settles = false;
    bool changes = false;
};

// The names grow with the value's band; plates come in as the tomatoes are collected and go at the settlement's end.
TEST(LinguineRossoTomatoes, TheFigureAndThePlateFollowThePhaseAndTheValue) {
    using enum TomatoPhase;
    // Neighbouring rows often differ in one input, to show what decides: Collect with "hit" and 3
    // brings plate 2 for green, nothing for red and the change sound for yellow.
    const MoveCase cases[] = {
        {Collect, "hit1", 9, kRed, "hit1", 1},
        {Collect, "hit1", 10, kRed, "hit2", 2},
        {Collect, "hit1", 100, kRed, "hit3", 2},
        {Collect, "hit", 3, kGreen, "hit", 2},
        {Collect, "hit", 3, kRed, "hit", -1},
        {Collect, "hit", 3, kYellow, "hit", -1, false, true},
        {Collect, "fix", 50, kYellow, "fix", 1},
        {Collect, "hit4", 9, kRed, "hit4", -1, true},
        {Collect, "hit4", 99, kRed, "hit5", -1, true},
        {Collect, "hit4", 100, kRed, "hit6", -1, true},
        {Settlement, "hit1a", 5, kRed, "hit1a", -1},
        {Settlement, "hit1a", 50, kRed, "hit2", -1},
        {Settlement, "hit1a", 200, kRed, "hit3", -1},
        {Settlement, "end1a", 5, kRed, "end1a", 0},
        {Settlement, "end1a", 50, kRed, "end2a", 0},
        {Settlement, "end1a", 200, kRed, "end3a", 0},
        {Settlement, "end1a", 200, kYellow, "end1a", 0},
        {Waiting, "hit1", 50, kRed, "hit2", -1},
        {Waiting, "hit2", 50, kYellow, "hit2", -1},
        {SettlementClosed, "hit1", 100, kRed, "hit3", -1},
        {SettlementClosed, "hit", 100, kYellow, "hit", -1},
        {FourBoardChange, "hit", 7, kYellow, "hit", 1, false, true},
        {Land, "hit", 100, kRed, "hit", -1},
    };
    for (const MoveCase& c : cases) {
        // The colour is not part of the trace, so those three rows all read "2 hit 3".
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.phase) << " " << c.name << " " << c.value);
        const TomatoMove move = MoveOf(c.phase, c.name, c.value, c.color);
        EXPECT_EQ(move.clip, c.clip);
        // Compared in every row, -1 included, so a rule that starts moving a plate it used to
        // leave alone fails here.
        EXPECT_EQ(move.plate, c.plate);
        EXPECT_EQ(move.settles, c.settles);
        EXPECT_EQ(move.changes, c.changes);
    }
}

}  // namespace
}  // namespace gh::linguine_rosso
