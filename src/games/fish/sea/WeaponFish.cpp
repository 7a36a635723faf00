/*
 * Turns the catch of a crab or a jellyfish into a special weapon for the catcher, and keeps the
 * fish until that weapon has been handed over. Dead asks the seat's weapon controller for the
 * weapon and passes a callback, which may have to wait for another weapon to finish. Meanwhile the
 * crab spins, travels or fades, and the jellyfish strikes the fish around it. Both endings
 * therefore depend on two things, the show and the handover, and FishEnd waits for both.
 */
#include "games/fish/sea/WeaponFish.h"

#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

// GiftOf finds a row by its distance from BoomCrab, so the rows must keep the order of EFishType
// without a gap.
struct Gift {
    EFishType crab;
    WeaponType weapon;
    Color aura;
};
constexpr Gift kGifts[] = {
    {EFishType::BoomCrab, WeaponType::Bomb, Rgb(0xFF7A3C)},
    {EFishType::RainbowGunCrab, WeaponType::RainbowGun, Rgb(0xE070FF)},
    {EFishType::DrillCrab, WeaponType::Drill, Rgb(0x5CD0FF)},
    {EFishType::HammerCrab, WeaponType::Hammer, Rgb(0x7CFF9A)},
    {EFishType::WheelCrab, WeaponType::Wheel, Rgb(0xFFD84A)},
};

constexpr int kCrabLayer = 20, kJellyLayer = 21;
constexpr float kSpinSpeed = 150;  // degrees a second
constexpr double kSpinTime = 3, kHammerTravel = 1, kHammerRest = 1, kFadeTime = 0.5;
constexpr float kNearTheMiddle = 0.1f * kUnit;
constexpr Vec2 kDischargeArea{620, 620};
constexpr std::size_t kMostBolts = 10;

const Gift& GiftOf(EFishType crab) {
    return kGifts[ToInt(crab) - ToInt(EFishType::BoomCrab)];
}

void AddAura(Node& node, Color color) {
    KeepSpinning(AddLight(node, "Aura", "Sea_Aura", {190, 190}, color), 0.2f);
}

}  // namespace

// Tick turns the body and the show sets the flags, so a crab used again starts upright. An
// isLeaving_ left set would stop its next spin at once.
void Crab::Init() {
    body->GetNode().rotation = {};
    bomb_ = {};
    waitsForWeapon_ = false;
    isLeaving_ = false;
}

void Crab::Tick(float dt) {
    Fish::Tick(dt);
    if (!isDead || isDestroy || isLeaving_) return;
    body->GetNode().rotation.z += kSpinSpeed * dt;
    // The bomb crab has no timer: it stays while it waits for its bomb or is carried by it. If the
    // bomb was refused, bomb_ is empty and the crab ends here.
    if (type != EFishType::BoomCrab || waitsForWeapon_ || (bomb_ && bomb_->CarriesCrab())) return;
    // A bomb that ended takes its crab with it; one whose catcher left leaves it standing a moment.
    if (Game().edition.bombCrabLingersAfterItsSeat && !AwardPlayerCtrl->havePlayer) {
        // Set before the routine starts, so that later frames do not start it again. The crab then
        // stands unfaded for half a second.
        isLeaving_ = true;
        StartRoutine(FadeAfter(0, false));
    } else {
        FishEnd();
    }
}

void Crab::Dead(PlayerController& AwardPlayer, double caughtWin, double caughtBet, const std::string& info) {
    if (isDead) return;
    TakeCatch(AwardPlayer, caughtWin, caughtBet);
    SetLayer(order::kDeadFish);
    MusicMessage::Dead(type);
    // It spins where it was caught until its weapon comes, or, in an edition where its show starts at the catch, goes
    // its way at once and waits for its weapon unseen.
    waitsForWeapon_ = true;
    if (Game().edition.crabsGoTheirWayFromTheCatch) GoItsWay();
    // The answer may come late, when this crab has gone or swims again as another fish. The
    // reference covers the first case and the number the second.
    Ref<Crab> self = this;
    AwardPlayer.weaponController->Grant(GiftOf(type).weapon, bet, *this, info,
                                        [self, no = uuid, &AwardPlayer](bool isArmed) {
                                            if (self && self->uuid == no) self->Arm(AwardPlayer, isArmed);
                                        });
}

void Crab::Arm(PlayerController& AwardPlayer, bool isArmed) {
    // A refusal ends the wait too, or a faded crab would never reach FishEnd.
    waitsForWeapon_ = false;
    if (type == EFishType::BoomCrab) {
        if (isArmed) bomb_ = AwardPlayer.weaponController->currentWeapon;
    } else if (!Game().edition.crabsGoTheirWayFromTheCatch) {
        GoItsWay();
    }
}

// The bomb crab gets no routine here, since Tick decides its end.
void Crab::GoItsWay() {
    if (type == EFishType::HammerCrab) {
        StartRoutine(TravelToTheMiddle());
    } else if (type != EFishType::BoomCrab) {
        StartRoutine(FadeAfter(kSpinTime));
    }
}

