#include <gtest/gtest.h>

#include "base/Shared.h"
#include "games/slots/GhostRover/History.h"

namespace gh::ghost_rover {
namespace {

class GhostRoverHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

constexpr const char* kCells = "8,8,1,8,10,2,14,3,4,5,6,7,9,12,15";

// Its ways say their reels and ways in the game's own words, the odds as short as they go; an entry with a 0 in it is
// left out. A free spin's note is "(total-played)"; its board stands on the same plate as any other.
TEST_F(GhostRoverHistory, AFreeSpinsWaysReadTheirReelsAndWays) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{}!83_1.10_4_4.4,13_0.2_0_0,,93_1.7_1_1.7!3_2_8", kCells), .bet = "1"});
    ASSERT_EQ(round.steps.size(), 1u);
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].label, "X3   Number:4");
    EXPECT_EQ(lines[0].odds, "1.1");
    EXPECT_EQ(lines[0].icon, "Symbol8");
    EXPECT_EQ(lines[0].bet, 1);
    EXPECT_EQ(lines[0].win, 4.4);
    EXPECT_EQ(round.note, "(8-2)");
    EXPECT_FALSE(round.free);
    EXPECT_TRUE(round.marks.empty());
    EXPECT_EQ(round.steps[0].tableLength, 4 * 112) << "the table allows 112 for each of the four entries";
}

// The table of a round with a hold-and-spin game is the same under either board: the ways, then the game's wins,
// a lone amount being the tires' money.
// A round of the given type whose hold-and-spin game won 60 on a Major of two times and 7.5 in tires.
HistoryRound HoldAndSpinRound(std::string_view type) {
    const std::string board = "12,12,12,12,12,12,1,2,3,4,5,6,7,8,9";
    std::string pots = "2+3+0";
    for (int cell = 1; cell < 15; ++cell) {
        pots += cell < 6 ? ",1+0+0.5" : ",0+0+0";
    }
    return ReadRecord(
        {.result = fmt::format("{}!83_1.1_4_4.4!{}!{};{};3_2_60,7.5,", kCells, type, board, pots), .bet = "1"});
}

TEST_F(GhostRoverHistory, BothBoardsOfAHoldAndSpinRoundListEveryWin) {
    const HistoryRound round = HoldAndSpinRound("1_0_0");
    ASSERT_EQ(round.steps.size(), 2u);
    for (const HistoryStep& step : round.steps) {
        ASSERT_EQ(step.lines.size(), 3u);
        EXPECT_EQ(step.tableLength, (1 + 3) * 112) << "one way and three pieces of the game's wins";
        EXPECT_EQ(step.lines[0].win, 4.4);
        EXPECT_EQ(step.lines[1].label, "2") << "a multiplier is its bare figure";
        EXPECT_EQ(step.lines[1].win, 60);
        EXPECT_EQ(step.lines[2].label, "");
        EXPECT_EQ(step.lines[2].win, 7.5);
        EXPECT_FALSE(step.lines[2].bet);
    }
    EXPECT_TRUE(round.note.empty());
    // Only the tires of the hold-and-spin board change their picture; no cell of it is dimmed.
    EXPECT_TRUE(round.steps[1].title.Str().empty()) << "the hold-and-spin board has no title";
    const HistoryBoard& held = round.steps[1].board;
    EXPECT_EQ(held.cells[0].sprite, "Symbol19");
    EXPECT_EQ(held.cells[0].text, "2");
    EXPECT_EQ(held.cells[14].sprite, "Symbol9");
    for (const HistoryCell& cell : held.cells) {
        EXPECT_FALSE(cell.dim);
    }
}

// A plain round keeps to the spin's page, whatever else its record holds; its table still lists every win.
TEST_F(GhostRoverHistory, APlainRoundHasOnePageEvenWithAHoldAndSpinPart) {
    const HistoryRound round = HoldAndSpinRound("0_0_0");
    ASSERT_EQ(round.steps.size(), 1u);
    EXPECT_EQ(round.steps[0].lines.size(), 3u);
    EXPECT_TRUE(round.note.empty());
}

}  // namespace
}  // namespace gh::ghost_rover
