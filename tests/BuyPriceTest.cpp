// How each game writes the price on its buy button: plain, as the amount allows, or with the display's decimals.
#include "engine/Scenes.h"
#include "slot/kit/BuyPanel.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

struct PriceStyle {
    GameKind kind;
    // Handed to CreditConvertRatioForText_Symbol as its second argument.
    bool formatted;
};

constexpr std::array kStyles{
    PriceStyle{GameKind::NovaLounge, false},  PriceStyle{GameKind::FrontierGulchMultiPath, false},
    PriceStyle{GameKind::TabbyRanger, false}, PriceStyle{GameKind::Strongroom, false},
    PriceStyle{GameKind::SkyFalcon, false},   PriceStyle{GameKind::TileGloryUltraSpread, false},
    PriceStyle{GameKind::TileTriumph, true},
};

// Keeps the kinds of kStyles that are built, in the table's order; the result may be empty.
std::vector<GameKind> BuiltKinds() {
    std::vector<GameKind> kinds;
    for (const PriceStyle& style : kStyles) {
        if (!BuiltKindsAmong({style.kind}).empty()) kinds.push_back(style.kind);
    }
    return kinds;
}

class BuyPrice : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

TEST_P(BuyPrice, TheButtonWritesThePriceInTheGamesOwnStyle) {
    // The search finds an entry each time, because the parameters are drawn from kStyles.
    const bool formatted = std::ranges::find(kStyles, GetParam(), &PriceStyle::kind)->formatted;
    Room().IndepGameBetMulti = 50;
    Frame();
    const BuyPanel& panel = *Scenes::Find<BuyPanel>();
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double price = panel.Price();
    // From shortenFrom upwards both styles give the same text, and the last check below could not
    // hold.
    ASSERT_LT(price, panel.shortenFrom) << "a price in thousands reads the same either way";
    EXPECT_EQ(TextOf("BuyPrice"), display.CreditConvertRatioForText_Symbol(price, formatted, true, panel.shortenFrom));
    // The other style must read differently, or the match above would not show which style the
    // button uses.
    EXPECT_NE(TextOf("BuyPrice"), display.CreditConvertRatioForText_Symbol(price, !formatted, true, panel.shortenFrom));
}

INSTANTIATE_TEST_SUITE_P(Games, BuyPrice, testing::ValuesIn(BuiltKinds()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
// With none of these games built the suite has no parameters, which GoogleTest would otherwise
// report as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BuyPrice);

}  // namespace
}  // namespace gh
