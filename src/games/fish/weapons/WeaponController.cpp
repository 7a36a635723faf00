/*
 * Holds one seat's gun: the barrel with its aim and clips, the weapon in use, and the queue of
 * weapons granted by fish. Each tick either takes the player's input or replays what another seat
 * did, ticks the weapon, and then serves the queue. Every change of weapon in this code ends in
 * ChangeWeapon, which builds the new weapon hidden, puts the old one away and only then starts the
 * new. A special weapon is not cut short by a basic gun from TakeBasicGun, nor by a grant, which
 * waits in grants_ until it has ended.
 */
#include "games/fish/weapons/WeaponController.h"

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Input.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/seats/BetPlaneController.h"
#include "games/fish/weapons/FreeGun.h"

namespace gh::fish {
namespace {

// Also the flash's offset from the gun, so that what starts at Muzzle comes from where the flash
// shows.
constexpr float kMuzzleDistance = 108;
constexpr Color kLockAbsent = Gray(0.4f, 0.8f);
constexpr std::string_view kHoldsShot = "HoldsShot";  // the barrel keeps the pose that its last shot left it in

// Gives null for a type that has no weapon, None included, and for a weapon of a fish when no fish
// is given. AddBomb and AddWheel may also refuse, so the caller must check.
Weapon* AddWeapon(Node& node, WeaponController& gun, WeaponType type, double bet, Fish* from, const std::string& info) {
    if (IsBasicGun(type)) return &AddBasicGun(node, gun, type);
    // The hammer needs nothing of its crab, and so can be taken up from another seat's Move.
    if (type == WeaponType::Hammer) return &AddHammer(node, gun, bet);
    if (from == nullptr) return nullptr;
    switch (type) {
        case WeaponType::Bomb: return AddBomb(node, gun, *from, info, bet);
        case WeaponType::RainbowGun:
        case WeaponType::Drill: return &AddCannon(node, gun, type, *from, bet);
        case WeaponType::Wheel: return AddWheel(node, gun, *from, info);
        case WeaponType::JellyFish: return &AddJellyFishWeapon(node, gun, *from, bet);
        default: return nullptr;
    }
}

}  // namespace

Weapon::Weapon(WeaponController& gun) : GunCtrl(gun), seat(gun.PlayerCtrl) {}

void WeaponController::OnCreate() {
    Node& recoil = AddNode(GetNode(), "Recoil");
    AddLight(recoil, "Flash", "Sea_Spark", {130, 130}, Rgb(0xFFE9A8), {0, kMuzzleDistance});
    barrel_ = AddImage(recoil, "Barrel", "Sea_Gun_Normal", {0, 35}, {140, 163});
    auto states = std::make_shared<AnimatorController>();
    states->Add(Clip("Idel", 2).Looping().Squash(0.015f).On("Flash").Fade(0, 0))
        .Add(Clip("Open", 0.4).Pop().On("Flash").Fade(0, 0))
        .Add(Clip("Shoot", 0.18).Slide({0, -14}, {}).Squash(0.07f).On("Flash").During(0, 0.1).FadeOut())
        .Then("Open", "Idel");
    // While the bool is set, a shot that has ended stays in its last pose until another state is
    // played.
    states->transitions.push_back({"Shoot", "Idel", {IsFalse(std::string(kHoldsShot))}, 1.f});
    animator_ = recoil.Add<Animator>(std::move(states));
    if (Game().edition.gunsStandOnPlatforms) {
        // On the seat, under the gun, so that they do not turn with it.
        for (auto& [platform, name] :
             {std::pair(&lockPlatform_, "LockPlatform"), {&lightningPlatform_, "LightningPlatform"}}) {
            *platform =
                Hidden(AddImage(PlayerCtrl, name, fmt::format("Sea_{}", name), GetNode().position.XY())).GetNode();
            (*platform)->SetSiblingIndex(GetNode().SiblingIndex());
        }
    }

    // Signs that let one set of offsets serve all seats: inward points to the middle of the sea,
    // and outward to the seat's own side. A bottom seat with x below 0 has inward 1 and outward
    // -1, which puts its lock frame at {-118, 72} and its free gun at {150, 40}.
    const float inward = PlayerCtrl.IsAtTop() ? -1 : 1;
    const float outward = Position().x < 0 ? -1 : 1;
    Image& frame = Hidden(AddImage(PlayerCtrl, "LockFish", "Sea_LockFrame", {outward * 118, inward * 72}));
    lockIcon_ = AddImage(frame, "LockFishIcon", "", {}, {58, 58});
    lockIcon_->preserveAspect = true;
    lockOdds_ = Hidden(AddText(frame, "LockOddsText", "", {0, -inward * 48}, {130, 24}, look::kGoldValue.Sized(18)));
    freeGun_ = AddNode(PlayerCtrl, "FreeGun", {outward * -150, inward * 40}).Add<FreeGun>(PlayerCtrl);
    ResetAim();
}

// Nothing of the old weapon is touched until the new one exists, so a refusal returns false and
// leaves the seat as it was. None is the one type that goes on without a weapon: it empties the
// seat and returns true.
bool WeaponController::ChangeWeapon(WeaponType type, double bet, Fish* from, const std::string& extraInfo) {
    // Hidden until the old weapon has put its things away.
    Node& node = Hidden(AddNode(Game().sea, EnumName(type) + "Weapon"));
    SetSorting(node, order::kEffects);
    Weapon* weapon = AddWeapon(node, *this, type, bet, from, extraInfo);
    if (weapon == nullptr) node.Destroy();
    if (weapon == nullptr && type != WeaponType::None) {
        LogWarning("查無此類武器 {}: {}", type, extraInfo);
        return false;
    }

    // Must come before the new node is shown, since a special weapon opens its own title as it
    // starts.
    if (!Game().edition.weaponEndLetsItsTitleShrink) PlayerCtrl.awardTitleControler->SpecialWeaponTitleReset();
    if (lockPlatform_) lockPlatform_->SetActive(type == WeaponType::Lock);
    if (lightningPlatform_) lightningPlatform_->SetActive(type == WeaponType::Lightning);
    // The old weapon is reset before the new one starts. The other way round, the reset of a bomb
    // could hide the score frame that the next bomb of this seat had just opened.
    if (currentWeapon) {
        currentWeapon->WeaponReset();
        currentWeapon->SetActive(false);
        currentWeapon->GetNode().Destroy();
    }
    currentWeapon = weapon;
    currentWeaponType = type;
    // A basic gun keeps the aim of the one before.
    if (!IsBasicGun(type) || (type == WeaponType::Normal && Game().edition.normalGunStandsUp)) ResetAim();
    ShowBarrel(IsBasicGun(type) || type == WeaponType::JellyFish);
    if (IsBasicGun(type)) {
        // Remembered through special weapons: SpecialWeapon::Run changes back to this type when it
        // ends.
        norrmalWeaponType = type;
        barrel_->SetSprite("Sea_Gun_" + EnumName(type));
        const bool opensBare = type == WeaponType::Normal && Game().edition.basicGunsOpenBriefly;
        const bool swaysLater = opensBare && Game().edition.normalGunSwaysAFifthIn;
        if (!Game().edition.basicGunsTakenUpBare && !swaysLater) PlayAt(opensBare ? "Idel" : "Open", 1);
        if (type != WeaponType::Normal) MusicMessage::GunSwitch(true);
    }
    if (type == WeaponType::None) {
        // The seat is left: nothing it waited for comes.
        for (PendingGrant& grant : std::exchange(grants_, {})) grant.armed(false);
        targetFishTypeIndex = EFishType::None;
        lockIcon_->GetNode().Parent()->SetActive(false);
    }
    if (weapon == nullptr) return true;
    // Enabling the node starts a special weapon's routine, so the seat's type, barrel and aim have
    // to be set by now.
    node.SetActive(true);
    if (PlayerCtrl.IsMain()) Send({.action = CommandType::Move, .gun = type, .bet = MainUser().TotalBet});
    return true;
}

// Keeps the fish's number and not the fish, which may be gone when its turn comes. The callback
// gets true once the weapon is in the seat, and false if the grant lapses, the fish is gone, the
// change is refused or the seat is left. It may run before this returns, as the queue is served at
// once.
void WeaponController::Grant(WeaponType type, double bet, const Fish& from, const std::string& extraInfo,
                             std::function<void(bool)> armed) {
    // The weapon the seat holds once those that wait have come.
    const WeaponType holds = grants_.empty() ? currentWeaponType : grants_.back().type;
    // Compared with the last in the queue, not with the weapon in use: while a drill runs and a
    // bomb waits, another bomb lapses but another drill is queued.
    if (Game().edition.sameWeaponGrantLapses && !IsBasicGun(type) && type == holds) return armed(false);
    grants_.push_back({type, bet, from.uuid, extraInfo, std::move(armed)});
    ServeGrants();
}

// A grant that fails does not hold up the rest: the loop goes on to the next in the same call,
// until a special weapon runs or the queue is empty.
void WeaponController::ServeGrants() {
    while (!grants_.empty() && !RunsSpecialWeapon()) {
        // Taken off the queue first, so that a callback which grants anew does not find this grant
        // still waiting.
        PendingGrant grant = std::move(grants_.front());
        grants_.pop_front();
        Fish* from = Game().fishManager->FindFishNo(grant.fishNo);
        if (from == nullptr) LogWarning("{} 的魚 {} 已不在", grant.type, grant.fishNo);
        const bool isArmed = from != nullptr && PlayerCtrl.ChangeWeapon(grant.type, grant.bet, from, grant.extraInfo);
        if (isArmed && grant.isHidden && currentWeapon) currentWeapon->HideBody();
        grant.armed(isArmed);
    }
}

void WeaponController::Tick(float dt) {
    PlayerCtrl.IsMain() ? TakeInput() : Replay();
    if (currentWeapon) currentWeapon->Tick(dt);
    // Asked every tick, because the end of a special weapon does not itself call for the next
    // grant.
    ServeGrants();
}

void WeaponController::ChangeStageReset() {
    const bool hides = Game().edition.stageChangeHidesSpecialWeapons;
    if (hides) {
        // Weapons still waiting are marked too, and ServeGrants hides their bodies as they are
        // taken up.
        for (PendingGrant& grant : grants_) grant.isHidden = true;
    }
    if (!currentWeapon) return;
    // Only a basic gun is reset; a special weapon plays on through the change of stage, at most
    // with its body hidden.
    if (IsBasicGun(currentWeaponType)) currentWeapon->WeaponReset();
    if (hides) currentWeapon->HideBody();
}

// Does nothing while a special weapon is held, or when the seat has this gun already, so repeated
// actions do not rebuild it.
void WeaponController::TakeBasicGun(WeaponType type) {
    const bool canSwitch = IsBasicGun(currentWeaponType) || currentWeaponType == WeaponType::None;
    if (IsBasicGun(type) && canSwitch && type != currentWeaponType) ChangeWeapon(type);
}

void WeaponController::ReciveSpecialFire() {
    const auto fire = GameInfoManager::ReciveChooseGunAction(PlayerCtrl.PlayerSeat, CommandType::SFire);
    if (!fire) return;
    if (fire->GunType == WeaponType::FreeGun) freeGun_->Attack(fire->Info);
    if (fire->GunType == WeaponType::BuddhaPalm && PlayerCtrl.IsMain()) Game().onPalmGranted.Raise();
}

// Move is read before Fire, so that a shot which arrives in the same tick as a change of gun is
// played by the new gun.
void WeaponController::Replay() {
    const auto move = GameInfoManager::ReciveChooseGunAction(PlayerCtrl.PlayerSeat, CommandType::Move);
    if (move && IsBasicGun(move->GunType)) {
        TakeBasicGun(move->GunType);
        currentWeapon->ReciveInfo(*move);
    }
    ReciveSpecialFire();
    if (const auto fire = GameInfoManager::ReciveChooseGunAction(PlayerCtrl.PlayerSeat, CommandType::Fire)) {
        if (fire->GunType == WeaponType::BuddhaPalm) Game().onPalmFired.Raise(PlayerCtrl);
        TakeBasicGun(fire->GunType);
        if (currentWeapon) currentWeapon->ReciveInfo(*fire);
    }
}

void WeaponController::TakeInput() {
    // The server may echo the player's own actions.
    for (const CommandType echo : {CommandType::New, CommandType::Move, CommandType::Fire}) {
        GameInfoManager::ClearReciveChooseGunAction(PlayerCtrl.PlayerSeat, echo);
    }
    if (Game().input.onClick) PlayerCtrl.YourPosition->SetActive(false);
    ShowLockIcon();
    // SFire is not among the echoes cleared above, since the player's own free gun and palm come
    // by it as well.
    ReciveSpecialFire();
    if (currentWeapon && !IsLockWeapon) currentWeapon->InputCommond();
}

// Lit while such a fish is in sight.
void WeaponController::ShowLockIcon() {
    const bool isOpen = Game().mBetPlaneController->IsWeaponButtonOpen;
    // In such an edition a closed button leaves the icon as it stands; in others it hides it.
    if (!isOpen && Game().edition.lockIconOutlivesItsGun) return;
    const bool isShown = isOpen && Game().edition.groups.lock(targetFishTypeIndex);
    lockIcon_->GetNode().Parent()->SetActive(isShown);
    if (!isShown) return;
    const Fish* fish = Game().fishManager->FindFish(targetFishTypeIndex);
    lockIcon_->GetNode().color = fish != nullptr ? kWhite : kLockAbsent;
    // With none in sight the icon is only greyed, and keeps the kind and odds of the fish it showed last: for a crab
    // or a king, that may be another kind than the one tapped.
    if (fish == nullptr && lockIcon_->sprite) return;
    const EFishType locked = fish != nullptr ? fish->type : targetFishTypeIndex;
    lockIcon_->sprite = TryFindSprite(FishIcon(locked));
    const FishRange withOdds = Game().edition.groups.lockOdds;
    const bool hasOdds = withOdds != nullptr && withOdds(locked);
    lockOdds_->SetActive(hasOdds);
    if (hasOdds) lockOdds_->SetText((Game().edition.lockOddsBare ? "" : "× ") + LockMagnification(locked));
}

// Shows the tapped kind at once, without odds. ShowLockIcon then adds the odds when such a fish is
// in sight, and otherwise only greys this picture.
void WeaponController::ChangeLockFishImage(EFishType type) {
    const bool isShown = Game().edition.groups.lock(type);
    lockIcon_->GetNode().Parent()->SetActive(isShown);
    if (!isShown) return LogWarning("無此{} 鎖定", type);
    lockIcon_->sprite = TryFindSprite(FishIcon(type));
    lockIcon_->GetNode().color = kWhite;
    lockOdds_->SetActive(false);
}

Vec2 WeaponController::Muzzle() const {
    return Position() + Direction() * kMuzzleDistance;
}

void WeaponController::AimAt(Vec2 point) {
    // The angle is counted from the x axis, but a gun at rotation 0 points up, hence the 90: a
    // point straight above gives 90 - 90 = 0, and one straight to the right 0 - 90 = -90. A point
    // on the gun itself has no direction, and leaves the aim alone.
    if (point != Position()) GetNode().rotation.z = (point - Position()).Angle() - 90;
}

// Only the player aims this way, and the player's seat is at the bottom.
void WeaponController::AimAtPointer() {
    const Vec2 pointer = Input::PointerPosition();
    // A pointer below the gun is lifted to its height, so the barrel turns no further than flat to
    // either side.
    AimAt({pointer.x, std::max(pointer.y, Position().y)});
}

void WeaponController::ResetAim() {
    GetNode().rotation.z = PlayerCtrl.IsAtTop() ? 180 : 0;
}

float WeaponController::Angle() const {
    return TurnAngle(GetNode().rotation.z);
}

void WeaponController::ChangeAngle(float angle) {
    GetNode().rotation.z = TurnAngle(angle);
}

// Fills in the angle itself, in its own copy of the action, so callers leave it unset.
void WeaponController::Send(GunAction action) const {
    action.angle = Angle();
    GameInfoManager::SendGunAction(action);
}

void WeaponController::ShowBarrel(bool shown) {
    barrel_->SetActive(shown);
}

void WeaponController::PlayShoot() {
    // A held shot stays in its state after the clip has run out, and so counts as shooting only
    // until time 1.
    const bool shooting = animator_->IsIn("Shoot") && !(HoldsShots() && animator_->NormalizedTime() >= 1);
    const Edition& edition = Game().edition;
    const bool isQuick = (currentWeaponType == WeaponType::Lock && edition.lockShotsRecoilTwiceAsFast) ||
                         (currentWeaponType == WeaponType::Normal && edition.normalShotsRecoilTwiceAsFast);
    // Set at each shot, since a barrel that is put out of sight forgets it.
    if (Game().edition.basicGunsHoldTheirShots) HoldShots(true);
    // Lightning lets a recoil under way finish, while the other guns start it afresh at each shot.
    // At speed 2 the clip of 0.18 seconds takes 0.09.
    if (currentWeaponType != WeaponType::Lightning || !shooting) PlayAt("Shoot", isQuick ? 2 : 1);
}

void WeaponController::HoldShots(bool held) {
    animator_->SetBool(kHoldsShot, held);
}

bool WeaponController::HoldsShots() const {
    return animator_->GetBool(kHoldsShot);
}

void WeaponController::PlayIdle() {
    PlayAt("Idel", 1);
}

void WeaponController::PlayAt(std::string_view state, float speed) {
    // The speed belongs to the animator and not to a clip, so it is set at each play; otherwise a
    // quick shot's 2 would carry over to the next clip.
    animator_->speed = speed;
    animator_->Play(state);
}

}  // namespace gh::fish
