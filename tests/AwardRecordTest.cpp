/*
 * Runs DescribeAward over a table of game kinds, award types and data strings, and compares the
 * texts it gives with the expected ones. Names such as "Rush" and "Truck" come from the localized
 * texts that the test sets first.
 */
#include "core/AwardRecord.h"

#include "core/text/LocalizationManager.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using enum GameKind;
using AwardRecordTest = ClientTest;

TEST_F(AwardRecordTest, EachKindOfGameNamesItsAwardsInItsOwnWay) {
    Frame();
    Localization().localizedText = {{9002, "Rush"},  {1307, "Truck"},  {99024, "Lemur"}, {5410, "1-2"},
                                    {5406, "Bonus"}, {99077, "Hexer"}, {99001, "Trek"}};
    struct Case {
        GameKind game;
        int type;
        const char* data;
        // Empty where an award has no texts at all, which differs from a title with an empty
        // second text.
        std::optional<AwardTexts> texts;
    };
    // For RoadRush's type 5, "7,2" gives "Truck Wild×2", while "7,0" drops the multiplier.
    const Case cases[] = {
        {AbyssHexer, 3, "", {{"MEGA JACKPOT", ""}}},       {AbyssHexer, 5, "1", {{"Hexer", "Big win"}}},
        {AbyssHexer, 5, "x", {{"Hexer", "Test"}}},         {RoadRush, 3, "", {{"FORTUNE JACKPOT MEGA", ""}}},
        {RoadRush, 5, "7,2", {{"Rush", "Truck Wild×2"}}},  {RoadRush, 5, "7,0", {{"Rush", "Truck"}}},
        {QuirkyLemur, 6, "2", {{"Lemur", "1-2 , Bonus"}}}, {VRQ_EastwardTrek, 16, "", {{"Trek", "连线彩金"}}},
        {VRQ_EastwardTrek, 17, "", std::nullopt},          {DazUdida, 1, "", std::nullopt},
    };
    for (const Case& award : cases) {
        EXPECT_EQ(DescribeAward(award.game, award.type, award.data), award.texts) << EnumName(award.game) << award.type;
    }
    EXPECT_FALSE(DescribeAward("Tidelord8", 1, ""));
}

}  // namespace
}  // namespace gh