Routine Crab::TravelToTheMiddle() {
    const Tween travel = Tweens::Move(GetNode(), {}, kHammerTravel);
    // The plain way takes a fixed 2 s, one for travel and one for rest. The other starts the rest
    // as soon as the crab is within a tenth of a unit of the middle, or when the tween has ended.
    if (!Game().edition.hammerCrabRestsFromNearTheMiddle) {
        co_await FadeAfter(kHammerTravel + kHammerRest);
        co_return;
    }
    while (travel.IsActive() && GetNode().position.XY().Length() >= kNearTheMiddle) co_await NextFrame();
    co_await FadeAfter(kHammerRest);
}

Routine Crab::FadeAfter(double seconds, bool fades) {
    co_await Seconds(seconds);
    // Stops the spin in Tick; otherwise the crab turns on while it fades.
    if (Game().edition.crabsStopSpinningToFade) isLeaving_ = true;
    if (fades) PlayFadeOut(kFadeTime);
    co_await Seconds(kFadeTime);
    // Its weapon, waiting for another, is handed over from the crab.
    if (waitsForWeapon_) co_await Until([this] { return !waitsForWeapon_; });
    FishEnd();
}

void JellyFish::Dead(PlayerController& AwardPlayer, double caughtWin, double caughtBet, const std::string&) {
    if (isDead) return;
    TakeCatch(AwardPlayer, caughtWin, caughtBet);
    SetLayer(order::kDeadFish);
    MusicMessage::AwardTitle_Main_JellyFish(1);
    // Both flags are cleared before Grant, so that an answer given at once is not overwritten.
    handedOver_ = false;
    attackVFXIsEnd = false;
    Ref<JellyFish> self = this;
    AwardPlayer.weaponController->Grant(WeaponType::JellyFish, bet, *this, {}, [self, no = uuid](bool) {
        if (self && self->uuid == no) self->handedOver_ = true;
    });
    // It strikes in the next frame, whatever weapon of its catcher's still holds its own back.
    StartRoutine(Discharge());
}

Routine JellyFish::Discharge() {
    co_await NextFrame();
    body->thrashes = !Game().edition.caughtJellyfishKeepsItsBeat;
    // These are plain pointers, so they are used up before the next wait, during which a fish
    // could go.
    const std::vector<Fish*> struck = GetNode().Get<ColliderAreaCheck>().CheckFishInArea();
    // Its hits are the jellyfish's own, or go as those of whichever weapon the seat holds as they go.
    if (AwardPlayerCtrl->IsMain()) {
        const WeaponType as =
            Game().edition.jellyfishStrikesWithHeldWeapon ? AwardPlayerCtrl->GetWeaponType() : WeaponType::JellyFish;
        // Sent from the main player's seat alone, while the bolts below are drawn for any catcher.
        // With 14 fish struck, all 14 are reported but 10 get a bolt.
        GameInfoManager::SendHitFishsAction(as, struck, bet);
    }

    Node& bolts = AddNode(GetNode(), "Bolts");
    for (std::size_t index = 0; index < std::min(struck.size(), kMostBolts); ++index) {
        LightningBeam& bolt = AddLightningBeam(bolts, "Bolt");
        bolt.from = GetPosition();
        bolt.to = struck[index]->GetPosition();
        bolt.overreach = Game().edition.jellyfishBoltsOverreach;
        bolt.glow = Rgb(0xC078FF);
        bolt.SetActive(true);
    }
    bolts.DestroyAfter(kDischargeTime);
    co_await Seconds(kDischargeTime);
    // Releases the weapon, which waits for the lightning to end.
    attackVFXIsEnd = true;
    PlayFadeOut(kFadeTime);
    co_await Seconds(kFadeTime);
    // The callback ignores whether the weapon was armed, so a refusal also ends this wait.
    co_await Until([this] { return handedOver_; });
    FishEnd();
}

void AddWeaponFish(FishManager& manager) {
    for (const Gift& gift : kGifts) {
        const auto build = [gift](Node& node) {
            AddAura(node, gift.aura);
            FishBody& body = node.Add<Crab>().AddBody(FishIcon(gift.crab), Gait::Scuttle);
            body.beat = 2.4f;
            // Without a colour from the edition the body keeps the shadow it has.
            if (const std::optional<Color>& shadow = Game().edition.crabShadow) body.shadow = *shadow;
        };
        manager.AddKind({.type = gift.crab, .paths = {.path = kCrabPaths}, .layer = kCrabLayer, .build = build});
    }
    const auto build = [](Node& node) {
        AddAura(node, Rgb(0xC078FF));
        // Discharge fetches this from the node to find the fish in reach, so a jellyfish must be
        // built with it.
        node.Add<ColliderAreaCheck>(kDischargeArea);
        node.Add<JellyFish>().AddBody(FishIcon(EFishType::JellyFish), Gait::Drift).beat = 0.7f;
    };
    manager.AddKind(
        {.type = EFishType::JellyFish, .paths = {.path = kJellyPaths}, .layer = kJellyLayer, .build = build});
}

}  // namespace gh::fish
