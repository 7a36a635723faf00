/*
 * Checks how amounts of money turn into text, how bad credits are stored, and how the jackpot
 * counter moves between values. The fixture builds a new engine for each test and sets the rate to
 * 100, so 1 of money reads as 100 in score. Tests then change the stores directly and read the
 * outcome through the text functions; the counter tests need no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "engine/Engine.h"

namespace gh {
namespace {

class MoneyTest : public testing::Test {
protected:
    MoneyTest() { display.Rate = 100; }

    void ShowScores() {
        display.RateType = 2;
        display.IsRate = true;
    }

    // Declared before the reference so that it is built before UserInterfaceInfo() is called.
    Engine engine;
    InterfaceInfomation& display = UserInterfaceInfo();
};

TEST_F(MoneyTest, RoundsDownAfterAbsorbingNoise) {
    // 5.999999 lies a real millionth under 6 and is cut to 5.99, while 5.99999999 is near enough
    // to count as 6.
    for (const auto& [amount, rounded] : {std::pair(1.239, 1.23), {0.29, 0.29}, {5.999999, 5.99}, {5.99999999, 6.0}}) {
        EXPECT_EQ(display.RoundDownPoint(amount, 2), rounded) << amount;
    }
    EXPECT_EQ(display.MoneyConvertScore(12.345, 100, 0), 1234);
}

TEST_F(MoneyTest, ShowTypesForceTheUnit) {
    EXPECT_EQ(ScoreText(1234.509), "1,234.50");
    EXPECT_EQ(ScoreText(1234.5, kShowShort), "1234.5");
    EXPECT_EQ(ScoreText(1234.5, kShowAsScore), "123,450");

    ShowScores();
    display.ScoreDecimalPlaces = 1;
    EXPECT_EQ(ScoreText(1234.5), "123,450.0");
    EXPECT_EQ(ScoreText(1234.5, kShowShort), "123,450");
    EXPECT_EQ(ScoreText(1234.5, kShowAsMoney), "1,234.50");
}

TEST_F(MoneyTest, ShortensFromLimitsInTheShownUnit) {
    Localization().TxtMoneyUnit = "$";
    EXPECT_EQ(display.CreditConvertRatioForText_Symbol_M(2'500'000, true, false, 1e4, 1e6), "2.5m");
    EXPECT_EQ(display.CreditConvertRatioForText_Symbol_M(12'000, true, true, 1e4, 1e6), "$12k");
    EXPECT_EQ(display.CreditConvertRatioForText_Symbol(9'999.5, false, true, 1e4), "$9999.5");
    // Rounded, not cut: 1234.5 gives 1,235.
    EXPECT_EQ(display.ScoreConvertRatioForText_Symbol(1234.5, 1e4, 1), "1,235");

    ShowScores();
    // The limit is compared with the score, not the money: 123.45 is 12,345, which is over 10,000
    // but under 20,000.
    EXPECT_EQ(display.ScoreConvertRatioForText_Symbol(123.45, 10'000), "12.345k");
    EXPECT_EQ(display.ScoreConvertRatioForText_Symbol(123.45, 20'000), "12,345");
    EXPECT_EQ(CreditText(1), "100") << "scores carry no money sign";
}

TEST_F(MoneyTest, RateTypesZeroAndThreeOverruleTheCaller) {
    display.RateType = 0;
    EXPECT_EQ(display.CreditConvertRatioForText(2, false, true, false), "200");
    display.RateType = 3;
    EXPECT_EQ(display.CreditConvertRatioForText(2, true, true, false), "2.00");
}

TEST_F(MoneyTest, TheRoomsRateHoldsOnlyInAGameThatHasOne) {
    Room().ConversionRaito = 5;
    EXPECT_EQ(display.GetCurRate(), 100);
    Sys().mGameKind = GameKind::Tangy7;
    EXPECT_EQ(display.GetCurRate(), 5);
    Room().ConversionRaito = 0;
    EXPECT_EQ(display.GetCurRate(), 100);
}

TEST_F(MoneyTest, HistoryHasItsOwnRates) {
    EXPECT_EQ(HistoryText(1234.567), "1,234.56") << "before any rate has come";
    display.History_MoneyRate = 4;
    // 1234.5 / 4, with its third decimal kept.
    EXPECT_EQ(HistoryText(1234.5), "308.625");
    display.History_ShowType = 1;
    display.History_ScoreRate = 10;
    EXPECT_EQ(HistoryText(1234.56), "12,345");
}

TEST_F(MoneyTest, CreditsAreNeverNegativeOrNaN) {
    MainUser().SetArtCredit(12.34567);
    EXPECT_EQ(MainUser().ArtCredit(), 12.346);
    for (const double bad : {-5.0, std::nan("")}) {
        MainUser().SetArtCredit(bad);
        MainUser().SetCurCredit(bad);
        EXPECT_EQ(MainUser().ArtCredit(), 0);
        EXPECT_EQ(MainUser().CurCredit(), 0);
    }
}

TEST(JackpotCounterTest, CountsARiseOverFiveSecondsAndNeverPassesIt) {
    for (const double rise : {1.0, 5'000.0, 1e15}) {
        JackpotCounter counter;
        counter.Set(100);
        EXPECT_EQ(counter.Shown(), 100);
        counter.Set(100 + rise);
        // Half the rise is due at frame 150, so the count ends near frame 300 and the frames after
        // it check that the value stays put.
        for (int frame = 1; frame <= 600; ++frame) {
            counter.Advance(Time::kFrame);
            ASSERT_LE(counter.Shown(), 100 + rise);
            if (frame == 150) {
                EXPECT_NEAR(counter.Shown(), 100 + rise / 2, rise / 100);
            }
        }
        EXPECT_NEAR(counter.Shown(), 100 + rise, 0.001);
        EXPECT_FALSE(counter.IsCounting());
    }
}

// A rise to 120 first completes the running count, so 110 is shown and counting goes on from
// there. 110.004 is too small a rise to start another count, and 105 also ends at 110. A fall to
// 50 shows at once. The same target again, a negative value or NaN leaves the running count as it
// was.
TEST(JackpotCounterTest, TakesNewValuesWhileCounting) {
    // Each starts at 100, on its way to 110.
    const struct {
        double value;
        double shown;
        bool counting;
    } cases[] = {{50, 50, false},  {105, 110, false}, {120, 110, true},         {110.004, 110, false},
                 {110, 100, true}, {-1, 100, true},   {std::nan(""), 100, true}};
    for (const auto& [value, shown, counting] : cases) {
        JackpotCounter counter;
        counter.Set(100);
        counter.Set(110);
        counter.Set(value);
        EXPECT_EQ(counter.Shown(), shown) << value;
        EXPECT_EQ(counter.IsCounting(), counting) << value;
    }
}

}  // namespace
}  // namespace gh
