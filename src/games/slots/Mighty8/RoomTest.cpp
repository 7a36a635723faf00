#include <gtest/gtest.h>

#include "games/slots/Mighty8/Manager.h"
#include "rooms/GameDescriptor.h"

namespace gh {

GameDescriptor DescribeMighty8();

namespace mighty8 {
namespace {

// The broadcast's right counter is the spins since any seven, its left one those since nine different symbols.
TEST(Mighty8Room, TakesTheDroughtCountersCrosswise) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = GameInfo{.LeftRollActor = 12, .RightRollActor = 30, .SlotIcon = std::vector(9, 1)};
    DescribeMighty8().room.decode(round);
    EXPECT_EQ(MissCounters::Get().any7NotLotteryTimes, 30);
    EXPECT_EQ(MissCounters::Get().nineStrangeNotLotteryTimes, 12);
    DropSharedState();
}

}  // namespace
}  // namespace mighty8
}  // namespace gh
