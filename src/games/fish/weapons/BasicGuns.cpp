// The three guns that the player chooses from: normal, lock and lightning.
#include "core/Stores.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/AIFishingManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/WeaponController.h"

namespace gh::fish {
namespace {

constexpr float kAimReportGap = 0.1f;
constexpr float kFingerRadius = 12;
constexpr double kTargetFlashTime = 1;
constexpr Vec2 kTargetFlashSize{170, 170};
constexpr Color kTargetFlashColor = Rgb(0xFF7A50);
constexpr double kDischargeTime = 0.25;
constexpr Vec2 kDischargeSize{150, 150};
constexpr Color kDischargeColor = Rgb(0x8FE3FF);

class BasicGun : public Weapon {
public:
    using Weapon::Weapon;

    void Tick(float dt) override {
        if (colddowntimer_ > 0) colddowntimer_ -= dt;
    }

protected:
    // The player wants to fire, and can pay for it.
    static bool IsFiring() {
        const bool wants = UserInterfaceInfo().Auto || Game().input.onClick;
        if (!wants) return false;
        const double bet = Game().mBetPlaneController->CurrentTotalBet();
        return bet > 0 && MainUser().ArtCredit() >= bet;
    }

    // Charges one total bet, and reports the shot.
    void Fire(int fishNo) const {
        Game().mBetPlaneController->UpdatePlayerInfo(seat.PlayerSeat, MainUser().ArtCredit() - MainUser().TotalBet);
        Report(CommandType::Fire, fishNo);
    }

    void Report(CommandType action, int fishNo) const {
        GunCtrl.Send({.action = action,
                      .gun = GunCtrl.currentWeaponType,
                      .bet = MainUser().TotalBet,
                      .credit = MainUser().ArtCredit(),
                      .fishNo = fishNo});
    }

    // Follows another seat's Fire with this gun; false for anything else.
    bool Replay(const SeatAction& action) const {
        if (action.Action != CommandType::Fire || action.GunType != GunCtrl.currentWeaponType) return false;
        GunCtrl.ChangeAngle(action.GunAngle);
        Game().mBetPlaneController->UpdatePlayerInfo(seat.PlayerSeat, action.Credit, action.BetCoin);
        return true;
    }

    // Letting go, or switching auto fire, settles the barrel into its idle sway where the edition says so.
    void IdleOnLetGo() {
        const bool held = Game().input.onClick, autoFire = UserInterfaceInfo().Auto;
        const bool letGo = std::exchange(heldAtLastLook_, held) && !held;
        const bool switched = std::exchange(autoAtLastLook_, autoFire) != autoFire;
        if (letGo || switched) SettleIdle();
    }

    void SettleIdle() const {
        if (Game().edition.gunsIdleOnLetGo) GunCtrl.PlayIdle();
    }

    float colddowntimer_ = 0;

private:
    bool heldAtLastLook_ = false;
    bool autoAtLastLook_ = UserInterfaceInfo().Auto;
};

// Fires bullets that fly straight and bounce.
class NormalGun : public BasicGun {
public:
    using BasicGun::BasicGun;

    void InputCommond() override {
        if (Game().input.onClick) Aim();
        if (IsFiring() && colddowntimer_ <= 0) {
            colddowntimer_ = WeaponController::ColdDownTime;
            Shoot(MainUser().TotalBet);
            Fire(0);
            MusicMessage::Gun_Shoot();
        }
        const bool released = std::exchange(wasHeld_, Game().input.onClick) && !Game().input.onClick;
        if (released && Game().edition.normalGunIdlesOnRelease) GunCtrl.PlayIdle();
        IdleOnLetGo();
    }

    void ReciveInfo(const SeatAction& action) override {
        if (Replay(action)) {
            Shoot(action.BetCoin);
        } else if (action.GunType == WeaponType::Normal) {
            GunCtrl.ChangeAngle(action.GunAngle);
        }
    }

    void OnEnable() override {
        const Edition& edition = Game().edition;
        if (edition.basicGunsOpenBriefly && edition.normalGunSwaysAFifthIn) idleIn_ = kIdleWait;
    }

    void Tick(float dt) override {
        BasicGun::Tick(dt);
        if (aimReportIn_ > 0) aimReportIn_ -= dt;
        if (idleIn_ > 0 && (idleIn_ -= dt) <= 0) GunCtrl.PlayIdle();
    }

private:
    void Aim() {
        GunCtrl.AimAtPointer();
        if (aimReportIn_ > 0) return;
        aimReportIn_ = kAimReportGap;
        GunCtrl.Send({.action = CommandType::Move, .gun = WeaponType::Normal, .bet = MainUser().TotalBet});
    }

