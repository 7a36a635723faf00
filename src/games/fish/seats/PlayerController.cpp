/*
 * Passes a seat's weapon and coin requests on to its weapon controller, its award titles and the
 * game's coin pool.
 */
#include "games/fish/seats/PlayerController.h"

#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {

WeaponType PlayerController::GetWeaponType() const {
    return weaponController->currentWeaponType;
}

// False also means that the titles and the weapon controller were left alone: the check comes
// first, so choosing the held weapon again resets nothing.
bool PlayerController::ChangeWeapon(WeaponType type, double bet, Fish* from, const std::string& extraInfo) {
    if (type == GetWeaponType()) return false;
    if (Game().edition.weaponEndLetsItsTitleShrink) awardTitleControler->SpecialWeaponTitleReset();
    return weaponController->ChangeWeapon(type, bet, from, extraInfo);
}

void PlayerController::LockWeapon(bool state) {
    weaponController->IsLockWeapon = state;
    if (IsBasicGun(GetWeaponType())) weaponController->currentWeapon->WeaponReset();
}

AwardCoinManager& PlayerController::CoinEFX(double win, Vec2 position, bool updateCredit, AwardText text) {
    return Game().CoinEFX->PoolUse(PlayerSeat, win, position, updateCredit, text);
}

}  // namespace gh::fish
