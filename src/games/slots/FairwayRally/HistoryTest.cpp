#include "games/slots/FairwayRally/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"
#include "games/slots/FairwayRally/Rules.h"

namespace gh::fairway {
namespace {

constexpr std::string_view kCells = "1,2,3,9,9,9,4,5,6,7,8,1,2,3,4";

// The detail's rows stand 120 apart, with room for every place of the line awards, their two fields read as one list,
// and of the straights; an empty field is a place of its own.
TEST(FairwayRallyHistory, TheDetailsRowsStand120Apart) {
    struct Case {
        std::string awards;
        int rows;
    };
    for (const Case& c : std::vector<Case>{{"3_45_10,;1_93_0;93_0,", 2 + 1 + 2},
                                           {"3_45_10,,2_45_20,;;", 4 + 1 + 1},
                                           {";;", 1 + 1 + 1},
                                           {";1_93_0;", 1 + 1 + 1}}) {
        const HistoryStep step = ReadRecord({.result = fmt::format("{};{}", kCells, c.awards), .bet = "2"}).steps[0];
        EXPECT_EQ(step.lineHeight, 120);
        EXPECT_EQ(step.tableLength, c.rows * 120) << c.awards;
    }
}

// An animal's run among the line awards shows as one on its own: its picture, its reels, and neither odds nor bet.
TEST(FairwayRallyHistory, AnAnimalsRunAmongTheLinesHasItsPictureAndNoOddsOrBet) {
    Room().MagnificationForm.clear();
    HistoryRow row{.result = fmt::format("{};3_45_10,1_93_0;;93_0,", kCells), .bet = "2"};
    const std::vector<HistoryLine> lines = ReadRecord(row).steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].odds, "200") << "the pay of five golf bags";
    EXPECT_EQ(lines[0].bet, 2);
    EXPECT_FALSE(lines[0].path.empty());
    EXPECT_EQ(lines[0].label, Phrase{}) << "the line's picture stands alone";
    for (const HistoryLine& animal : {lines[1], lines[2]}) {
        EXPECT_EQ(animal.icon, "Symbol9");
        EXPECT_EQ(animal.label, Phrase("× 3"));
        EXPECT_EQ(animal.odds, "-");
        EXPECT_FALSE(animal.bet.has_value());
        EXPECT_TRUE(animal.path.empty());
    }

    // The seated room's pay table, where it has the award.
    Room().MagnificationForm[45] = 60;
    EXPECT_EQ(ReadRecord(row).steps.at(0).lines.at(0).odds, "60");
    Room().MagnificationForm[45] = 2000;
    EXPECT_EQ(ReadRecord(row).steps.at(0).lines.at(0).odds, "2000") << "as the pay table writes it, ungrouped";
    Room().MagnificationForm.clear();
}

// An empty entry among the line awards is passed over, not taken for their end.
TEST(FairwayRallyHistory, AnEmptyLineAwardIsPassedOver) {
    HistoryRow row{.result = fmt::format("{};3_45_10,,2_45_20,;;", kCells), .bet = "2"};
    const std::vector<HistoryLine> lines = ReadRecord(row).steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].win, 20);
}

// A straight of an award below the animals' is shown on the first line, at the room's pay, on the bet of every line.
TEST(FairwayRallyHistory, AStraightOfALowerAwardIsShownOnTheFirstLineOnEveryLinesBet) {
    Room().MagnificationForm.clear();
    HistoryRow row{.result = fmt::format("{};;;45_40,", kCells), .bet = "2", .lines = "25"};
    const std::vector<HistoryLine> lines = ReadRecord(row).steps.at(0).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].odds, "200");
    EXPECT_EQ(lines[0].bet, 50);
    EXPECT_EQ(lines[0].win, 40);
    EXPECT_FALSE(lines[0].path.empty());
    EXPECT_EQ(lines[0].label, Phrase{}) << "the line's picture stands alone";
}

}  // namespace
}  // namespace gh::fairway
