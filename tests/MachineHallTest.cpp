// The machine halls as a player reaches them, with the game's own pictures at hand.
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using MachineHallTest = ClientTest;

TEST_F(MachineHallTest, RoadRushsMachinesShowTheGamesOwnSeatPictures) {
    if (!Server().Describe(GameKind::RoadRush)) GTEST_SKIP() << "needs RoadRush";
    SignIn();
    Server().Rooms(GameKind::RoadRush)[1]->SeatBot("Quick", 1, 0);
    Server().Rooms(GameKind::RoadRush)[2]->SeatBot("Mei", 1, 1);
    Enter("RoadRush");
    Tap("ExitButton");
    EXPECT_EQ(WaitFor("Seat_4_1").Get<Image>().sprite.size, FindSprite("GameImage3011").size);
    EXPECT_EQ(WaitFor("Player_2_1").Get<Image>().sprite.size, FindSprite("GameImage3012").size);
    EXPECT_NE(FindSprite("GameImage3011").size, FindSprite("Lobby_Stool").size);
}

}  // namespace
}  // namespace gh
