// The wheel crab's prize wheel: three rings that spin one after another to the stops that the server has chosen.
#include <cmath>
#include <utility>

#include "core/Stores.h"
#include "core/ui/Look.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "games/fish/Effects.h"
#include "games/fish/FishGame.h"
#include "games/fish/MusicMessage.h"
#include "games/fish/awards/AwardCoin.h"
#include "games/fish/rules/WheelAward.h"
#include "games/fish/sea/Fish.h"
#include "games/fish/weapons/SpecialWeapon.h"

namespace gh::fish {
namespace {

struct RingArt {
    const char* sprite;
    float radius;  // of its rim
    float labelRadius;
};
constexpr RingArt kRingArt[] = {
    {"Sea_WheelOuter", 190, 158}, {"Sea_WheelMiddle", 130, 101}, {"Sea_WheelInner", 78, 48}};

// The wheel grows from a twentieth to 1.32 and settles at 1.2 by the gun, which is its size 1 here.
constexpr float kStandingSize = 1.2f;
constexpr float kSeedSize = 0.05f / kStandingSize, kFullSize = 1.32f / kStandingSize;
constexpr float kNearEnough = 0.1f / kStandingSize, kNearEnoughPlace = 0.1f * kUnit;
constexpr float kNearEnoughOnTheCanvas = 0.1f * kCanvasUnit;
constexpr float kMaxSpeed = 1000;  // degrees a second
constexpr double kAccelerateTime = 1, kSpeedUpTime = 5, kCoastTime = 2, kStopTime = 1.2, kTopPrizeTime = 5;
constexpr float kSlowSpeed = 5;
// Where each ring stands at the start, and the angle from which it settles on its stop once it has coasted: the
// ring jumps there at full speed, which is not seen.
constexpr std::array<float, WheelAward::kRings> kStartAngles{337, 0, 0}, kSettleFrom{23, 0, 0};

// The middle ring's first slot is reached by a whole turn back.
float StopAngle(int ring, int slot) {
    const float angle = WheelAward::AngleOf(ring, slot);
    return ring == 1 && angle == 0 ? -360 : angle;
}

class Wheel : public SpecialWeapon {
public:
    Wheel(WeaponController& gun, const Fish& crab, WheelAward award)
        : SpecialWeapon(gun, WeaponType::Wheel, crab.type, 0), origin_(crab.GetPosition()), award_(std::move(award)) {}

    // A wheel still to grow stays hidden once it has.
    void HideBody() override {
        isHidden_ = true;
        if (wheel_) wheel_->SetActive(false);
    }

private:
    Routine Play() override {
        Build();
        // Each step goes on as the wheel comes near enough to what it grows, flies or shrinks to.
        const Tween growth = Tweens::Scale(*wheel_, kFullSize, 1);
        while (growth.IsActive() && kFullSize - wheel_->scale.x >= kNearEnough) co_await NextFrame();
        Game().CoinEFX->GoldenCoinEFX(origin_);
        co_await Seconds(1);
        Tweens::Scale(*wheel_, 1, 1);
        const bool restsInTheCanvas = Game().edition.wheelRestsInTheSeatCanvas;
        const Vec2 rest = restsInTheCanvas ? RestPlace() : GunCtrl.Position();
        const float nearness = restsInTheCanvas ? kNearEnoughOnTheCanvas : kNearEnoughPlace;
        const Tween flight = Tweens::Move(*wheel_, rest, 1);
        while (flight.IsActive() && Distance(wheel_->position.XY(), rest) >= nearness) co_await NextFrame();
        co_await Open();

        for (int ring = 0; ring <= std::min(award_.SpinTimes, WheelAward::kRings - 1); ++ring) co_await Spin(ring);
        if (award_.SpinTimes >= WheelAward::kRings) {
            bullion_->Play("bullionLoop");
            ThirdsEffs->SetActive(true);
            MusicMessage::CrabWheel_MaxAward();
            co_await Seconds(kTopPrizeTime - kStopTime);
        }
        co_await ShowWinText();

        seat.CoinEFX(award_.win, GunCtrl.Position(), true, AwardText::None);
        const double credit =
            seat.IsMain() ? MainUser().CurCredit() : Panel().ShownCredit(seat.PlayerSeat) + award_.win;
        Panel().UpdatePlayerInfo(seat.PlayerSeat, credit);
        const Tween shrinking = Tweens::Scale(*wheel_, 0, 0.4);
        while (shrinking.IsActive() && wheel_->scale.x >= kNearEnough) co_await NextFrame();
        wheel_->SetActive(false);
    }

