/*
 * Checks how bets are chosen, priced, limited and read from the server's ladders. The fixture
 * gives each test a fresh engine and a one-line game with the units 1, 2, 5 and 10; the tests then
 * change the shared stores directly and look at the user's bet or the room's verdict. Amounts such
 * as 0.1 + 0.2 are used on purpose, since as doubles they miss the decimal value slightly.
 */
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/store/RoomCopies.h"
#include "engine/Engine.h"

namespace gh {
namespace {

using testing::ElementsAre;

class BetTest : public testing::Test {
protected:
    BetTest() {
        Sys().mGameKind = GameKind::Tangy7;
        Room().TestProJectSetting("1_2_5_10", 0, 1, 1);
        Room().MaxRateLimit = 100;
    }

    // Members are built before the constructor's body runs, so the engine already exists when the
    // body reaches for the stores.
    Engine engine;
};

TEST_F(BetTest, EnteringPicksTheBetNearestTheLastAndMeetsTheMinimum) {
    const struct {
        double last;
        double minimum;
        double total;
    } cases[] = {{3, 0, 2}, {3.5, 0, 2}, {0, 0, 1}, {99, 0, 10}, {0, 6, 10}, {0, 20, 10}, {5, 2, 5}};
    // Differs from the 1 expected when there is no last bet, which shows that the default is not
    // what decides here.
    Room().DefaultBet = 5;
    for (const auto& [last, minimum, total] : cases) {
        Round().LastTotBet = last;
        Room().MinRateLimit = minimum;
        MainUser().ResetAllInfo();
        EXPECT_EQ(MainUser().TotalBet, total) << last << ", " << minimum;
    }
}

// The line count sizes the bets sent for the lines.
TEST_F(BetTest, ARoomsLineLimitsAreHeldWithinReason) {
    CopyLineLimits(RoomInfo{.LineMinLimit = -5, .LineMaxLimit = 2'000'000'000});
    EXPECT_EQ(Room().LineMinLimit(), 0);
    EXPECT_EQ(Room().LineMaxLimit, 1024);
    CopyLineLimits(RoomInfo{.LineMinLimit = 1, .LineMaxLimit = 20});
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().LineMaxLimit, 20);
}

TEST_F(BetTest, ARestoredSeatGetsItsBetBackEvenBelowTheMinimum) {
    Room().LineMaxLimit = 20;
    Room().MinRateLimit = 100;
    Round().BetValue = 2;
    MainUser().ResetAllInfo();
    // No line count was restored, so the room's maximum stands in: 20 lines x 2 = 40, although the
    // minimum is 100.
    EXPECT_EQ(MainUser().TotalBet, 40);

    Round().BetLine = 9;
    MainUser().ResetAllInfo();
    EXPECT_EQ(MainUser().LineCount, 9);
    EXPECT_EQ(MainUser().TotalBet, 18);
}

TEST_F(BetTest, DefaultsOfALevelGameArePositions) {
    Sys().mGameKind = GameKind::ProsPerOak;
    Room().SettingLevelUnit("48_68_88");
    Room().SettingBetUnit("0.1_0.3");
    Room().DefaultLevel = 68;
    // Slightly more than 0.3 as a double, so finding it in the ladder needs a tolerant comparison.
    Room().DefaultBet = 0.1 + 0.2;
    MainUser().DefaultBetSetting();
    // Level 68 is second in its ladder and counts from one, while the unit index below counts from
    // zero.
    EXPECT_EQ(MainUser().LineCount, 2);
    EXPECT_EQ(MainUser().BetUnitIndex, 1);
}

TEST_F(BetTest, EachGameHasItsPrice) {
    const struct {
        GameKind kind;
        int lines;
        double total;
    } cases[] = {{GameKind::Tangy7, 3, 0.3},       {GameKind::SunnyPoult, 2, 6.8}, {GameKind::ProsPerOak, 0, 0},
                 {GameKind::LeYunDaHao3, 2, 17.6}, {GameKind::SunWyrm, 4, 25},     {GameKind::SunWyrm, 5, 37.5},
                 {GameKind::GhostRover, 20, 0.1}};
    for (const auto& [kind, lines, total] : cases) {
        Sys().mGameKind = kind;
        // The comparison is exact, so the price must come out rounded: 3 * 0.1 in doubles is not
        // equal to 0.3.
        EXPECT_EQ(CalculateTotalBet(lines, 0.1), total) << EnumName(kind);
    }
}

TEST_F(BetTest, LimitsAreInclusiveAndIgnoreNoise) {
    Room().MinRateLimit = 0.2;
    Room().MaxRateLimit = 0.3;
    for (const auto& [bet, verdict] :
         {std::pair(0.19, kBetTooLow), {0.2, kBetInRange}, {0.1 + 0.2, kBetInRange}, {0.31, kBetTooHigh}}) {
        MainUser().TotalBet = bet;
        EXPECT_EQ(Room().確認押注(), verdict) << bet;
    }

    MainUser().TotalBet = 0.3;
    // The difference falls just short of 0.3, yet it has to cover a bet of 0.3.
    MainUser().SetCurCredit(0.7 - 0.4);
    EXPECT_TRUE(Room().確認押注金額());
    MainUser().SetCurCredit(0.29);
    EXPECT_FALSE(Room().確認押注金額());
    MainUser().TotalBet = 0.1 + 0.2;
    MainUser().SetCurCredit(0.3);
    EXPECT_FALSE(Room().確認金額()) << "the credit is rounded, the bet is not";
    Round().IgnoreBetCheck = true;
    // The flag lets the bet through with the same amounts that failed just above.
    EXPECT_TRUE(Room().確認押注金額());
}

TEST_F(BetTest, LaddersKeepTheServersOrderAndTheIndexedUnitClamps) {
    Room().ResetLockBetSetting = 0;
    Room().SettingBetUnit("0.5_0.1_0.1_2_1");
    EXPECT_THAT(Room().BetUnit, ElementsAre(0.5, 0.1, 0.1, 2, 1));
    EXPECT_EQ(Room().ResetLockBetSetting, 1);
    // An index below the ladder gives its first unit, and one beyond it the last, which need not
    // be the largest.
    for (const auto& [index, unit] : {std::pair(-1, 0.5), {0, 0.5}, {3, 2.0}, {4, 1.0}, {99, 1.0}}) {
        EXPECT_EQ(Room().GetBetUnitValue(index), unit) << index;
    }

    Room().SettingLevelUnit("1_2_3_5");
    EXPECT_THAT(Room().LevelUnit, ElementsAre(1, 2, 3, 5));
    // The limit is the number of levels, not the highest level, which is 5.
    EXPECT_EQ(Room().LineMaxLimit, 4);

    Room().SetLineMinLimit(1);
    EXPECT_EQ(MainUser().LineCount, 1);

    // Cleared again so that a failed ladder can be seen not to set it.
    Room().ResetLockBetSetting = 0;
    EXPECT_THROW(Room().SettingBetUnit(""), std::invalid_argument);
    EXPECT_THROW(Room().SettingLevelUnit("1_2_"), std::invalid_argument);
    EXPECT_EQ(Room().ResetLockBetSetting, 0) << "a ladder that failed is no change";
    EXPECT_EQ(Room().LineMaxLimit, 4);

    Room().BetUnit.clear();
    // An empty ladder has no unit to clamp to and gives 0.
    EXPECT_EQ(Room().GetBetUnitValue(), 0);
    EXPECT_EQ(Room().GetBetUnitValue(-1), 0);
}

TEST_F(BetTest, BadLaddersLeaveTheOldOnes) {
    // One bad entry in the middle rejects the whole ladder, the valid 3 and 4 included.
    EXPECT_THROW(Room().SettingBetUnit("3__4"), std::invalid_argument);
    EXPECT_THAT(Room().BetUnit, ElementsAre(1, 2, 5, 10));

    // The extra ladder is more lenient: it skips the entry that is no number and keeps 1 and 3.
    Room().SettingExtraBetUnit(R"({"EXBET": "1_x_3"})");
    for (const char* bad : {"", "[1]", R"({"INDEP": "7"})", R"({"EXBET": null})", R"({"EXBET": [2]})"}) {
        Room().SettingExtraBetUnit(bad);
        EXPECT_THAT(Room().ExtraBetUnit, ElementsAre(1, 3)) << bad;
    }
}

}  // namespace
}  // namespace gh
