// A seat's gun. It holds one weapon at a time: the player's own takes touches and reports to the server, and those of
// the other seats replay what the server relays.
#pragma once

#include <deque>
#include <functional>

#include "games/fish/GameInfoManager.h"
#include "games/fish/seats/PlayerController.h"

namespace gh {
class Animator;
class Image;
}  // namespace gh

namespace gh {
class Text;
}  // namespace gh

namespace gh::fish {

class FreeGun;
class WeaponController;

// A weapon has a node of its own at the middle of the sea, which goes with it when it is replaced.
class Weapon : public Component {
public:
    explicit Weapon(WeaponController& gun);

    // The player's seat, each frame.
    virtual void InputCommond() {}
    // Another seat's Move or Fire.
    virtual void ReciveInfo(const SeatAction&) {}
    virtual void Tick(float /*dt*/) {}
    // Auto fishing's choice; None for no choice.
    virtual void ChangeLockFish(EFishType) {}
    // Hides beams and markers.
    virtual void WeaponReset() {}
    // A stage change hides the body of a rainbow gun, drill or wheel; its steps go on unseen.
    virtual void HideBody() {}
    virtual bool AwaitsAim() const { return false; }
    virtual bool CarriesCrab() const { return false; }

protected:
    WeaponController& GunCtrl;
    PlayerController& seat;
};

// Its node turns with the aim, and the barrel points along its up axis.
class WeaponController : public Component {
public:
    static constexpr float ColdDownTime = 0.2f;

    explicit WeaponController(PlayerController& seat) : PlayerCtrl(seat) {}

    PlayerController& PlayerCtrl;
    Ref<Weapon> currentWeapon;
    WeaponType currentWeaponType = WeaponType::None;
    WeaponType norrmalWeaponType = WeaponType::Normal;  // the last basic gun
    EFishType targetFishTypeIndex = EFishType::None;    // what the lock and lightning guns look for
    bool IsLockWeapon = false;

    // False, changing nothing, when a special weapon's text can't be read.
    bool ChangeWeapon(WeaponType type, double bet = 0, Fish* from = nullptr, const std::string& extraInfo = {});
    // The special weapon that a catch of `from` wins. While another runs, it waits for that one to end, so that each
    // ends with its own report and its whole win; grants wait in the order of their catches. `armed` is told whether
    // the weapon came, once it is its turn. `from` must not end before that. Where the edition has a grant of the
    // weapon the seat holds lapse (`sameWeaponGrantLapses`), `armed` is told at once that it did not come.
    void Grant(WeaponType type, double bet, const Fish& from, const std::string& extraInfo,
               std::function<void(bool armed)> armed);
    bool RunsSpecialWeapon() const { return !IsBasicGun(currentWeaponType) && currentWeaponType != WeaponType::None; }
    void Tick(float dt);
    // A scene ends: the lightning and the lock marker go out. A special weapon plays on, hidden where the edition's
    // stage change hides the cannons and the wheel; so are those still to grow, and those whose grants still wait.
    void ChangeStageReset();

    // ---- For the weapons
    Vec2 Position() const { return PlayerCtrl.GunPosition(); }
    Vec2 Direction() const { return GetNode().Up(); }
    Vec2 Muzzle() const;
    void AimAt(Vec2 point);
    // As far as the gun can turn: never behind its own horizontal.
    void AimAtPointer();
    void ResetAim();
    // On the table, as the wire has it.
    float Angle() const;
    void ChangeAngle(float angle);
    // Sends an action with the gun's angle.
    void Send(GunAction action) const;
    void ShowBarrel(bool shown);
    void PlayShoot();
    // While held, a shot leaves the barrel as it ends, rather than swaying idly again, until PlayIdle.
    void HoldShots(bool held);
    bool HoldsShots() const;
    void PlayIdle();
    // Shows the lock icon with this kind, or hides it for a kind that can't be locked.
    void ChangeLockFishImage(EFishType type);

    void OnCreate() override;

private:
    void Replay();
    void TakeInput();
    void PlayAt(std::string_view state, float speed);
    void ShowLockIcon();
    void TakeBasicGun(WeaponType type);
    void ReciveSpecialFire();
    void ServeGrants();

    struct PendingGrant {
        WeaponType type;
        double bet;
        int fishNo;
        std::string extraInfo;
        std::function<void(bool)> armed;
        bool isHidden = false;  // a stage change came while it waited
    };
    std::deque<PendingGrant> grants_;
    Ref<Image> barrel_, lockIcon_;
    Ref<Node> lockPlatform_, lightningPlatform_;  // with gunsStandOnPlatforms
    Ref<Text> lockOdds_;
    Ref<Animator> animator_;
    Ref<FreeGun> freeGun_;
};

// Each adds its weapon to `node`.
Weapon& AddBasicGun(Node& node, WeaponController& gun, WeaponType type);
Weapon& AddCannon(Node& node, WeaponController& gun, WeaponType type, const Fish& crab, double bet);
Weapon& AddHammer(Node& node, WeaponController& gun, double bet);
Weapon& AddJellyFishWeapon(Node& node, WeaponController& gun, const Fish& jellyfish, double bet);
// Null when the catch text can't be read.
Weapon* AddBomb(Node& node, WeaponController& gun, Fish& crab, const std::string& bursts, double bet);
Weapon* AddWheel(Node& node, WeaponController& gun, const Fish& crab, const std::string& award);

}  // namespace gh::fish
