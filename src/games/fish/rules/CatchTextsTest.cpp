/*
 * Checks the catch texts' readers and converters against sample texts, mostly in tables whose rows
 * pair a text with its expected result. A failing row prints its text or stop keys, so it can be
 * found without a debugger. In the tables of readable texts, ASSERT_TRUE comes before the fields
 * are looked at, because an empty optional must not be dereferenced. Refused texts are listed
 * apart from readable ones.
 */
#include "games/fish/rules/CatchTexts.h"
#include "games/fish/rules/WheelAward.h"

#include <gmock/gmock.h>

#include "tests/support/ExpectedErrors.h"

namespace gh::fish {
namespace {

using enum EFishType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CatchTexts, AKindlessKingsTextGainsItsKindAndLosesItAgain) {
    // The red dragon is left out of the list on purpose of its rows below: its texts already have
    // a kind and must pass unchanged both ways, even "3;;".
    const Numbering edition{.kindlessCatches = {King_Crocodile, King_ThunderDragon}};
    const struct {
        EFishType king;
        const char* wire;
        const char* kinded;
    } kCases[] = {{King_Crocodile, "5;", "2;5;"},
                  {King_Crocodile, ";1", "1;;1"},
                  {King_Crocodile, ";", "1;;"},
                  {King_Crocodile, "3;1", "2;3;1"},
                  {King_ThunderDragon, "4,5;2;1", "2;4,5;2;1"},
                  {King_RedDragon, "2;6,1_2_3_4_1_2,60", "2;6,1_2_3_4_1_2,60"},
                  {King_RedDragon, "3;;", "3;;"}};
    // Each row is run in both directions, so a new row must be a text that survives the round
    // trip. Weapon kills don't, and are checked separately.
    for (const auto& each : kCases) {
        EXPECT_EQ(edition.KindedCatch(each.king, each.wire), each.kinded) << each.wire;
        EXPECT_EQ(edition.WireCatch(each.king, each.kinded), each.wire) << each.kinded;
    }
    // A weapon's kill, or nothing at all, is an award and never an awakening.
    for (const char* kill : {"0", "1", ""}) EXPECT_EQ(edition.KindedCatch(King_Crocodile, kill), "1;") << kill;
    // Dropping the kind leaves nothing, and the wire form needs at least one semicolon, so it
    // comes back as ";" and not as the "0" or "1" of a kill.
    EXPECT_EQ(edition.WireCatch(King_Crocodile, "1;"), ";");
}

// The octopus and the thunder dragon state no count, so theirs is the length of the multiplier
// list. The ghost ship shows that a count of 0 is valid. The rock skull's 46 differs from the 45
// of its waves, which proves that the totals are used, while the ice phoenix's 42.5 is the sum of
// its waves.
TEST(CatchTexts, ReadsEachKingsCountAndAward) {
    const struct {
        EFishType king;
        const char* text;
        int times;
        double award;
    } kCases[] = {{King_Mermaid, "3", 3, 0},
                  {King_FireDragon, "4,7", 4, 0},
                  {King_Octopus, "4,4,4", 3, 0},
                  {King_ThunderDragon, "4,5,6;2,5,5", 3, 0},
                  {King_RedDragon, "6,1_2_3_4_1,250.5", 6, 250.5},
                  {King_Phoenix, "80,640", 80, 640},
                  {King_GhostShip, "0_12.5", 0, 12.5},
                  {King_IcePhoenix, "2,1_10_30,3_5_12.5,15_999", 2, 42.5},
                  {King_RockSkull, "2,10_30,5_15,15_46", 2, 46}};
    for (const auto& each : kCases) {
        const auto plan = ReadAwakening(each.king, each.text);
        ASSERT_TRUE(plan) << each.text;
        EXPECT_EQ(plan->totalTimes, each.times) << each.text;
        // Exact comparison works here because halves such as 12.5 and 250.5 have an exact binary
        // form.
        EXPECT_EQ(plan->award, each.award) << each.text;
    }
}

// Each row breaks one rule, among them a count below 0, an empty piece in a list, fewer patterns
// than multipliers, a head beyond the fourth, and totals or an award that the text lacks.
TEST(CatchTexts, RefusesWhatAShowCouldNotPlay) {
    const std::pair<EFishType, const char*> kCases[] = {
        {King_Mermaid, "x"},           {King_Poseidon, "-1"},          {King_SpiderCrab, "2,,4"},
        {King_ThunderDragon, "4,5;2"}, {King_RedDragon, "3,1_2,9"},    {King_RedDragon, "2,5_1,9"},
        {King_GhostShip, "30"},        {King_IcePhoenix, "1,2_x_5,9"}, {King_RockSkull, "2,10_30,10_30"},
        {King_Vampire, "88"}};
    for (const auto& [king, text] : kCases) EXPECT_FALSE(ReadAwakening(king, text)) << text;
    // Announces two waves but gives one, so the second has no value to read.
    EXPECT_FALSE(ReadBuddhaDraw("100,5,8,2,2,1_3"));
}

// Each wave that the text gives whole still plays, and pays; a wave of too few parts is an error that plays nothing.
TEST(CatchTexts, AnIcePhoenixWaveOfTooFewPartsIsLeftOut) {
    // Both texts read below hold one short wave, "2_5", hence the two errors counted at the end.
    const ExpectedErrors errors("資訊錯誤");
    const auto plan = ReadAwakening(King_IcePhoenix, "3,1_10_30,2_5,3_5_12.5,15_999");
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->waves.size(), 2u);
    EXPECT_EQ(plan->waves[0].direction, 1);
    EXPECT_EQ(plan->waves[1].direction, 3);
    EXPECT_EQ(plan->waves[1].hits, 5);
    EXPECT_EQ(plan->award, 42.5);
    EXPECT_EQ(plan->totalHits, 15);

