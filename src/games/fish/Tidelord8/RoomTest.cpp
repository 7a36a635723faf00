// What a visit to the table takes over from the last one.
#include "core/store/FishGameInfoGlobal.h"
#include "tests/support/ClientTest.h"

namespace gh::tidelord8 {
namespace {

class Tidelord8Room : public ClientTest {};

// Leaving the table forgets its seats, so that the next visit seats the player only from its own table's reply.
TEST_F(Tidelord8Room, LeavingForgetsTheTablesSeats) {
    SignIn();
    Enter("Tidelord8");
    ASSERT_FALSE(FishGameInfoGlobal::Get().mGunPlatformInfo.empty());
    Leave();
    EXPECT_TRUE(FishGameInfoGlobal::Get().mGunPlatformInfo.empty());
    Enter("Tidelord8");
    EXPECT_FALSE(FishGameInfoGlobal::Get().mGunPlatformInfo.empty());
}

}  // namespace
}  // namespace gh::tidelord8
