// What the player sees of a link in trouble, through the real screens.
#include <thread>

#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "platform/AppResources.h"
#include "server/NetworkServer.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using server::LinkKind;
using testing::Contains;

// Breaks the link between client and server and checks which tips, link state and scene the player
// ends up with. The fixture's tests silence or refuse the link through Server() and follow
// Sys().Maintenance; the OverRealSockets tests run a Driver against a server on loopback TCP.
// Where the link recovers, a sign-in or a new balance shows that it works again.
class LinkTrouble : public ClientTest {
protected:
    static constexpr double kLongerThanTheWatchdogTries = 180;

    void WaitForLinkState(int state) {
        WaitUntil("the link state", [state] { return Sys().Maintenance == state; }, kLongerThanTheWatchdogTries);
        // The tips are read after this pause, not at the very moment the state changes.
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
    // A new balance reaching the client proves that the renewed link carries messages, not just
    // that the state says so.
    Server().SetBalance(Server().account(), 77);
    Wait(0.5);
    EXPECT_EQ(MainUser().CurCredit(), 77);
}

// The connection tip that goes away by itself, the links being up again, lets its key be shown again: left flagged,
// the key would keep the next loss of the link from the player.
TEST_F(LinkTrouble, ATipThatTheLinksMadeNeedlessCanShowAgain) {
    SignIn();
    // The second pass is the one that matters: a key still flagged from the first would keep the
    // tip from showing.
    for (int loss = 0; loss < 2; ++loss) {
        Sys().ErrorTipSwitch(ErrorMessage::ConnetError);
        EXPECT_TRUE(Sys().IsConnectionTipShown()) << loss;
        Wait(0.1);
        EXPECT_FALSE(Sys().IsConnectionTipShown()) << loss;
    }
}

TEST_F(LinkTrouble, ALinkThatIsGivenUpLeadsBackToAWorkingSignIn) {
    SignIn();
    Server().FallSilent(LinkKind::Login);
    // Keeps the reconnects from succeeding, as they do in the silent link's test, so the client
    // runs on to GivenUp. It has to be lifted before the sign-in further down.
    Server().refusesConnections = true;
    WaitForLinkState(LinkState::GivenUp);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::ConnetError));

    Server().refusesConnections = false;
    Tap("ReloginButton");
    SignIn();
    EXPECT_FALSE(Sys().IsConnectionTipShown());
}

// Serves on loopback TCP from a thread of its own. Set the server up before the thread starts.
struct ServedOverTcp {
    explicit ServedOverTcp(bool maintenance = false) {
        host.server().account().balance = 123;
        host.server().SetMaintenance(maintenance);
        // Polls until the jthread's destructor asks it to stop; the short sleep keeps the loop
        // from taking a whole core.
        serving = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                host.Poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    std::string Address() const { return fmt::format("127.0.0.1:{}", host.loginPort()); }

    server::NetworkServer host{{.content = ContentFolder()}, 0, 0};
    // Declared after host so that it is destroyed first: its destructor stops and joins the
    // thread, which would otherwise poll a host already gone.
    std::jthread serving;
};

bool Shows(ErrorMessage tip) {
    return std::ranges::count(Sys().ShowingTips(), tip) > 0;
}

TEST(OverRealSockets, TheWholeClientShowsEachRefusalAndThenSignsIn) {
    const ServedOverTcp served;
    Driver player({.server = served.Address()});
    player.Fill("AccountInput", "player01");
    player.Fill("PasswordInput", "wrong1");
    player.Tap("SignInButton");
    player.WaitUntil("the wrong password's tip", [] { return Shows(ErrorMessage::PasswordError); });

    player.Tap("RegisterButton");
    player.Tap("RegisterByForm");
    // The same text goes into all three fields, so the two passwords agree and the taken account
    // is what gets refused.
    for (const char* field : {"RegisterAccount", "RegisterPassword", "RegisterPasswordAgain"}) {
        player.Fill(field, "player01");
    }
    player.Tap("RegisterSend");
    player.WaitUntil("the taken account's tip", [] { return Shows(ErrorMessage::AccountAlreadyUsed); });
    player.Tap("RegisterPlaneCloseButton");

    player.SignIn();
    EXPECT_EQ(MainUser().CurCredit(), 123);
}

TEST(OverRealSockets, MaintenanceAndAMissingServerEndInTheErrorScene) {
    const ServedOverTcp served(true);
    std::string closedPort;
    {
        // Served just long enough to learn its port. At the end of the block the server is
        // destroyed, which leaves an address where nobody answers.
        const ServedOverTcp gone;
        closedPort = gone.Address();
    }
    for (const std::string& address : {served.Address(), closedPort}) {
        SCOPED_TRACE(address);
        const bool maintenance = address == served.Address();
        Driver player({.server = address});
        player.WaitUntil("the error scene", [] { return Scenes::CurrentName() == kErrorScene; });
        player.Wait(0.5);
        // Both cases reach the error scene and differ in what it tells: maintenance sets its own
        // state without a timeout tip, while a missing server leaves the state Normal and shows
        // the tip.
        EXPECT_EQ(Sys().Maintenance, maintenance ? LinkState::ServerMaintenance : LinkState::Normal);
        EXPECT_EQ(Shows(ErrorMessage::ConnectTimeout), !maintenance);
        player.WaitFor(maintenance ? "Server" : "ErrorTitle");
    }
}

}  // namespace
}  // namespace gh
