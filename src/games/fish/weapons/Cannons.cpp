// The two cannons that crabs leave behind. Each grows out of its crab, flies to the seat and waits to be aimed.
#include <set>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/sea/FishManager.h"
#include "games/fish/weapons/BulletManager.h"
#include "games/fish/weapons/SpecialWeapon.h"

namespace gh::fish {
namespace {

class Cannon : public SpecialWeapon {
public:
    Cannon(WeaponController& gun, WeaponType type, const Fish& crab, double bet)
        : SpecialWeapon(gun, type, crab.type, bet), origin_(crab.GetPosition()) {}

    bool AwaitsAim() const override { return isReady_ && !isFired_; }

    // A cannon still to grow stays hidden once it has.
    void HideBody() override {
        isHidden_ = true;
        if (cannon) cannon->SetActive(false);
    }

    void InputCommond() override {
        if (!AwaitsAim() || !Game().input.onClick) return;
        GunCtrl.AimAtPointer();
        isFired_ = true;
    }

    void ReciveInfo(const SeatAction& action) override {
        if (action.Action != CommandType::Fire || action.GunType != type || isFired_) return;
        GunCtrl.ChangeAngle(action.GunAngle);
        Panel().UpdatePlayerInfo(seat.PlayerSeat, action.Credit, action.BetCoin);
        isFired_ = true;
    }

protected:
    Routine Grow(const char* sprite) {
        Begin();
        cannon = AddNode(GetNode(), "Cannon", origin_);
        if (isHidden_) cannon->SetActive(false);
        SetSorting(cannon, order::kGuns + 1);
        AddImage(cannon, "Barrel", sprite, {0, 40}, {160, 187});
        cannon->rotation = GunCtrl.GetNode().rotation;
        cannon->SetScale(kSeedSize);
        Seeded();
        Tween grow = Tweens::Scale(*cannon, kFullSize, 1);
        const bool leavesNearlyGrown = Game().edition.cannonsLeaveNearlyGrown;
        const auto isGrown = [this, &grow, leavesNearlyGrown] {
            return leavesNearlyGrown ? cannon->scale.x >= kFullSize - kNearlyGrown : !grow.IsActive();
        };
        // A shot that comes early leaves the growth running.
        co_await Until([this, &isGrown] { return FiredEarly() || isGrown(); });
        if (leavesNearlyGrown && !FiredEarly()) grow.Kill();
    }

    // Another seat's shot that comes before its cannon stands ready fires the cannon from where it is.
    bool firesEarly = false;
    bool IsFired() const { return isFired_; }
    bool FiredEarly() const { return firesEarly && isFired_; }

    Wait ForOrUntilFired(double seconds) const {
        return Until([this, end = Time::Now() + seconds] { return isFired_ || Time::Now() >= end; });
    }

    // Called once the cannon stands at its crab, before it grows.
    virtual void Seeded() {}

    // Flies to `to` in `seconds`, until it is there, or within a tenth of the table's unit of it where `nearIsEnough`,
    // or fired where it may be fired on the way. The rest of the flight runs on.
    Routine Approach(Vec2 to, double seconds, bool nearIsEnough, float nearness = kNearEnough) {
        Tweens::Scale(*cannon, 1, 1);
        const Tween flight = Tweens::Move(*cannon, to, seconds);
        co_await Until([this, &flight, to, nearIsEnough, nearness] {
            const bool isNear = nearIsEnough && Distance(cannon->position.XY(), to) <= nearness;
            return !flight.IsActive() || isNear || FiredEarly();
        });
    }

