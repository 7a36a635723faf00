#include "games/slots/SunWyrm/History.h"

#include <gtest/gtest.h>

#include "tests/support/ClientTest.h"

namespace gh::sun_wyrm {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";

HistoryRound Read(std::string_view wins, std::string_view jackpots = "", std::string_view free = "") {
    return ReadRecord(
        {.totalBet = 3.75, .result = fmt::format("{};{};{};{}", kCells, wins, jackpots, free), .bet = "0.15"});
}

// In the game, whose words the records use.
class SunWyrmHistory : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunWyrm");
    }
};

// A win writes its reels and ways beside its picture and its level under the bet; Ingot to SunWyrm are drawn smaller.
TEST_F(SunWyrmHistory, AWinsLevelStandsUnderItsBet) {
    const HistoryRound round = Read("153_100_2_5_30,163_5_1_5_18.75");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].icon, "Symbol15");
    EXPECT_FLOAT_EQ(lines[0].iconScale, 0.8f);
    EXPECT_EQ(lines[0].label.Str(), Tr("sw.history_reels", 3).Str());
    EXPECT_EQ(lines[0].count.Str(), Tr("sw.history_ways", 2).Str());
    EXPECT_EQ(lines[0].betNote.Str(), Tr("sw.history_level", 5).Str());
    EXPECT_EQ(lines[0].odds, "100");
    EXPECT_EQ(lines[0].bet, 0.15);
    EXPECT_FLOAT_EQ(lines[1].iconScale, 1) << "the scatter";
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 48.75);
    EXPECT_DOUBLE_EQ(round.steps[0].total->bet, 3.75);
}

// Each jackpot is a row of its own, with its level under the bet and no odds, bet or ways; the total holds them all.
TEST_F(SunWyrmHistory, EveryJackpotIsARowAndTheTotalHoldsThem) {
    const HistoryRound round = Read("", "182_0_3_75,181_0_3_25,");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].icon, "BowlPrize1");
    EXPECT_EQ(lines[1].icon, "BowlPrize0");
    for (const HistoryLine& line : lines) {
        EXPECT_TRUE(line.label.IsEmpty());
        EXPECT_TRUE(line.count.IsEmpty());
        EXPECT_EQ(line.betNote.Str(), Tr("sw.history_level", 3).Str());
        EXPECT_EQ(line.odds, "-");
        EXPECT_FALSE(line.bet);
    }
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 100);

    const HistoryRound nothing = Read("", "", "");
    EXPECT_TRUE(nothing.steps.at(0).lines.empty());
    EXPECT_FALSE(nothing.steps[0].total);
}

}  // namespace
}  // namespace gh::sun_wyrm
