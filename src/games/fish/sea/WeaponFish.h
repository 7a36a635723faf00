// The fish that give their catcher a special weapon: five crabs and the jellyfish.
#pragma once

#include "games/fish/sea/Fish.h"

namespace gh::fish {

class ColliderAreaCheck;
class FishManager;
class Weapon;

class Crab : public Fish {
public:
    void Init() override;
    void Tick(float dt) override;
    void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) override;

private:
    void Arm(PlayerController& AwardPlayer, bool isArmed);
    // Its show after the catch: a glide and a rest for the hammer crab, three seconds' spin for the others, then the
    // fade. The bomb crab's bomb ends it.
    void GoItsWay();
    Routine FadeAfter(double seconds, bool fades = true);
    Routine TravelToTheMiddle();

    Ref<Weapon> bomb_;  // while it carries this crab about
    bool waitsForWeapon_ = false;
    bool isLeaving_ = false;  // it stands still until it goes
};

class JellyFish : public Fish {
public:
    static constexpr double kDischargeTime = 1.5;

    // Its lightning has ended; its weapon waits for this.
    bool attackVFXIsEnd = false;

    void Dead(PlayerController& AwardPlayer, double win, double bet, const std::string& info) override;

private:
    Routine Discharge();

    // Its weapon waits for a weapon of its catcher's that is still running, and finds the jellyfish by its number; so
    // the jellyfish stays, faded, until the weapon has been handed over.
    bool handedOver_ = false;
};

void AddWeaponFish(FishManager& manager);

}  // namespace gh::fish