    // The player's cannon fires at the middle of the sea when the time runs out.
    Routine AwaitShot() {
        isReady_ = true;
        Text& countDown = Hidden(AddText(GetNode(), "CountDownText", "", seat.AwardPosition() + kCountDownAbove,
                                         {120, 90}, look::kTitle.Sized(80)));
        const bool endsOnZero = Game().edition.countDownEndsOnZero;
        for (float left = kCountDownTime; !isFired_; left -= Time::Delta()) {
            WhileReady();
            if (seat.IsMain() && left <= 0) {
                if (endsOnZero) ShowCount(countDown, 0);
                GunCtrl.AimAt({});
                isFired_ = firedByItself_ = true;
                break;
            }
            if (seat.IsMain() && left <= kCountShownFrom) ShowCount(countDown, left);
            co_await NextFrame();
        }
        // A 0 stays up for the frame of its shot.
        if (firedByItself_ && endsOnZero) {
            StartRoutine(DestroyNextFrame(countDown.GetNode()));
        } else {
            countDown.GetNode().Destroy();
        }
        cannon->rotation = GunCtrl.GetNode().rotation;
    }

    virtual void WhileReady() {}

    static Routine DestroyNextFrame(Ref<Node> node) {
        co_await NextFrame();
        if (node) node->Destroy();
    }

    void SendFire(double reportedBet) const {
        if (!seat.IsMain()) return;
        GunCtrl.Send({.action = CommandType::Fire, .gun = type, .bet = reportedBet, .credit = MainUser().ArtCredit()});
    }

    Ref<Node> cannon;
    // How near its place a cannon counts as there: a tenth of a unit of the table, or of the seat canvas.
    static constexpr float kNearEnough = 0.1f * kUnit, kNearEnoughOnTheCanvas = 0.1f * kCanvasUnit;

private:
    // It seeds at a thirtieth of its size and swells to half as much again before it settles.
    static constexpr float kSeedSize = 0.05f / 1.5f, kFullSize = 1.5f;
    // How short of its fullest the cannon sets off where it does so early: a fifteenth of the size it waits at.
    static constexpr float kNearlyGrown = 0.1f / 1.5f;
    static constexpr float kCountDownTime = 20, kCountShownFrom = 9;
    // Above the seat's special-weapon title, which opens on the award point, so that the count stands clear of it.
    static constexpr Vec2 kCountDownAbove{0, 215};

    static void ShowCount(Text& text, float left) {
        const char* prefix = Game().edition.countDownShowsSecondsAlone ? "" : "h";
        const std::string seconds = prefix + std::to_string(static_cast<int>(std::ceil(left)));
        if (seconds == text.GetText()) return;
        text.GetNode().SetActive(true);
        text.SetText(seconds);
        text.GetNode().SetScale(2);
        Tweens::Scale(text.GetNode(), 1, 0.8);
    }

    bool isHidden_ = false;
    Vec2 origin_;
    bool isReady_ = false;
    bool isFired_ = false;

protected:
    bool firedByItself_ = false;
};

// Strikes everything in one wide beam.
class RainbowGun : public Cannon {
public:
    using Cannon::Cannon;

private:
    static constexpr Vec2 kBeam{330, 1600};
    static constexpr Vec2 kBeamCentre{0, 90 + kBeam.y / 2};
    static constexpr double kBeamTime = 3.25, kRangeTime = 0.5;

