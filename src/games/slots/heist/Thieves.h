// The thieves of the heist slots as figures: what each plays as it takes the values of a steal, once it has them, and
// for the red one as a respin starts, on each respin spin and after it climbs. Each game names the clips.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Skeleton.h"

namespace gh::heist {

struct ThiefPoses {
    std::string idle;
    std::string steal;                  // a blue thief goes for the values
    std::array<std::string, 3> stolen;  // and has them: below 3, from 3 and from 10 total bets
    std::string redJump;                // the red thief as the respin starts
    std::string redCollect;             // on each respin spin
    std::array<std::string, 3> redCollected;
    std::string redLook;  // after it has climbed, and after its jump
    // Where a game shows the red thief's climb as a jump, by the same three sizes of its take: it makes ready, goes
    // up, and stands on its new row.
    std::array<std::string, 3> redReady, redUp, redStand;
    // A thief throws down the bag of what it took, by the same three sizes; in a respin its own.
    std::array<std::string, 3> drop;
    std::array<std::string, 3> respinDrop;
    // Clips that a game poses its thieves in by itself, beyond those above; each plays once, as a steal does.
    std::vector<std::string> more;

    // The clip for a thief that holds this many total bets.
    static const std::string& ByTake(const std::array<std::string, 3>& clips, double bets) {
        return clips[bets >= kMost ? 2 : bets >= kMore ? 1 : 0];
    }
    static constexpr double kMore = 3;
    static constexpr double kMost = 10;
    // Seconds of the red thief's readying and of its going up.
    static constexpr double kReadyToJump = 0.5;
    static constexpr double kJumpUp = 0.6;
};

// The figure of a thief's picture, "Symbol<id>", with a clip of its own motions for every pose.
std::shared_ptr<const SkeletonData> ThiefFigure(int symbol, const ThiefPoses& poses);

}  // namespace gh::heist
