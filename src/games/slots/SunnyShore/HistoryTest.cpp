#include "games/slots/SunnyShore/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"

namespace gh::sunny_shore {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,7,8,9,1,2";

class SunnyShoreHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }

    static HistoryRound Read(std::string_view awards, std::string_view free, double totalBet = 40) {
        return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{};{}", kCells, awards, free), .bet = "1"});
    }
};

// The list ends at its first empty piece; a piece with an empty field is a blank row, and the pieces after it are read.
TEST_F(SunnyShoreHistory, APieceWithAnEmptyFieldIsABlankRow) {
    const HistoryRound round = Read("1_11_2_2,5_12__8,7_33_12_12,,9_21_10_10", "");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].win, 2);
    EXPECT_EQ(lines[0].odds, "2");
    EXPECT_FALSE(lines[1].win.has_value());
    EXPECT_TRUE(lines[1].path.empty());
    EXPECT_EQ(lines[2].win, 12);
    EXPECT_EQ(lines[2].path, (std::vector{0, 1, 2, 2, 3})) << "line 7";
    EXPECT_TRUE(round.note.empty());
    EXPECT_FALSE(round.free);
    EXPECT_EQ(round.listNoteRise, 0) << "a main game's board stands in the middle of its row";
}

// The detail's table scrolls 112 for each piece of the awards, the empty one after a last "," too, and 336 more.
TEST_F(SunnyShoreHistory, TheTableAllowsForEachAwardPieceAndThreeRowsMore) {
    EXPECT_EQ(Read("", "").steps.at(0).tableLength, 336);
    EXPECT_EQ(Read("1_11_2_2", "").steps.at(0).tableLength, 112 + 336);
    EXPECT_EQ(Read("1_11_2_2,5_12_8_8,", "").steps.at(0).tableLength, 3 * 112 + 336);
}

TEST_F(SunnyShoreHistory, FreeAndBoughtGames) {
    Room().IndepGameBetMulti = 60;
    struct Case {
        std::string_view free;
        std::string_view awards;
        std::string note;
        bool freeLook;
        bool bought;
        std::optional<double> totalBet;  // of the total row, when the record sets one
    };
    const Case cases[] = {
        {"1_10_0", "1_11_2_2", "(10-0)", false, false, std::nullopt},  // the spin that won the series
        {"1_10_3", "1_11_2_2", "(10-3)", true, false, std::nullopt},
        {"2_10_4", "1_11_2_2", "(10-4)", true, true, std::nullopt},
        // The spin that was bought shows the bet it was played at, not its price of 60 bets.
        {"2_10_0", "1_11_2_2", "(10-0)", false, true, 40},
        {"2_10_0", "", "(10-0)", false, true, std::nullopt},  // and without a win no total row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        const HistoryRound round = Read(c.awards, c.free, 2400);
        EXPECT_EQ(round.note, c.note);
        EXPECT_EQ(round.free, c.freeLook);
        EXPECT_EQ(round.listNoteRise, 10) << "the list raises a free game's board beside its counts";
        EXPECT_TRUE(round.marks.empty()) << "the list's row has no mark";
        EXPECT_EQ(round.detailMarks.size(), c.bought ? 1u : 0u);
        const std::optional<HistoryTotal>& total = round.steps.at(0).total;
        EXPECT_EQ(total.has_value(), c.totalBet.has_value());
        if (total && c.totalBet) {
            EXPECT_EQ(total->bet, *c.totalBet);
            EXPECT_EQ(total->win, 2);
        }
    }
}

}  // namespace
}  // namespace gh::sunny_shore