    Routine Play() override {
        const Edition& edition = Game().edition;
        firesEarly = edition.neighboursRainbowFiresWhereItIs && !seat.IsMain();
        co_await Grow("Sea_Gun_Rainbow");
        if (!FiredEarly()) co_await Approach(GunCtrl.Position(), 1, edition.rainbowReadiesNearTheGun);
        Ref<Node> range;
        if (!FiredEarly()) {
            range = AddLight(cannon, "Range", "Sea_RainbowBeam", kBeam, Gray(1, 0.22f), kBeamCentre).GetNode();
            range->Add<Animator>(Clip("Range", 1).Looping().Blink(1, 0.4f));
            if (firesEarly) {
                co_await ForOrUntilFired(kRangeTime);
            } else {
                co_await Seconds(kRangeTime);
            }
        }
        co_await AwaitShot();

        if (range) range->Destroy();
        Node& beam = AddLight(cannon, "Elecanon", "Sea_RainbowBeam", kBeam, kWhite, kBeamCentre).GetNode();
        Node& flare = AddLight(beam, "Flare", "Sea_Spark", {420, 420}, kWhite, {0, -kBeam.y / 2}).GetNode();
        KeepSpinning(flare, 1);
        beam.Add<Animator>(Clip("Beam", kBeamTime).Blink(14, 0.7f).During(kBeamTime - 0.4, kBeamTime).FadeOut());
        Shake(kBeamTime, 0.08f, 30);
        MusicMessage::CrabRainbowGun_Shoot();
        SendFire(bet);
        Strike(beam.Add<ColliderAreaCheck>(kBeam), type);
        co_await Seconds(kBeamTime);
        beam.Destroy();
        co_await Settle(2, 1, Game().edition.cannonsPayFromTheGun);
    }
};

// The cannon is its own shot: it bounces about for ten seconds, tumbles through three more bounces, and explodes.
class DrillGun : public Cannon {
public:
    using Cannon::Cannon;

private:
    static constexpr float kFlightSpeed = 25 * kUnit, kTumbleSpeed = 15 * kUnit, kLastSpeed = 5 * kUnit;
    static constexpr float kTumbleSpin = 60;  // degrees a second
    static constexpr double kFlightTime = 10, kFuseTime = 2, kBurstTime = 1.1;
    static constexpr int kTumbleBounces = 3;
    static constexpr Vec2 kBody{80, 170}, kBlast{520, 520};
    static constexpr float kReadyHeight = 75;
    // A neighbour's drill, which only shows, keeps the narrower body that it waited with.
    static constexpr Vec2 kReplayedBody = kBody * Vec2(178.f / 216, 273.f / 276);
    // It flies a third larger than it waited, and shrinks back when it begins to tumble.
    static constexpr float kFlightScale = 2 / 1.5f, kTumbleScale = 1;

    void WhileReady() override { MusicMessage::CrabDrill_ReadyShoot(true); }

    // It waits in front of the gun, 75 units of the seat's canvas out towards the sea, and aside of it by as many of
    // those units as the gun stands world units from the middle of the table.
    Vec2 ReadyPosition() const {
        const float tableX = GunCtrl.Position().x / (CameraControl::IsReverse() ? -kUnit : kUnit);
        return GunCtrl.Position() + Vec2(tableX, kReadyHeight).Rotated(seat.IsAtTop() ? 180 : 0) * kCanvasUnit;
    }

    // The drill spins up as it grows out of its crab, and bores harder once it is fired.
    void Seeded() override {
        cannon->Child("Barrel")
            .Add<Animator>(Clip("ReadyDrill", 0.12).Looping().Squash(0.04f))
            .Add(Clip("ShootDrill", 0.06).Looping().Squash(0.08f));
    }

    Routine Play() override {
        const Edition& edition = Game().edition;
        firesEarly = edition.neighboursDrillFiresWhereItIs && !seat.IsMain();
        co_await Grow("Sea_Drill");
        const auto firedOnTheWay = [this] { return firesEarly && IsFired(); };
        if (!firedOnTheWay()) {
            MusicMessage::CrabDrill_AddGunMove();
            const float nearness = edition.drillReadiesOnlyAtItsPlace ? kNearEnoughOnTheCanvas : kNearEnough;
            co_await Approach(ReadyPosition(), 2, edition.drillReadiesNearTheGun, nearness);
        }
        if (!firedOnTheWay()) co_await AwaitShot();
        // What is left of its flight to the gun gives way to the shot.
        Tweens::Kill(*cannon);

        if (!firedByItself_ || !edition.autoDrillLetsItsWaitPlayOut) MusicMessage::CrabDrill_ReadyShoot(false);
        ShowAccumulateFrame(true);
        MusicMessage::CrabDrill_Shoot();
        SendFire(MainUser().TotalBet);
        direction_ = GunCtrl.Direction();
        cannon->Child("Barrel").Get<Animator>().Play("ShootDrill");
        co_await Fly();
        co_await Tumble();

        Strike(cannon->Add<ColliderAreaCheck>(kBlast), WeaponType::DrillBomb);
        MusicMessage::CrabDrill_Bomb();
        Explode(GetNode(), cannon->position.XY(), kBlast.x, Rgb(0x6CD4FF));
        Shake(0.6f, 0.25f);
        // It lies still under its burst, and goes with it.
        co_await Seconds(kBurstTime);
        cannon->SetActive(false);
        co_await Settle(2, 1, edition.drillPaysFromTheGun || edition.cannonsPayFromTheGun);
    }

