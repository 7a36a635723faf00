/*
 * Steps shared by whole-client tests, which drive the screen and compare it with the state of the
 * server in the same process.
 */
#include "tests/support/ClientTest.h"

#include "devtools/drive/Sight.h"
#include "engine/Engine.h"

namespace gh {

void ClientTest::ExpectCreditSettled() {
    constexpr double kHalfCent = 0.005;
    EXPECT_NEAR(Sight::ShownCredit(), Server().account().balance, kHalfCent) << "the shown credit is not the balance";
}

void ClientTest::UseAsset(const std::string& file, const std::string& text) {
    options.assetsFolder = assets_.Path();
    WriteFileAtomically(assets_.Path() / file, text);
}

void ClientTest::EnterInTestMode(const std::string& game) {
    UseAsset("settings.json", R"({"TsetStaticVar": true})");
    SignIn();
    Enter(game);
}

void ClientTest::WaitForTheRegularBroadcast() {
    // The broadcast is recognised only by this figure changing, so it is read before the wait
    // begins.
    const double before = Server().jackpots.info.Super;
    WaitUntil("the regular broadcast", [&] { return Server().jackpots.info.Super != before; });
    Wait(0.1);
}

Vec2 ClientTest::HelpPageNumberFromTheMiddle() {
    Tap("MenuButton");
    WaitFor("HelpButton");
    Tap("HelpButton");
    const Node& number = WaitFor("HelpPageNumber");
    return number.WorldPosition().XY() - WaitFor("Infomation").WorldPosition().XY();
}

void ClientTest::TearDown() {
    // The screen is described before KillClient, and only if an engine exists, since a test can
    // fail before it has started one.
    if (HasFailure() && Engine::Exists()) std::cerr << DescribeScreen() << '\n';
    KillClient();
}

}  // namespace gh