    // Aside of the gun by as many units of the seat's canvas as the gun stands table units from the middle.
    Vec2 RestPlace() const {
        const Vec2 gun = GunCtrl.Position();
        const Vec2 onTheTable = gun / (CameraControl::IsReverse() ? -kUnit : kUnit);
        return gun + onTheTable.Rotated(seat.IsAtTop() ? 180 : 0) * kCanvasUnit;
    }

    void Build() {
        wheel_ = AddNode(GetNode(), "Wheel", origin_);
        if (isHidden_) wheel_->SetActive(false);
        SetSorting(wheel_, order::kGuns + 1);
        wheel_->SetScale(kSeedSize);
        rays_ = AddLight(wheel_, "Rays", "Rays", {640, 640}, look::kGold).GetNode();
        KeepSpinning(rays_, 0.1f);
        ThirdsEffs = Hidden(AddNode(wheel_, "ThirdsEffs"));
        Node& rainbow = AddLight(ThirdsEffs, "Rays", "Rays", {820, 820}, look::kGold).GetNode();
        rainbow.Add<RainbowColor>();
        KeepSpinning(rainbow, -0.2f);
        KeepPulsing(AddLight(ThirdsEffs, "Glow", "Ring", {460, 460}, look::kGoldLight), 0.12f, 0.5);
        for (int ring = 0; ring < WheelAward::kRings; ++ring) {
            rings_[ring] = AddNode(wheel_, "Ring");
            AddImage(rings_[ring], "Face", kRingArt[ring].sprite).GetNode().rotation.z = -WheelAward::AngleOf(ring, 1);
            rings_[ring]->rotation.z = kStartAngles[ring];
        }
        SecondEffs = Hidden(AddLight(wheel_, "SecondEffs", "Ring", {300, 300}, look::kGoldLight).GetNode());
        KeepPulsing(SecondEffs, 0.08f, 0.6);
        FireBall = AddImage(wheel_, "FireBall", "Sea_WheelFireBall", {}, {104, 104}).GetNode();
        FireBall->Add<Animator>(Clip("FireBall_Normal_None", 1))
            .Add(Clip("FireBall_Normal", 0.8).Looping().Pulse(0.1f));
        FireBall_OnFire = Hidden(AddImage(wheel_, "FireBall_OnFire", "Sea_WheelOnFire", {}, {136, 136})).GetNode();
        KeepPulsing(FireBall_OnFire, 0.14f, 0.35);
        bullion_ = AddImage(wheel_, "Bullion", "Coin", {}, {44, 44})
                       .GetNode()
                       .Add<Animator>(Clip("bullionIdle", 1))
                       .Add(Clip("bullionflash", 0.8).Looping().Pulse())
                       .Add(Clip("bullionLoop", 0.4).Looping().Pulse(0.25f).Spin(1));
        pointer_ = Hidden(AddImage(wheel_, "Point", "Sea_WheelPointer")).GetNode();
    }

    // A slot's place, turned so that it reads upright under the pointer.
    Node& AddSlot(int ring, int slot) const {
        const float angle = -WheelAward::AngleOf(ring, slot);
        Node& node = AddNode(rings_[ring], "Slot", Vec2(0, kRingArt[ring].labelRadius).Rotated(angle));
        node.rotation.z = angle;
        return node;
    }