    void Shoot(double bet) const {
        Game().bulletManager->CreateBullet({.type = BulletType::Normal,
                                            .isMain = seat.IsMain(),
                                            .position = GunCtrl.Muzzle(),
                                            .direction = GunCtrl.Direction(),
                                            .bet = bet});
        GunCtrl.PlayShoot();
    }

    static constexpr float kIdleWait = 0.2f;

    float aimReportIn_ = 0;
    float idleIn_ = 0;  // until the barrel sets off swaying
    bool wasHeld_ = false;
};

// A gun that follows one fish: the one touched, or else any of the type touched last.
class SeekingGun : public BasicGun {
public:
    using BasicGun::BasicGun;

    void OnCreate() override {
        // The marker itself stays upright, so that what is shown under it does not turn with the picture.
        marker_ = Hidden(AddNode(GetNode(), "Target"));
        KeepSpinning(AddImage(*marker_, "TargetImage", "Sea_Target").GetNode(), 0.35f);
    }

    void ChangeLockFish(EFishType type) override {
        if (type == EFishType::None) {
            GunCtrl.targetFishTypeIndex = type;
            return;
        }
        const Fish* fish = Game().fishManager->FindFish(type);
        fish != nullptr ? Lock(*fish) : Drop();
    }

    void WeaponReset() override { marker_->SetActive(false); }

protected:
    // Null once it is dead, out of sight or not to be attacked.
    Fish* Target() {
        Fish* fish = targetNo_ ? Game().fishManager->FindFishNo(*targetNo_) : nullptr;
        if (fish != nullptr && fish->IsTarget()) return fish;
        Drop();
        return nullptr;
    }

    Fish* TargetOrNext(bool turnsAtOnce = true) {
        if (Fish* fish = Target()) return fish;
        Fish* next = Game().fishManager->FindFish(GunCtrl.targetFishTypeIndex);
        if (next != nullptr) {
            targetNo_ = next->uuid;
            if (turnsAtOnce && TurnsToItsFish()) GunCtrl.AimAt(next->GetPosition());
        }
        return next;
    }

    // True when the marker has just appeared. `lost` tells whether the target, the one a tap has just taken included,
    // had to be let go.
    bool FollowTarget(bool* lost = nullptr) {
        if (Game().input.onClickDown) OnClick();
        const bool hadTarget = targetNo_.has_value();
        const Fish* fish = Target();
        if (lost != nullptr) *lost = hadTarget && fish == nullptr;
        const bool wasShown = marker_->ActiveSelf();
        marker_->SetActive(fish != nullptr);
        if (fish == nullptr) return false;
        if (TurnsToItsFish()) GunCtrl.AimAt(fish->GetPosition());
        marker_->position = fish->GetPosition();
        return !wasShown;
    }

    void Drop() { targetNo_.reset(); }

    // Otherwise the gun stands as it stood, and only what it fires goes to the fish.
    virtual bool TurnsToItsFish() const { return true; }

    // Of several fish under the finger, the one drawn on top.
    void OnClick() {
        const bool takesTheTop = Game().edition.lockTapTakesTheTopFish;
        const float reach = takesTheTop ? 0 : kFingerRadius;
        const Fish* touched = nullptr;
        for (const Fish* fish :
             Game().fishManager->Touching({ColliderShape::Circle(reach, Input::PointerPosition()), {}})) {
            if (!takesTheTop && (!Game().edition.groups.lock(fish->type) || !fish->IsTarget())) continue;
            if (touched == nullptr || fish->kind->layer > touched->kind->layer) touched = fish;
        }
        // A fish on top that the lock gun does not take leaves the target as it was. One that is dying is let go
        // again as the gun next looks at it.
        if (touched == nullptr || !Game().edition.groups.lock(touched->type)) return;
        Lock(*touched);
        marker_->SetActive(false);
    }

    std::optional<int> targetNo_;
    Ref<Node> marker_;

private:
    void Lock(const Fish& fish) {
        targetNo_ = fish.uuid;
        GunCtrl.targetFishTypeIndex = fish.type;
    }
};

// Fires bullets that home. The shot costs one total bet; its hit reports the multiple.
class LockGun : public SeekingGun {
public:
    using SeekingGun::SeekingGun;

    void OnEnable() override {
        if (Game().edition.lockGunRoars) MusicMessage::Gun_Tiger();
        if (Game().edition.basicGunsOpenBriefly) idleIn_ = kIdleWait;
        if (HoldsItsShots()) GunCtrl.HoldShots(true);
    }

    void OnDisable() override {
        if (HoldsItsShots()) GunCtrl.HoldShots(false);
    }

