// The celebration of a claimed ticket: the higher the prize, the longer its fireworks.
#pragma once

#include "player/shows/RewardShows.h"

namespace gh {

class LotteryRewardEffectController : public RewardShow {
public:
    static LotteryRewardEffectController& Add(Node& stage);

    // The level is a PrizeLevel.
    Routine LottteryCelebrateAnim(int prizeLevel, double amount);

private:
    Clip CelebrationClip(int level);

    Ref<Text> caption_;
};

}  // namespace gh
