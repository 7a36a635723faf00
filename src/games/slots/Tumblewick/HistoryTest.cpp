#include <gtest/gtest.h>

#include "games/slots/Tumblewick/Manager.h"

namespace gh::tumblewick {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9;";

HistoryStep Read(std::string_view awards, double totalBet) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, awards)}).steps.at(0);
}

TEST(TumblewickHistory, AFreeSpinShowsTheBetOfItsFirstAwardForTheGroupAwardsAndTheTotal) {
    const HistoryStep free = Read("19_50_200;2_30_200;10_3", 0);
    ASSERT_EQ(free.lines.size(), 2u);
    EXPECT_EQ(free.lines[0].bet, 2);
    EXPECT_EQ(free.lines[1].bet, std::nullopt) << "a nine alike has no bet of its own";
    ASSERT_TRUE(free.total);
    EXPECT_EQ(free.total->bet, 2);
    EXPECT_EQ(free.total->win, 80);

    EXPECT_NEAR(free.lines[0].iconScale * 58, 115 * 0.55, 0.01) << "a group award's picture, 115 high at 0.55";

    const HistoryStep paid = Read("19_50_200;;", 1.5);
    EXPECT_EQ(paid.lines.at(0).bet, std::nullopt);
    EXPECT_EQ(paid.total->bet, 1.5);
    EXPECT_FALSE(Read(";;", 1.5).total) << "nothing won, no total";
}

// Each award is drawn as a picture alone, 0.55 of its own size: the two group awards' pictures are 121 x 115, the
// others' 180 x 83, and a nine alike of any symbol has the one picture of the symbol bonus. Only the group awards
// write their odds.
TEST(TumblewickHistory, EveryAwardIsDrawnAsAPictureOfItsOwn) {
    constexpr Vec2 kRoom{86, 58};
    const struct {
        int award;
        std::string_view picture;
        bool group;
    } kCases[] = {
        {2, "AwardNineAlike", false},     {10, "AwardNineAlike", false},     {18, "AwardNineAlike", false},
        {19, "AwardAllAnimals", true},    {20, "AwardAllClowns", true},      {21, "AwardAllBlank", false},
        {28, "AwardAllBlank", false},     {29, "AwardNineAlikeBand", false}, {35, "AwardNineAlikeBand", false},
        {36, "AwardAllDifferent", false}, {42, "AwardAllDifferent", false},
    };
    for (const auto& [award, picture, group] : kCases) {
        SCOPED_TRACE(award);
        const HistoryLine line = Read(fmt::format("{}_30_200;;", award), 1).lines.at(0);
        EXPECT_EQ(line.icon, picture);
        EXPECT_TRUE(line.label.IsEmpty()) << "no words beside the picture";
        if (group) {
            EXPECT_NEAR(line.iconScale * kRoom.y, 115 * 0.55, 0.01);
            EXPECT_NE(line.odds, "-");
        } else {
            EXPECT_NEAR(line.iconScale * kRoom.x, 180 * 0.55, 0.01);
            EXPECT_EQ(line.odds, "-");
        }
    }
}

TEST(TumblewickHistory, TheListWritesTheFreeRoundsBareAndTheDetailInBrackets) {
    const HistoryRound free = ReadRecord({.result = fmt::format("{};;;8_3", kCells)});
    EXPECT_EQ(free.note, "(8-3)");
    EXPECT_EQ(free.listNote, "8-3");
    EXPECT_TRUE(ReadRecord({.result = fmt::format("{};;;", kCells)}).note.empty());
}

// A line is drawn by its picture alone, with no caption; one of odds 0 leaves its odds blank.
TEST(TumblewickHistory, ALineOfNoOddsLeavesItsOddsBlank) {
    const HistoryStep spin =
        ReadRecord({.result = fmt::format("{}3_1_0_40,5_2_4_8;;;", kCells), .bet = "2"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].icon, "PayLine3");
    EXPECT_TRUE(spin.lines[0].label.IsEmpty());
    EXPECT_EQ(spin.lines[0].odds, "");
    EXPECT_EQ(spin.lines[1].odds, "4");
    EXPECT_EQ(spin.lines[0].bet, 2);
    EXPECT_EQ(spin.lines[0].win, 40);
}

}  // namespace
}  // namespace gh::tumblewick