    Routine Open() {
        bullion_->Play("bullionflash");
        for (int ring = 0; ring < WheelAward::kRings; ++ring) {
            int slot = 0;
            for (const std::string& label : award_.labels[ring]) {
                Node& place = AddSlot(ring, ++slot);
                // The outer rings draw their arrows and the inner ring its top prize; any other slot writes its label.
                const bool isInner = ring == WheelAward::kRings - 1;
                if (label == "Arrow" && !isInner) {
                    AddImage(place, "Arrow", "Icon_Down", {}, {44, 44});
                } else {
                    AddText(place, "Label", label, {}, {66, 36},
                            label == "1000" && isInner ? look::kGoldValue : look::kValue.Sized(29));
                }
            }
        }
        co_await Seconds(1);
        const Vec2 above{0, (seat.IsAtTop() ? -1 : 1) * (kRingArt[0].radius + 44)};
        AddImage(wheel_, "Max_1000", "Sea_WheelMax", above).GetNode().Add<Animator>(Clip("Pop", 0.4).Pop());
        MusicMessage::CrabWheel_Max();
        co_await Seconds(2.6);
    }

    // Starts in the frame in which the ring before it rests long enough (or the wheel has opened), and turns from the
    // next frame on; each frame counts its own time before it turns the ring.
    Routine Spin(int ring) {
        float& angle = rings_[ring]->rotation.z;
        MusicMessage::CrabWheel_Roll(1);
        if (ring == 1) SecondEffs->SetActive(true);
        co_await NextFrame();
        if (ring == 0) FireBall->Get<Animator>().Play("FireBall_Normal");
        if (ring == 2) {
            FireBall->SetActive(false);
            FireBall_OnFire->SetActive(true);
        }
        pointer_->SetActive(true);
        pointer_->position.y = kRingArt[ring].radius + 6;
        float speed = 0;
        for (double time = Time::Delta();; time += Time::Delta()) {
            MusicMessage::CrabWheel_Roll(2);
            speed = Clamp01(static_cast<float>(time / kAccelerateTime)) * kMaxSpeed;
            angle -= speed * Time::Delta();
            if (time >= kSpeedUpTime) break;
            co_await NextFrame();
        }

        // The stop sound is asked for on every frame of the slowing down, so that it sounds again while the ring
        // settles, and the landing's sound again while it rests on its stop.
        const float stop = StopAngle(ring, award_.endPos[ring]);
        float settling = kSettleFrom[ring];
        bool landed = false;
        double rested = 0;
        for (double time = 0; rested <= kStopTime;) {
            co_await NextFrame();
            time += Time::Delta();
            MusicMessage::CrabWheel_Roll(3);
            if (time < kCoastTime) {
                angle -= speed * Time::Delta();
                continue;
            }
            settling += (stop - settling) * Clamp01(Time::Delta() * kSlowSpeed);
            angle = settling;
            if (std::abs(settling - stop) <= 1) {
                if (!std::exchange(landed, true)) Highlight(ring);
                rested += Time::Delta();
                MusicMessage::CrabWheel_Roll_Next();
            }
        }
    }

    void Highlight(int ring) const {
        if (award_.endPos[ring] == 0) return;
        KeepPulsing(AddLight(AddSlot(ring, award_.endPos[ring]), "Highlight", "Ring", {84, 84}), 0.2f, 0.4);
    }

    Routine ShowWinText() {
        MusicMessage::CrabWheel_Score();
        Image& plate = AddImage(wheel_, "WinPlate", "Ribbon", {}, {400, 96});
        const std::string win = Game().edition.wheelWinInShownUnit ? ScoreText(award_.win) : Score(award_.win);
        AddText(plate, "WheelWinText", "w " + win, {0, 4}, {280, 64}, look::kGoldValue.Sized(54));
        plate.GetNode().SetScale(0);
        Tweens::Scale(plate.GetNode(), 1, 0.5).SetEase(Ease::InOutBack);
        Tweens::MoveY(plate.GetNode(), 5, 0.5).SetLoops(6, LoopType::Yoyo);
        co_await Seconds(3);
        plate.SetActive(false);
    }

    bool isHidden_ = false;
    Vec2 origin_;
    WheelAward award_;
    Ref<Node> wheel_, rays_, pointer_;
    Ref<Node> FireBall, FireBall_OnFire, SecondEffs, ThirdsEffs;
    Ref<Animator> bullion_;
    std::array<Ref<Node>, WheelAward::kRings> rings_;
};

}  // namespace

Weapon* AddWheel(Node& node, WeaponController& gun, const Fish& crab, const std::string& award) {
    auto read = WheelAward::Read(award);
    return read ? &node.Add<Wheel>(gun, crab, std::move(*read)) : nullptr;
}

}  // namespace gh::fish
