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

// The list runs a row for every piece of the wins and the jackpots, the empty one after a last "," too, and one more
// for each jackpot shown.
TEST_F(SunWyrmHistory, TheListAllowsARowMoreForEachJackpot) {
    const struct {
        std::string_view wins, jackpots;
        float rows;
    } cases[] = {
        {"153_100_2_5_30,163_5_1_5_18.75", "", 2},
        {"153_100_2_5_30", "182_0_3_75,181_0_3_25", 1 + 2 + 2},
        {"", "182_0_3_75,181_0_3_25,", 3 + 2},
        {"", "", 0},
    };
    for (const auto& [wins, jackpots, rows] : cases) {
        const HistoryStep spin = Read(wins, jackpots).steps.at(0);
        EXPECT_FLOAT_EQ(spin.lineHeight, 112) << wins << ";" << jackpots;
        EXPECT_FLOAT_EQ(spin.tableLength, rows * 112) << wins << ";" << jackpots;
    }
}

// The list's thumbnail takes the free game's colours from a second figure of 1 up; the detail for any figure but 0.
TEST_F(SunWyrmHistory, TheDetailIsFreeForAnySecondFigureButNought) {
    const struct {
        std::string_view free;
        bool listFree;
        std::optional<bool> detailFree;
    } cases[] = {
        {"", false, std::nullopt},
        {"3_0", false, false},
        {"3_2", true, true},
        {"3_-1", false, true},
    };
    for (const auto& [free, listFree, detailFree] : cases) {
        const HistoryRound round = Read("", "", free);
        EXPECT_EQ(round.free, listFree) << free;
        EXPECT_EQ(round.steps.at(0).free, detailFree) << free;
    }
    EXPECT_EQ(Read("", "", "3_2").note, "(3-2)");
}

}  // namespace
}  // namespace gh::sun_wyrm
