// How each game fits the settlement's amounts to its panel.
#include <gtest/gtest.h>

#include "games/slots/duel_line/DuelLine.h"

namespace gh::duel_line {
namespace {

struct Fit {
    DuelEdition edition;
    std::string gameWin, featureWin;
    // The scales (width, height) of the game win and of the feature win, and the total's.
    Vec2 game, feature;
    float total;
};

class SettlementFit : public testing::TestWithParam<Fit> {};

TEST_P(SettlementFit, EachAmountIsDrawnSmallerTheLongerItIsWritten) {
    const Fit& fit = GetParam();
    BannerText text{.headline = Phrase("1"), .rows = {{.value = fit.gameWin}, {.value = fit.featureWin}}};
    FitSettlement(fit.edition, text);
    EXPECT_FLOAT_EQ(text.rows[0].valueWidthScale, fit.game.x);
    EXPECT_FLOAT_EQ(text.rows[0].valueHeightScale, fit.game.y);
    EXPECT_FLOAT_EQ(text.rows[1].valueWidthScale, fit.feature.x);
    EXPECT_FLOAT_EQ(text.rows[1].valueHeightScale, fit.feature.y);
    EXPECT_FLOAT_EQ(text.headlineScale, fit.total);
}

// FrontierGulch3 sets the game win left of the feature win, and a long amount a little lower than a short one.
TEST(SettlementPlaces, FrontierGulch3SetsTheWinsSideBySide) {
    BannerText text{.rows = {{.value = "1234567"}, {.value = "12345678"}}};
    FitSettlement(DuelEdition::FrontierGulch3, text);
    ASSERT_EQ(text.rowPlaces.size(), 2u);
    EXPECT_LT(text.rowPlaces[0].x, 0);
    EXPECT_GT(text.rowPlaces[1].x, 0);
    EXPECT_GT(text.rowPlaces[0].y, text.rowPlaces[1].y);
}

using enum DuelEdition;
INSTANTIATE_TEST_SUITE_P(
    Amounts, SettlementFit,
    testing::Values(
        // ShadowBlade narrows the feature win with a long game win, however short the feature win is.
        Fit{ShadowBlade, "123456", "1", {1, 1}, {1, 1}, 1}, Fit{ShadowBlade, "1234567", "1", {0.9f, 1}, {0.9f, 1}, 1},
        Fit{ShadowBlade, "12", "123456789", {1, 1}, {0.75f, 1}, 1},
        Fit{ShadowBlade, "12", "12345678", {1, 1}, {1, 1}, 1},
        // FrontierGulch3H: five widths by length, all at 0.85 of the height, the total too.
        Fit{FrontierGulch3H, "12345", "123456", {0.85f, 0.85f}, {0.75f, 0.85f}, 0.85f},
        Fit{FrontierGulch3H, "12345678", "1234567890", {0.65f, 0.85f}, {0.53f, 0.85f}, 0.85f},
        Fit{FrontierGulch3H, "123456789012", "1", {0.45f, 0.85f}, {0.85f, 0.85f}, 0.85f},
        // FrontierGulch3: three sizes by length, the total at 0.8.
        Fit{FrontierGulch3, "1234567", "12345678", {0.8f, 0.8f}, {0.6f, 0.6f}, 0.8f},
        Fit{FrontierGulch3, "123456789", "1234567890", {0.6f, 0.6f}, {0.5f, 0.5f}, 0.8f}));

}  // namespace
}  // namespace gh::duel_line