    void Tick(float dt) override {
        SeekingGun::Tick(dt);
        if (idleIn_ > 0 && (idleIn_ -= dt) <= 0) GunCtrl.PlayIdle();
    }

    void InputCommond() override {
        bool lost = false;
        if (FollowTarget(&lost)) MusicMessage::Gun_LockTarget();
        if (lost) SettleIdle();
        if (IsFiring() && colddowntimer_ <= 0) Attack();
        IdleOnLetGo();
    }

    void ReciveInfo(const SeatAction& action) override {
        if (!Replay(action)) return;
        Shoot(action.FishNo, 1);
        if (HoldsItsShots()) idleIn_ = kIdleWait;
    }

private:
    // Where the edition cuts the opening short, and how long another seat's shot holds.
    static constexpr float kIdleWait = 0.2f;

    static bool HoldsItsShots() { return Game().edition.lockGunHoldsItsShots; }

    void Attack() {
        colddowntimer_ = WeaponController::ColdDownTime;
        const Fish* fish = TargetOrNext(!Game().edition.lockGunFiresBeforeItTurns);
        if (fish == nullptr) return;
        Shoot(fish->uuid, Game().edition.hasLockMultiple ? Game().mBetPlaneController->MultBetIndex : 1);
        if (Game().edition.lockShotFlashes) FlashTarget();
        if (Game().edition.lockShotDischarges) Discharge();
        Game().aIFishingManager->AutoShootCountting();
        MusicMessage::Gun_Shoot();
        Fire(fish->uuid);
    }

    void Shoot(int fishNo, int multiple) const {
        Game().bulletManager->CreateBullet({.type = BulletType::Lock,
                                            .isMain = seat.IsMain(),
                                            .position = GunCtrl.Muzzle(),
                                            .direction = GunCtrl.Direction(),
                                            .bet = MainUser().TotalBet * multiple,
                                            .mult = multiple,
                                            .targetNo = fishNo});
        GunCtrl.PlayShoot();
    }

    float idleIn_ = 0;  // until the barrel settles into its idle sway

    // Each shot flashes under the marker, at a turn of its own, for a second.
    void FlashTarget() const {
        Node& flash =
            AddLight(*marker_, "LockTargetAttack", "Sea_Spark", kTargetFlashSize, kTargetFlashColor).GetNode();
        flash.rotation.z = static_cast<float>(Random::Range(0, 360));
        flash.SetScale(0.6f);
        Tweens::Scale(flash, 1.2f, kTargetFlashTime).SetEase(Ease::OutQuad);
        Tweens::Fade(flash, 0, kTargetFlashTime).SetEase(Ease::InQuad);
        flash.DestroyAfter(kTargetFlashTime);
    }

    // The discharge at the muzzle; a shot that comes while it still shows starts it over.
    void Discharge() {
        if (!discharge_)
            discharge_ = AddLight(GetNode(), "LockElec", "Sea_Spark", kDischargeSize, kDischargeColor).GetNode();
        Node& discharge = *discharge_;
        Tweens::Kill(discharge);
        discharge.SetActive(true);
        discharge.position = GunCtrl.Muzzle();
        discharge.rotation.z = GunCtrl.GetNode().rotation.z;
        discharge.SetScale(0.5f);
        discharge.alpha = 1;
        Tweens::Scale(discharge, 1.1f, kDischargeTime);
        Tweens::Fade(discharge, 0, kDischargeTime).SetEase(Ease::InQuad).OnComplete([&discharge] {
            discharge.SetActive(false);
        });
    }

    Ref<Node> discharge_;
};

// Holds a beam on its fish, and every tenth of a second charges a bet and reports a shot and its hit.
class LightningGun : public SeekingGun {
public:
    using SeekingGun::SeekingGun;

    void OnCreate() override {
        SeekingGun::OnCreate();
        beam_ = AddLightningBeam(GetNode(), "Lightning");
        if (!TurnsToItsFish()) GunCtrl.ResetAim();
    }

    void OnEnable() override {
        idleIn_ = kFirstIdleWait;
        autoSeen_ = UserInterfaceInfo().Auto;
    }

    void OnDisable() override {
        if (IdlesOnCue()) GunCtrl.HoldShots(false);
    }

    void InputCommond() override {
        const bool hadTarget = targetNo_.has_value();
        if (!Game().edition.lightningFollowsOnlyWhileFiring) {
            FollowTarget();
        } else if (Game().input.onClickDown) {
            OnClick();
        }
        if (hadTarget && !targetNo_) IdleOnCue();
        const bool wants = UserInterfaceInfo().Auto || Game().input.onClick;
        Shoot();
        // Letting go while auto fire goes on, or switching auto fire, settles the barrel.
        const bool letGo = wasHeld_ && !Game().input.onClick;
        if (wants && (letGo || UserInterfaceInfo().Auto != autoSeen_)) IdleOnCue();
        if (wants) autoSeen_ = UserInterfaceInfo().Auto;
        wasHeld_ = Game().input.onClick;
    }

