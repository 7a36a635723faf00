// The everyday fish, and the two special ones that ride on them: when caught, the vortex fish sucks a list of others to
// the winner's seat, and the lightning-chain fish strikes them one from the next.
#pragma once

#include "games/fish/sea/Fish.h"
#include "games/fish/seats/PlayerController.h"

namespace gh::fish {

class FishManager;
class LightningBeam;

// One fish of a catch that takes several: "number_type_odds".
struct ListedFish {
    int fishNo = 0;
    double odds = 0;
};

// Reads the fields from `first` on. Nothing, if one of them is no such entry.
std::optional<std::vector<ListedFish>> ReadFishList(const std::vector<std::string>& fields, std::size_t first);

class NormalFish : public Fish {
public:
    // The catch texts of a fish that something else is going to finish.
    static constexpr const char* kVortexDead = "VortexDead";
    static constexpr const char* kLightningChainDead = "LightningChainDead";
    static constexpr const char* kFreeGunAttack = "FreeGunAttack";

    // Null for a fish that is gone, dead or of another class.
    static NormalFish* FindAlive(int fishNo);

    void Init() override;
    void Tick(float dt) override;
    void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) override;
    // The free gun's bullet has arrived.
    void FreeGunHitDead();

    void OnCreate() override;

private:
    enum class State { Move, Dying, Waiting, Striking };

    void PlayDeadAnim();
    void PayOut(double amount, bool tellsCredit, AwardText text);
    Routine Leave();
    Routine DiePlainly(std::string info);
    Routine FadeAway(double delay);
    Routine WaitToBeFinished(double patience);

    void StartSpecialCatch(const std::string& info);
    std::vector<int> TakeAlong(const std::vector<ListedFish>& list, const char* how);
    Routine Vortex(std::vector<ListedFish> list);
    Routine MoveToVortex();
    Routine LightningChainFlow(std::vector<ListedFish> list);
    void LightningBall();
    Routine LightningChain(int targetNo);
    void LightningChainFinished(double amount);

    State state_ = State::Move;
    bool chainAction_ = false;
    Ref<Node> vortexMark_;
    Ref<Node> ball_;
    Ref<LightningBeam> beam_;
};

// Registers the kinds from the gurnard to the shark, the vortex and the lightning chain.
void AddNormalFish(FishManager& manager);
// The giant fish as plain fish, on the small fish's paths.
void AddGiantFish(FishManager& manager);

}  // namespace gh::fish
