// The base of the boss kings. A caught king shakes, bursts into coins and fades; 2.5 seconds after the catch it shows
// its award or hands over to its awakening.
//
// The catch text is "1" (an award) or "2" (an awakening), then ";" and the awakening's text, then ";" and a special
// award, if there is one.
#pragma once

#include "games/fish/sea/Fish.h"

namespace gh::fish {

// What a king hands to its awakening.
struct Awakening {
    int curTimes = 1;
    int totalTimes = 0;
    EFishType kingType = EFishType::None;
    Ref<PlayerController> awardPlayer;
    Vec2 position;
    double bet = 0;
    std::string info;
    double win = 0;
};

class FishKing : public Fish {
public:
    // Where coins burst when it dies; with none, at the king itself.
    std::vector<Ref<Node>> AwardCoinAniPos;
    std::string AwakenKingAward;
    std::string SpecialAward;

    void Tick(float dt) override;
    void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) override;

protected:
    // The awakening's total count, or nothing for a text that can't be read: the king then ends without a show.
    virtual std::optional<int> ReadAwakenTimes(const std::string& awakenAnimInfo) const;
    // From the catch to the king's end.
    virtual Routine PlayCatch();
    virtual void PlayShakePosition();
    virtual void PlayAwardBallTitle();
    virtual void PlayAwakenKingAnim(const std::string& awakenAnimInfo);
    // The award or the awakening, and then the special award.
    virtual void AwardTypeCheck();
    void PlayAwardCoinAni();

    float coinAnimTime = 1;
    float fadeOutTime = 1;
    float deadTime = 0.5f;
};

}  // namespace gh::fish