    // With its only wave left out the plan is still valid, but empty: the award is 0 and not the 9
    // of the last field.
    const auto none = ReadAwakening(King_IcePhoenix, "1,2_5,5_9");
    ASSERT_TRUE(none);
    EXPECT_THAT(none->waves, IsEmpty());
    EXPECT_EQ(none->award, 0);
    EXPECT_EQ(errors.Count(), 2);
}

// Each stop key names a cell of its own ring, counted from 1; each key after the first turns one more ring, and a
// "17" among them adds the top prize's show after the inner ring.
TEST(CatchTexts, TheWheelStopsEachRingOnTheCellOfItsKey) {
    // Ends in a semicolon, so that a case can append its stops and win as the fourth and fifth
    // fields. Key 17 labels the eighth cell, which tells a key from a position.
    constexpr const char* kRings =
        "1:5,2:Arrow,3:10,4:15,5:20,6:Arrow,7:25,17:50;"
        "1:30,2:Arrow,3:40,4:45,5:50,6:60;"
        "1:100,2:200,3:1000;";
    const struct {
        const char* stops;
        std::array<int, WheelAward::kRings> endPos;
        int spinTimes;
    } kCases[] = {{"5", {5, 0, 0}, 0},
                  {"5,3", {5, 3, 0}, 1},
                  {"5,3,2", {5, 3, 2}, 2},
                  {"17,3,2", {8, 3, 2}, 3},
                  {"9", {0, 0, 0}, 0}};
    // For "17,3,2" the second and third rings add a spin each and the top prize one more, which
    // makes 3. Key 9 is on no ring, and leaves the position at 0 without refusing the text.
    for (const auto& each : kCases) {
        const auto award = WheelAward::Read(std::string(kRings) + each.stops + ";12.5");
        ASSERT_TRUE(award) << each.stops;
        EXPECT_EQ(award->endPos, each.endPos) << each.stops;
        EXPECT_EQ(award->SpinTimes, each.spinTimes) << each.stops;
        EXPECT_EQ(award->win, 12.5) << each.stops;
    }
    // "Arrow" stands twice on this ring, so a label can't identify a cell; the key must.
    EXPECT_THAT(WheelAward::Read(std::string(kRings) + "5;12.5")->labels[0],
                ElementsAre("5", "Arrow", "10", "15", "20", "Arrow", "25", "50"));
    // No win, a win that is no number, a cell without its label, more cells than the inner ring has.
    for (const std::string& text : {std::string(kRings) + "5", std::string(kRings) + "5;lots",
                                    std::string("1:5;1;1:1;1;5"), std::string("1:5;1:1;1:1,2:2,3:3,4:4;1;5")}) {
        EXPECT_FALSE(WheelAward::Read(text)) << text;
    }
}

// The second draw's odds and multiplier give 10,000,000,000, beyond a 32-bit int. The product
// stays right because the bet, a double, comes first and makes each multiplication one of doubles.
TEST(CatchTexts, BuddhasWinDoesNotOverflow) {
    EXPECT_EQ(ReadBuddhaDraw("100,5,8,2,2,1_3,3_2")->Win(), 1600);
    EXPECT_EQ(ReadBuddhaDraw("1,5,100000,100000,0")->Win(), 1e10);
}

// Pattern 5 picks the pair 2 and 4 at stage 2 and leaves out group 2 at stage 3. Pattern 9 is
// unknown, yet stage 5 accepts it; pattern 7 at stage 2 and stage 6 give nothing.
TEST(CatchTexts, ThunderDragonsComeInGrowingGroups) {
    EXPECT_THAT(ThunderDragonGroups(1, 6), ElementsAre(4));
    EXPECT_THAT(ThunderDragonGroups(2, 5), ElementsAre(2, 4));
    EXPECT_THAT(ThunderDragonGroups(3, 5), ElementsAre(1, 3, 4));
    EXPECT_THAT(ThunderDragonGroups(5, 9), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(ThunderDragonGroups(2, 7), IsEmpty());
    EXPECT_THAT(ThunderDragonGroups(6, 1), IsEmpty());
}

}  // namespace
}  // namespace gh::fish
