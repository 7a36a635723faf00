#include "core/Stores.h"
#include "tests/support/ClientTest.h"

namespace gh::tumblewick {
namespace {

using TumblewickFreeGame = ClientTest;

TEST_F(TumblewickFreeGame, IsResumedAndPlayedOutWithoutCredit) {
    SignIn();
    Enter("Tumblewick3");
    Deal("two-free-symbols");
    Stake();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    KillClient();
    Server().account().balance = 0;

    SignIn();
    TakeSeat("Tumblewick3");
    Wait(1);
    EXPECT_EQ(TextOf("Award203/Value"), "1") << "one of the green clown's two spins is left";
    PlayUntil("the last free spin", [] { return Round().FreeGameRound == 3; });
}

}  // namespace
}  // namespace gh::tumblewick
