/*
 * Checks the level tables in both directions against values written out by hand, so a changed
 * formula shows up even if the reverse search still agrees with it.
 */
#include <gmock/gmock.h>

#include "net/protocol/LevelBets.h"

namespace gh {
namespace {

TEST(LevelBets, EachLevelSendsItsValueAndIsReadBack) {
    const struct {
        GameKind kind;
        std::vector<int> values;  // of levels 1 to 5
    } games[] = {
        {GameKind::SunnyPoult, {48, 68, 88, 108, 128}},    {GameKind::ProsPerOak, {48, 68, 88, 108, 128}},
        {GameKind::LeYunDaHao3, {88, 176, 264, 352, 440}}, {GameKind::SunWyrm, {1, 4, 7, 10, 15}},
        {GameKind::GroovyGibbom, {1, 2, 3, 4, 5}},
    };
    for (const auto& [kind, values] : games) {
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(LevelValue(kind, level), values[level - 1]) << EnumName(kind) << " level " << level;
            EXPECT_EQ(LevelOfValue(kind, values[level - 1]), level) << EnumName(kind);
        }
        // Levels start at 1, so 0 must be worth nothing in every game listed.
        EXPECT_EQ(LevelValue(kind, 0), 0) << EnumName(kind);
    }
    EXPECT_EQ(LevelOfValue(GameKind::SunWyrm, 13), std::nullopt) << "the step from 10 skips 13";
    // 50 lies between the values of levels 1 and 2, 48 and 68.
    EXPECT_EQ(LevelOfValue(GameKind::ProsPerOak, 50), std::nullopt);
    EXPECT_EQ(UnitsPerLevelValue(GameKind::SunWyrm), 25);
    EXPECT_EQ(UnitsPerLevelValue(GameKind::ProsPerOak), 1);
}

}  // namespace
}  // namespace gh