    // A bounce is heard in the flight and the tumble, not while the fuse burns.
    bool Move(float speed, bool bouncesHeard = true) {
        Vec2 position = cannon->position.XY();
        const bool bounced = MoveAndBounce(position, direction_, speed * Time::Delta());
        cannon->position = position;
        if (bounced && bouncesHeard) MusicMessage::CrabDrill_Bound();
        return bounced;
    }

    Routine Fly() {
        Node& tail = AddNode(cannon, "Tail");
        tail.SetAsFirstSibling();
        tail.Add<Trail>(60, 0.3f, Rgb(0x6CD4FF));
        auto& sparks = tail.Add<Particles>(
            ParticleStyle{.sprite = "Sea_Spark", .life{0.3f, 0.5f}, .size{40, 90}, .additive = true, .inWorld = true});
        cannon->SetScale(kFlightScale);
        std::set<int> touched;
        for (const double end = Time::Now() + kFlightTime; Time::Now() < end;) {
            MusicMessage::CrabDrill_Fly();
            Move(kFlightSpeed);
            cannon->rotation.z = direction_.Angle() - 90;
            touched = Pierce(touched, sparks);
            co_await NextFrame();
        }
        tail.Destroy();
    }

    // Hits the fish that it has just run into, and returns all that it touches now.
    std::set<int> Pierce(const std::set<int>& before, Particles& sparks) const {
        constexpr int kSparks = 6;
        std::set<int> now;
        const ColliderShape body = ColliderShape::Capsule(seat.IsMain() ? kBody : kReplayedBody);
        for (Fish* fish : Game().fishManager->Touching({body, cannon->WorldTransform()})) {
            const bool isNew = now.insert(fish->uuid).second && !before.contains(fish->uuid);
            if (!isNew || !Game().edition.groups.area(fish->type)) continue;
            sparks.Emit(kSparks);
            if (fish->isDead) continue;
            MusicMessage::CrabDrill_Hit();
            if (!seat.IsMain()) continue;
            GameInfoManager::SendGunAction({.action = CommandType::Hit,
                                            .gun = type,
                                            .bet = bet,
                                            .credit = MainUser().ArtCredit(),
                                            .fishNo = fish->uuid});
        }
        return now;
    }

    Routine Tumble() {
        MusicMessage::CrabDrill_ReadyBomb();
        cannon->SetScale(kTumbleScale);
        cannon->Child("Barrel")
            .Get<Animator>()
            .Add(Clip("ExplosDrill", 0.3).Looping().Tint(kWhite, Rgb(0xFF5040)))
            .Play("ExplosDrill");
        for (int bounces = 0; bounces < kTumbleBounces;) {
            bounces += Move(kTumbleSpeed);
            cannon->rotation.z += kTumbleSpin * Time::Delta();
            co_await NextFrame();
        }
        for (const double end = Time::Now() + kFuseTime; Time::Now() < end;) {
            Move(kLastSpeed, false);
            cannon->rotation.z += kTumbleSpin * Time::Delta();
            co_await NextFrame();
        }
    }

    Vec2 direction_;
};

}  // namespace

Weapon& AddCannon(Node& node, WeaponController& gun, WeaponType type, const Fish& crab, double bet) {
    if (type == WeaponType::Drill) return node.Add<DrillGun>(gun, type, crab, bet);
    return node.Add<RainbowGun>(gun, type, crab, bet);
}

}  // namespace gh::fish
