#include "games/slots/heist/Thieves.h"

#include <gtest/gtest.h>

namespace gh::heist {
namespace {

const ThiefPoses kPoses{.idle = "idle",
                        .steal = "eat",
                        .stolen = {"laugh", "laugh", "laugh"},
                        .redJump = "jump",
                        .redCollected = {"collect", "collect2a", "collect3a"},
                        .redLook = "look"};

// A take of 3 and of 10 total bets is already the next level's.
TEST(HeistThieves, ATakeChoosesItsClipByTheTotalBetsItHolds) {
    for (const auto& [bets, clip] : {std::pair{0.0, "collect"}, std::pair{2.99, "collect"}, std::pair{3.0, "collect2a"},
                                     std::pair{9.99, "collect2a"}, std::pair{10.0, "collect3a"}}) {
        EXPECT_EQ(ThiefPoses::ByTake(kPoses.redCollected, bets), clip) << bets;
    }
}

// Every pose a game names is a clip of the figure, once, and a pose left unnamed makes none.
TEST(HeistThieves, TheFigureHasAClipForEveryNamedPose) {
    const auto figure = ThiefFigure(14, kPoses);
    for (const char* clip : {"idle", "eat", "laugh", "jump", "collect", "collect2a", "collect3a", "look"}) {
        EXPECT_TRUE(figure->clips.contains(clip)) << clip;
    }
    EXPECT_EQ(figure->clips.size(), 8u);
    EXPECT_EQ(figure->defaultClip, "idle");
}

}  // namespace
}  // namespace gh::heist
