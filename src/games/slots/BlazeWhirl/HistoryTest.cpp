#include <gtest/gtest.h>

#include "games/slots/BlazeWhirl/Manager.h"

namespace gh::blaze_whirl {
namespace {

HistoryRound Read(std::string_view mode, std::string_view rounds) {
    return ReadRecord({.result = fmt::format("2;1,2,3,4,11,5,6,7,8;6_0_8_0.8,1_0_1_0.1,;53_2_0.2,;{};{}", mode, rounds),
                       .bet = "0.1"});
}

// The odds rounds frame each line's and award's picture with their factor; the list's row shows the round numbers
// alone, and the rounds that place Feature cells mark them.
TEST(BlazeWhirlHistory, AFreeRoundFramesItsWinsByItsOddsAndMarksItsFeatureCells) {
    struct Case {
        std::string mode, rounds, frame;
        std::vector<int> marked;
    };
    const std::vector<Case> cases{
        {"1,", "5_2", "OddsFrame2", {}}, {"2,", "5_2", "OddsFrame3", {}},
        {"3,4,", "5_2", "", {4}},        {"4,0,8,", "5_2", "", {0, 8}},
        {"6,", "5_2", "", {}},           {"1,", "5_0", "", {}},  // the spin that started the free game shows no mode
    };
    for (const Case& each : cases) {
        const HistoryRound round = Read(each.mode, each.rounds);
        SCOPED_TRACE(each.mode + ";" + each.rounds);
        EXPECT_TRUE(round.marks.empty());
        EXPECT_EQ(round.note, fmt::format("({})", each.rounds == "5_2" ? "5-2" : "5-0"));
        const HistoryStep& step = round.steps.at(0);
        ASSERT_EQ(step.lines.size(), 3u);
        for (const HistoryLine& line : step.lines) {
            EXPECT_EQ(line.iconFrame, each.frame);
        }
        for (int cell = 0; cell < classic::kCellCount; ++cell) {
            const bool marked = std::ranges::count(each.marked, cell) > 0;
            EXPECT_EQ(step.board.cells.at(cell).overlay, marked ? "FeatureMark" : "") << "cell " << cell;
        }
        EXPECT_EQ(step.total.has_value(), each.rounds == "5_2") << "a free round's total has no bet";
    }
}

}  // namespace
}  // namespace gh::blaze_whirl