    void ReciveInfo(const SeatAction& action) override {
        if (!Replay(action)) return;
        idleIn_ = kReplayIdleWait;
        targetNo_ = action.FishNo;
        if (action.FishNo == 0) return Drop();
        const Fish* fish = Game().fishManager->FindFishNo(action.FishNo);
        if (fish != nullptr && Game().edition.showsNeighboursLockIcon) {
            GunCtrl.targetFishTypeIndex = fish->type;
            GunCtrl.ChangeLockFishImage(fish->type);
        }
    }

    void Tick(float dt) override {
        BasicGun::Tick(dt);
        if (IdlesOnCue()) {
            GunCtrl.HoldShots(true);
            if (idleIn_ > 0 && (idleIn_ -= dt) <= 0) GunCtrl.PlayIdle();
        }
        if (seat.IsMain()) return;
        // Another seat's beam holds its fish for as long as it lives, or is there: only that seat's own shots move it
        // on.
        const Fish* fish = targetNo_ ? Game().fishManager->FindFishNo(*targetNo_) : nullptr;
        const bool isHeld =
            fish != nullptr && !(Game().edition.neighboursBeamHoldsDyingFish ? fish->isDestroy : fish->isDead);
        isHeld ? Lightting(*fish) : LighttingClose();
        // Its sway started afresh at every frame: the rest pose.
        if (isHeld && Game().edition.basicGunsHoldTheirShots) GunCtrl.PlayIdle();
    }

    void WeaponReset() override {
        SeekingGun::WeaponReset();
        LighttingClose();
    }

    bool TurnsToItsFish() const override { return !Game().edition.lightningKeepsTheGunStill; }

private:
    static constexpr float kFirstIdleWait = 0.2f, kReplayIdleWait = 0.5f;

    static bool IdlesOnCue() { return Game().edition.lightningIdlesOnCue; }

    void IdleOnCue() const {
        if (IdlesOnCue()) GunCtrl.PlayIdle();
    }

    // Holds the beam on its fish, and every tenth of a second charges a bet and reports the shot and its hit.
    void Shoot() {
        Fish* fish = IsFiring() ? Target() : nullptr;
        if (IsFiring() && fish == nullptr) {
            // A beam that seeks a new fish starts over, and its sound with it.
            LighttingClose();
            fish = TargetOrNext();
        }
        if (fish == nullptr) return Release();
        Lightting(*fish);
        if (colddowntimer_ > 0) return;
        colddowntimer_ = WeaponController::ColdDownTime / 2;
        Fire(fish->uuid);
        Report(CommandType::Hit, fish->uuid);
        Game().aIFishingManager->AutoShootCountting();
        fish->Hit();
        isHaveTarget_ = true;
    }

    void Lightting(const Fish& fish) const {
        const bool turns = seat.IsMain() || Game().edition.neighboursLightningTurnsToItsFish;
        if (turns && TurnsToItsFish()) GunCtrl.AimAt(fish.GetPosition());
        beam_->from = GunCtrl.Muzzle();
        beam_->to = fish.GetPosition();
        beam_->SetActive(true);
        if (Game().edition.lightningGunRecoils) GunCtrl.PlayShoot();
        if (seat.IsMain()) MusicMessage::Gun_Lightning(true);
    }

    void LighttingClose() const {
        if (seat.IsMain() && beam_->GetNode().ActiveSelf()) MusicMessage::Gun_Lightning(false);
        beam_->SetActive(false);
    }

    // A Fire without a fish tells the table that the beam is off. It costs nothing.
    void Release() {
        if (std::exchange(isHaveTarget_, false)) Report(CommandType::Fire, 0);
        LighttingClose();
    }

    Ref<LightningBeam> beam_;
    bool isHaveTarget_ = false;
    float idleIn_ = 0;       // until the barrel settles into its idle sway
    bool autoSeen_ = false;  // auto fire, as the barrel last settled for it
    bool wasHeld_ = false;
};

}  // namespace

Weapon& AddBasicGun(Node& node, WeaponController& gun, WeaponType type) {
    if (type == WeaponType::Lightning) return node.Add<LightningGun>(gun);
    if (type == WeaponType::Lock) return node.Add<LockGun>(gun);
    return node.Add<NormalGun>(gun);
}

}  // namespace gh::fish
