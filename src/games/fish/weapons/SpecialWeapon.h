// What the weapons of crabs and jellyfish share. Each is one routine, which plays at every client; only the winner's
// reports hits and the end. The seat then gets its last basic gun back.
#pragma once

#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {

class ColliderAreaCheck;

class SpecialWeapon : public Weapon {
public:
    SpecialWeapon(WeaponController& gun, WeaponType type, EFishType from, double bet)
        : Weapon(gun), type(type), from(from), bet(bet) {}

    void OnEnable() override { StartRoutine(Run()); }
    void WeaponReset() override;

protected:
    virtual Routine Play() = 0;

    BetPlaneController& Panel() const;
    SeatTitles& Titles() const { return *seat.awardTitleControler; }
    // Opens the title, and starts the accumulate score from 0.
    void Begin() const;
    void ShowAccumulateFrame(bool shown);
    // One hit for each fish in the area.
    void Strike(const ColliderAreaCheck& area, WeaponType as) const;
    // With an edition whose crab weapons shake the sea; `strength` is in world units.
    static void Shake(float duration, float strength, int vibrato = 24);
    // Shows the accumulated win, after `titleTime` sends its coins, and after `pause` adds it to the credit, or tells
    // the player's seat its credit with the win.
    Routine Settle(double titleTime, double pause, bool paysFromTheGun = false, bool tellsTheSeat = false);

    const WeaponType type;
    const EFishType from;
    const double bet;

private:
    Routine Run();

    bool showsFrame_ = false;
};

}  // namespace gh::fish
