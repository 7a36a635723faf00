/*
 * Tests the reading of the server option, then runs a client against a test server through a
 * restart and through lost links.
 */
#include "app/Client.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using AppTest = ClientTest;

TEST(ServerOptionTest, TakesOnlyANumericAddressAndAPort) {
    EXPECT_EQ(ParseServerOption("10.0.0.1:65535").port, "65535");
    // The port "+80" is a readable number but not digits alone, and the last entry splits into
    // three pieces.
    for (const char* bad : {"", "10.0.0.1", "localhost:80", "10.0.0.256:80", "10.0.1:80", "10.0.0.1:0", "10.0.0.1:+80",
                            "10.0.0.1:65536", "a:10.0.0.1:80"}) {
        EXPECT_THROW(ParseServerOption(bad), std::runtime_error) << bad;
    }
}

TEST_F(AppTest, TheNextClientKeepsTheLanguageAndNothingElse) {
    SignIn();
    Localization().SwitchLanguage(TargetLanguage::Thailand);
    // Stands for state that must end with the client, unlike the language.
    Round().FreeGameRound = 3;
    KillClient();
    Frame();
    EXPECT_EQ(Localization().currentLanguage, TargetLanguage::Thailand);
    EXPECT_EQ(Round().FreeGameRound, 0);
    EXPECT_FALSE(MainUser().LoginStatus);
}

TEST_F(AppTest, EveryLossOfTheLinkIsToldAndCanBeRecoveredFrom) {
    SignIn();
    // The second loss shows that recovering from the first leaves the client able to notice and
    // survive another.
    for (int loss = 0; loss < 2; ++loss) {
        Server().FallSilent(server::LinkKind::Login);
        WaitFor("ConnetLoad");
        WaitUntilGone("ErrorTip_ServerNotConnet");

        Server().CloseLinks(server::LinkKind::Login);
        Tap("ReloginButton");
        SignIn();
        EXPECT_THAT(Sys().ShowingTips(), testing::IsEmpty());
        EXPECT_EQ(MainUser().CurCredit(), Server().account().balance);
    }
}

}  // namespace
}  // namespace gh
