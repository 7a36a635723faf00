// What the player sees of a link in trouble, through the real screens.
#include <thread>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "platform/AppResources.h"
#include "server/NetworkServer.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using server::LinkKind;
using testing::Contains;

class LinkTrouble : public ClientTest {
protected:
    static constexpr double kLongerThanTheWatchdogTries = 180;

    void WaitForLinkState(int state) {
        WaitUntil("the link state", [state] { return Sys().Maintenance == state; }, kLongerThanTheWatchdogTries);
        Wait(0.5);
    }
};

TEST_F(LinkTrouble, ASilentLinkShowsTheWaitingTipUntilTheReconnect) {
    SignIn();
    Server().FallSilent(LinkKind::Login);
    WaitForLinkState(LinkState::Reconnecting);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetLoading));

    WaitForLinkState(LinkState::Confirmed);
    EXPECT_FALSE(Sys().IsConnectionTipShown());
    Server().SetBalance(Server().account(), 77);
    Wait(0.5);
    EXPECT_EQ(MainUser().CurCredit(), 77);
}

TEST_F(LinkTrouble, ALinkThatIsGivenUpLeadsBackToAWorkingSignIn) {
    SignIn();
    Server().FallSilent(LinkKind::Login);
    Server().refusesConnections = true;
    WaitForLinkState(LinkState::GivenUp);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));

    Server().refusesConnections = false;
    Tap("ReloginButton");
    SignIn();
    EXPECT_FALSE(Sys().IsConnectionTipShown());
}

TEST(OverRealSockets, TheWholeClientDownloadsAndSignsIn) {
    server::NetworkServer host({.content = ContentFolder()}, 0, 0);
    host.server().account().balance = 123;
    const std::jthread serving([&host](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            host.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });

    Driver player({.server = fmt::format("127.0.0.1:{}", host.loginPort())});
    player.SignIn();
    EXPECT_EQ(MainUser().CurCredit(), 123);
}

}  // namespace
}  // namespace gh
