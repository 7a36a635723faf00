/*
 * Turns the server's text into caught fish at once and a show after them. Attack reads the bet and
 * the list, calls Dead on each listed fish it finds alive, and hands their numbers to
 * PlayAttackAnim, a routine that charges, fires one bullet per fish and rests. Attacks may
 * overlap, and their routines share the gun, its charge light and the count volleys_.
 */
#include "games/fish/weapons/FreeGun.h"

#include "base/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/sea/NormalFish.h"
#include "games/fish/weapons/BulletManager.h"

namespace gh::fish {
namespace {

// Of the fields before the list, only the bet, field 0, is read here.
constexpr std::size_t kFirstFishField = 3;
constexpr double kChargeTime = 0.75, kShotGap = 0.02, kRestTime = 1;

}  // namespace

void FreeGun::OnCreate() {
    gun_ = Hidden(AddImage(GetNode(), "Gun", "Sea_Gun_Free")).GetNode();
    gun_->rotation.z = seat_.IsAtTop() ? 180 : 0;
    gun_->Add<Animator>().Add(Clip("Open", 0.3).Pop()).Add(Clip("FreeGunShoot", 0.6).Squash(0.15f, 4));
    charge_ = AddLight(gun_, "Charge", "Sea_LightningBall", {110, 110}, Rgb(0x9CFFB0), {0, 44}).GetNode();
    KeepSpinning(charge_, 2);
}

void FreeGun::Attack(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ',');
    const auto bet = ParseDouble(fields.front());
    const auto list = ReadFishList(fields, kFirstFishField);
    if (!bet || !list) return LogWarning("Freegun : {}", text);

    std::vector<int> targets;
    for (const ListedFish& entry : *list) {
        NormalFish* fish = NormalFish::FindAlive(entry.fishNo);
        if (fish == nullptr) continue;
        fish->Dead(seat_, *bet * entry.odds, *bet, NormalFish::kFreeGunAttack);
        targets.push_back(entry.fishNo);
    }
    StartRoutine(PlayAttackAnim(std::move(targets)));
}

Routine FreeGun::PlayAttackAnim(std::vector<int> targets) {
    // Counts the routines under way: with two, the first to end takes 2 to 1 and leaves the gun
    // shown, and the second takes 1 to 0 and hides it.
    ++volleys_;
    gun_->SetActive(true);
    charge_->SetActive(true);
    co_await Seconds(kChargeTime);
    charge_->SetActive(false);
    gun_->Get<Animator>().Play("FreeGunShoot");
    for (const int fishNo : targets) {
        Game().bulletManager->CreateBullet({.type = BulletType::Free,
                                            .isMain = seat_.IsMain(),
                                            .position = charge_->WorldPosition().XY(),
                                            .direction = gun_->Up(),
                                            .targetNo = fishNo});
        co_await Seconds(kShotGap);
    }
    co_await Seconds(kRestTime);
    gun_->SetActive(--volleys_ > 0);
}

}  // namespace gh::fish
