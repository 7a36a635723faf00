// What a fish game tells a script that plays it.
#include "core/Stores.h"
#include "engine/Time.h"
#include "games/fish/FishGame.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/awards/Banners.h"
#include "games/fish/awards/JPAward.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/stage/Transition.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

// After its last word, the game gives the server this long to speak; and this long to answer a hit.
constexpr double kQuietTime = 1, kAnswerTime = 15;
// Clear of the panels and buttons.
constexpr Rect kOpenWater{{-520, -240}, {440, 240}};

// A fish that every gun can take, or else the middle of the sea.
Vec2 PointToAimAt(const FishManager& fishes) {
    for (const auto& [fishNo, fish] : fishes.All()) {
        if (fish->IsTarget() && Game().edition.groups.lock(fish->type) && kOpenWater.Contains(fish->GetPosition()))
            return fish->GetPosition();
    }
    return {};
}

}  // namespace

void FishGame::NoteSent(const GunAction& action) {
    if (action.action == CommandType::Move) return;
    lastSentAt_ = Time::Now();
    if (!IsBasicGun(action.gun)) return;
    const bool isRelease = action.gun == WeaponType::Lightning && action.fishNo == 0;
    if (action.action == CommandType::Hit) ++unansweredHits_;
    if (action.action == CommandType::Fire && !isRelease) {
        ++shots_;
        lastWin_ = 0;
    }
}

void FishGame::NoteBulletsCleared() {
    unansweredHits_ += static_cast<int>(std::ranges::count_if(bulletManager->All(), &Bullet::isMain));
}

void FishGame::NoteCatch(const SeatAction& action) {
    lastWin_ += action.Win;
}

bool FishGame::IsSeatBusy(const PlayerController& seat) const {
    return (seat.havePlayer && !IsBasicGun(seat.GetWeaponType())) || seat.jpAwardTitle->IsShowing();
}

// The neighbours' everyday shots and catches never stop, and don't count.
bool FishGame::IsAtRest() const {
    if (!MainPlayer || IsBossAnim || UserInterfaceInfo().Auto) return false;
    if (transitionalControl && transitionalControl->IsUp()) return false;
    if (Time::Now() - lastSentAt_ < (unansweredHits_ > 0 ? kAnswerTime : kQuietTime)) return false;
    const auto isShown = [](const auto& entry) {
        const Fish& fish = *entry.second;
        return fish.isDead && fish.AwardPlayerCtrl && (fish.AwardPlayerCtrl->IsMain() || fish.type > EFishType::Shark);
    };
    return std::ranges::none_of(bulletManager->All(), &Bullet::isMain) &&
           std::ranges::none_of(fishManager->All(), isShown) &&
           std::ranges::none_of(Players, [this](const auto& seat) { return IsSeatBusy(*seat); }) &&
           std::ranges::none_of(isShowing, [](const auto& test) { return test(); }) && !jpAward->IsShowing() &&
           !SpecialAward->IsShowing() && !CoinEFX->IsFlyingTo(MainPlayer->PlayerSeat);
}

std::optional<PlayProbe::Tap> FishGame::NextStakeTap() const {
    if (!MainPlayer) return std::nullopt;
    return Tap{{}, PointToAimAt(*fishManager)};
}

std::optional<PlayProbe::Tap> FishGame::NextFeatureTap() const {
    for (const auto& awaited : awaitedButtons) {
        if (Node* button = awaited()) return Tap{*button, {}};
    }
    const Weapon* gun = MainPlayer ? MainPlayer->weaponController->currentWeapon.Get() : nullptr;
    return gun != nullptr && gun->AwaitsAim() ? NextStakeTap() : std::nullopt;
}

double FishGame::ShownCredit() const {
    return MainPlayer ? mBetPlaneController->ShownCredit(MainPlayer->PlayerSeat) : 0;
}

}  // namespace gh::fish
