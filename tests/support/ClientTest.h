// The fixture for tests across the whole client: it is a Driver, with the practice server in the same process.
//
//     TEST_F(HallTest, ShowsTheCredit) {
//         Server().account().balance = 12;
//         SignIn();
//         EXPECT_EQ(TextOf("CreditText"), "12.00");
//     }
#pragma once

#include <gmock/gmock.h>

#include "devtools/drive/Driver.h"
#include "platform/Files.h"
#include "server/PracticeServer.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {

class ClientTest : public testing::Test, public Driver {
protected:
    // The open game, or the lobby or the hall, shows the server's balance.
    void ExpectCreditSettled();
    // The rounds the practice server has dealt this account, free spins and respins included.
    int RoundsDealt() { return Server().account().roundsPlayed; }
    // Before the client starts: a file of its assets folder, such as settings.json, in place of the stock one.
    void UseAsset(const std::string& file, const std::string& text);
    // Signs in and enters the game with the developers' test switch on, so that it plays in a room of its own.
    void EnterInTestMode(const std::string& game);
    // Until the server's regular broadcast of the jackpots and the games' locks has come, and a tenth of a second
    // more: what is timed or read next has its five seconds to itself.
    void WaitForTheRegularBroadcast();
    // Opens the help from the seated game's menu; where its page number stands from the middle of the help's window.
    Vec2 HelpPageNumberFromTheMiddle();

    void TearDown() override;

private:
    TemporaryFolder assets_;
};

}  // namespace gh
