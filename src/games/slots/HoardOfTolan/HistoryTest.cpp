// How the records write a round of cascades: the free game's round leads the titles, the step's multiplier stands
// apart, and long figures are written smaller.
#include <gtest/gtest.h>

#include "core/store/SysPlayerController.h"
#include "games/slots/HoardOfTolan/Manager.h"
#include "games/slots/TopReelCascade/Scene.h"

namespace gh::hoard_of_tolan {
namespace {

using top_reel_cascade::ReadRecord;

// A step of 34 cells of 10s, with its multiplier and wins "key_odds_ways_amount".
std::string Step(int multiplier, const std::string& wins) {
    std::string cells = "1";
    for (int cell = 1; cell < top_reel_cascade::kCellCount; ++cell) {
        cells += ",1";
    }
    return fmt::format("{}!{}!{};", cells, multiplier, wins);
}

HistoryRound Read(const std::string& result) {
    const top_reel_cascade::Edition& edition = TolanEdition();
    return ReadRecord({.totalBet = 2, .result = result, .bet = "2"}, edition.wildsInGold, edition.figureSides,
                      edition.records);
}

TEST(HoardOfTolanRecords, AFreeGamesRoundLeadsEveryTitleAndTheStepsMultiplierStandsApart) {
    const HistoryRound round = Read(Step(4, "45_0.2_1_1.6") + Step(12, "45_0.2_1_1.6") + Step(1, "") + "1_10_3");
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_EQ(round.steps[0].title.Str(), "(10-3)");
    EXPECT_EQ(round.steps[2].title.Str(), "(10-3)R-2");
    EXPECT_EQ(round.note, "") << "not among the marks as well";
    EXPECT_EQ(round.listNote, "(10-3)");
    EXPECT_TRUE(round.stepsUnnumbered);

    struct Case {
        int step;
        std::string times;
        float lineScale, boardScale;
    };
    for (const Case& c : {Case{0, "X 4", 0.9f, 0.5f}, Case{1, "X 12", 0.8f, 0.4f}}) {
        const HistoryStep& step = round.steps.at(c.step);
        ASSERT_EQ(step.lines.size(), 1u);
        EXPECT_EQ(step.lines[0].odds, "0.2");
        EXPECT_EQ(step.lines[0].oddsTimes, c.times);
        EXPECT_FLOAT_EQ(step.lines[0].oddsTimesScale, c.lineScale);
        EXPECT_EQ(step.boardNote, c.times);
        EXPECT_FLOAT_EQ(step.boardNoteScale, c.boardScale);
        EXPECT_EQ(step.lines[0].label.Str(), "X 5");
        EXPECT_EQ(step.lines[0].count.Str(), "NUM = 1");
    }
    EXPECT_EQ(Read(Step(1, "45_0.2_1_1") + "0_0_0").steps.at(0).title.Str(), "");
}

// A line's symbols 2 to 5 are drawn at 0.7 of their pictures, the others at 0.6.
TEST(HoardOfTolanRecords, TheLinesOfSymbolsTwoToFiveHaveTheLargerPictures) {
    for (const auto& [symbol, scale] : {std::pair{1, 0.6f / 0.7f}, {2, 1.f}, {5, 1.f}, {6, 0.6f / 0.7f}}) {
        const HistoryStep step = Read(Step(1, fmt::format("{}5_0.2_1_1", symbol)) + "0_0_0").steps.at(0);
        EXPECT_FLOAT_EQ(step.lines.at(0).iconScale, scale) << symbol;
    }
}

// The ways at 21, 18 from a thousand and 15 from ten thousand; a line's win by its length as a total's is.
TEST(HoardOfTolanRecords, LongCountsAndLongWinsAreWrittenSmaller) {
    for (const auto& [ways, scale] : {std::pair{999, 1.f}, {1000, 18.f / 21}, {9999, 18.f / 21}, {10000, 15.f / 21}}) {
        const HistoryStep step = Read(Step(1, fmt::format("45_0.2_{}_1", ways)) + "0_0_0").steps.at(0);
        EXPECT_FLOAT_EQ(step.lines.at(0).countScale, scale) << ways;
    }
    double win = 1;
    while (HistoryText(win).size() != 10) {
        win *= 10;
    }
    const HistoryStep step = Read(Step(1, fmt::format("45_0.2_1_{}", win)) + "0_0_0").steps.at(0);
    EXPECT_FLOAT_EQ(step.lines.at(0).winScale, 22.f / 25) << HistoryText(win);
    EXPECT_FLOAT_EQ(Read(Step(1, "45_0.2_1_1") + "0_0_0").steps.at(0).lines.at(0).winScale, 1);
}

// A step's wins are totalled on a line of their own only when they come to more than 0.
TEST(HoardOfTolanRecords, OnlyAStepWhoseWinsComeToMoreThanNothingHasATotalLine) {
    const HistoryRound round = Read(Step(1, "45_0.2_1_0,35_0.1_1_0") + Step(1, "45_0.2_1_1.6,35_0_1_0") + "0_0_0");
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_TRUE(round.steps[0].untotalled);
    ASSERT_TRUE(round.steps[1].total);
    EXPECT_FALSE(round.steps[1].untotalled);
    EXPECT_DOUBLE_EQ(round.steps[1].total->win, 1.6);
}

}  // namespace
}  // namespace gh::hoard_of_tolan
