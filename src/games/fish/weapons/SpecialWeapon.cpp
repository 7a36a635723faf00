#include "games/fish/weapons/SpecialWeapon.h"

#include "base/Strings.h"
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
#include "games/fish/sea/FishManager.h"
#include "games/fish/sea/WeaponFish.h"

namespace gh::fish {

Routine SpecialWeapon::Run() {
    co_await Play();
    if (seat.IsMain()) GameInfoManager::SendSFOk(type, from);
    GunCtrl.ChangeWeapon(GunCtrl.norrmalWeaponType);
}

void SpecialWeapon::WeaponReset() {
    if (showsFrame_) ShowAccumulateFrame(false);
}

BetPlaneController& SpecialWeapon::Panel() const {
    return *Game().mBetPlaneController;
}

void SpecialWeapon::Begin() const {
    Panel().ResetAccumulateScore(seat.PlayerSeat);
    Titles().SpecialWeaponTitleCtrl(true, from, bet);
}

void SpecialWeapon::ShowAccumulateFrame(bool shown) {
    showsFrame_ = shown;
    Panel().AccumulateScoreFrameControl(seat.PlayerSeat, shown, type == WeaponType::Drill ? 1 : 0);
}

void SpecialWeapon::Strike(const ColliderAreaCheck& area, WeaponType as) const {
    if (seat.IsMain()) GameInfoManager::SendHitFishsAction(as, area.CheckFishInArea(), bet);
}

void SpecialWeapon::Shake(float duration, float strength, int vibrato) {
    if (Game().edition.crabWeaponsShake) CameraControl::ShakeCamera(duration, strength, vibrato);
}

Routine SpecialWeapon::Settle(double titleTime, double pause, bool paysFromTheGun, bool tellsTheSeat) {
    const auto win = [this] { return Panel().GetAccumulateScore(seat.PlayerSeat); };
    Titles().SpecialWeaponTitleOpenWinText(true, win());
    co_await Seconds(titleTime);
    Panel().UpdateEndAccumulateScore(seat.PlayerSeat);
    seat.CoinEFX(win(), paysFromTheGun ? GunCtrl.Position() : GunCtrl.Muzzle(), true, AwardText::None);
    Titles().SpecialWeaponTitleCtrl(false, from, bet);
    if (showsFrame_) ShowAccumulateFrame(false);
    co_await Seconds(pause);
    if (!seat.IsMain()) co_return;
    tellsTheSeat ? Panel().UpdatePlayerInfo(seat.PlayerSeat, MainUser().ArtCredit() + win())
                 : MainUser().AddArtCredit(win());
}

namespace {

// Gathers lightning over the middle of the sea, and comes down once. Each hammer has an effect of its own: with one
// for the whole table, the first of two seats' hammers to end would put it out while the other still charges.
class Hammer : public SpecialWeapon {
public:
    Hammer(WeaponController& gun, double bet) : SpecialWeapon(gun, WeaponType::Hammer, EFishType::HammerCrab, bet) {}

private:
    static constexpr Vec2 kArea{1000, 640};
    static constexpr double kArrivalTime = 2, kChargeTime = 4, kPause = 0.5, kSwingTime = 5;
    static constexpr Vec2 kGrip{130, -130};
    static constexpr int kBolts = 4;

    Routine Play() override {
        Begin();
        const auto& area = GetNode().Add<ColliderAreaCheck>(kArea);
        co_await Seconds(kArrivalTime);

        Node& effect = AddNode(GetNode(), "HammerVFX");
        KeepSpinning(AddLight(effect, "Rays", "Rays", {760, 760}, Rgb(0x7CFFD0, 0.6f)), 0.15f);
        Node& grip = AddNode(effect, "Grip", kGrip);
        AddImage(grip, "Hammer", "Sea_Hammer", -kGrip);
        auto& animator = grip.Add<Animator>();
        animator.Add(Clip("HammerCharged", kChargeTime).Shake(5, 60).During(0, 0.5).Pop()).Add(Swing());
        MusicMessage::CrabHammer_StandBy();
        co_await Charge(effect);
        co_await Seconds(kPause);

        animator.Play("HammerAttack");
        MusicMessage::CrabHammer_Attack();
        co_await Seconds(kSwingTime);
        MusicMessage::CrabHammer_Wave();
        effect.Destroy();
        Explode(GetNode(), {}, kArea.y, Rgb(0x7CFFD0));
        Shake(0.7f, 0.3f);
        Strike(area, type);
        co_await Seconds(kPause);
        co_await Settle(3, 0.2, Game().edition.crabStrikesPayFromTheGun);
    }

    static Clip Swing() {
        Clip clip("HammerAttack", kSwingTime);
        clip.During(0, 4.6).Turn(0, -50, Ease::InOutSine).Zoom(1, 1.6f).Shake(7, 70);
        clip.During(4.7, kSwingTime).Turn(0, 95, Ease::InCubic).Zoom(1, 0.75f, Ease::InCubic);
        return clip;
    }

    // The lightning plays on while the hammer charges; where the edition says so, it dies away through the pause
    // before the swing.
    Routine Charge(Node& effect) {
        Node& bolts = AddNode(effect, "HammerLightning");
        for (int index = 0; index < kBolts; ++index) {
            LightningBeam& bolt = AddLightningBeam(bolts, "Bolt");
            bolt.from = kField.At({index % 2, index / 2});
            bolt.to = {-20, 50};
            bolt.SetActive(true);
        }
        auto& lightning = bolts.Add<Animator>();
        lightning.Add(Clip("HammerLightning", kChargeTime).Looping()).Add(Clip("HammerLightningEnd", kPause).FadeOut());
        for (const double end = Time::Now() + kChargeTime; Time::Now() < end;) {
            MusicMessage::CrabHammer_Lightning(true);
            co_await NextFrame();
        }
        MusicMessage::CrabHammer_Lightning(false);
        if (!Game().edition.hammerLightningDiesAway) {
            bolts.Destroy();
            co_return;
        }
        lightning.Play("HammerLightningEnd");
        bolts.DestroyAfter(kPause);
    }
};

// The crab itself hops from place to place, and bursts at each. Every bomb goes by the same places, but its warnings
// and bursts are its own, so that a bomb that ends leaves another seat's standing.
class Bomb : public SpecialWeapon {
public:
    static constexpr Vec2 kPlaces[] = {{0, 0}, {-5, 1.8}, {5, -1.8}, {-5, -1.8}, {5, 1.8}, {0, 0.8}};

    Bomb(WeaponController& gun, Fish& crab, int bursts, double bet)
        : SpecialWeapon(gun, WeaponType::Bomb, EFishType::BoomCrab, bet), crab_(crab.GetNode()), bursts_(bursts) {}

    bool CarriesCrab() const override { return IsRunning() && crab_; }

    void Tick(float) override {
        if (crab_) badge_->position = crab_->position;
    }

private:
    static constexpr Vec2 kArea{430, 430};
    static constexpr double kHopTime = 1, kFuseTime = 1.5;
    static constexpr float kSwell = 1.5f;
    // How near its place the crab counts as there, and how near its fullest it starts to shrink back.
    static constexpr float kArrival = 0.1f * kUnit, kNearlyFull = 0.1f;

    Routine Play() override {
        normalSize_ = crab_->scale.x;
        Begin();
        ShowAccumulateFrame(true);
        badge_ = AddImage(GetNode(), "BombTimeBase", "Sea_Badge", crab_->position.XY()).GetNode();
        Text& count = AddText(*badge_, "BombTimeText", "", {}, {44, 44}, look::kValue);
        for (int burst = 0; burst < bursts_; ++burst) {
            count.SetText(std::to_string(burst + 1));
            co_await Burst(ToView(kPlaces[burst]));
        }
        MusicMessage::AwardTitle_Main_Bomb(false);
        crab_ = {};
        badge_->SetActive(false);
        co_await Seconds(0.5);
        co_await Settle(1.5, 1, Game().edition.crabStrikesPayFromTheGun, Game().edition.bombTellsTheSeatItsWin);
    }

    // The crab swells as it hops, shrinks back once nearly at its fullest, and is at its place once near it.
    Routine Burst(Vec2 place) {
        MusicMessage::AwardTitle_Main_Bomb(true);
        const Tween hop = Tweens::Move(*crab_, place, kHopTime);
        const float maxSize = kSwell * normalSize_;
        Tween swell = Tweens::Scale(*crab_, maxSize, kHopTime / 2);
        const auto isOnItsWay = [&] {
            return crab_ && hop.IsActive() && Distance(crab_->position.XY(), place) >= kArrival;
        };
        for (bool shrinks = false; isOnItsWay(); co_await NextFrame()) {
            KeepWarning();
            if (shrinks || maxSize - crab_->scale.x >= kNearlyFull) continue;
            shrinks = true;
            swell.Kill();
            Tweens::Scale(*crab_, normalSize_, kHopTime / 2);
        }

        if (burst_) burst_->Destroy();
        Node& tip = AddLight(GetNode(), "BombAreaTip", "Sea_Target", kArea, Rgb(0xFF6050, 0.7f), place).GetNode();
        tip.Add<Animator>(Clip("Warn", 0.5).Looping().Blink(1, 0.3f));
        const auto& area = tip.Add<ColliderAreaCheck>(kArea);
        MusicMessage::AwardTitle_Main_Bomb(true);
        for (const double end = Time::Now() + kFuseTime; Time::Now() < end; co_await NextFrame()) KeepWarning();
        Strike(area, type);
        tip.Destroy();
        Explode(GetNode(), place, kArea.x);
        if (Game().edition.bombBurstsStay) Smoulder(place);
        Shake(0.4f, 0.15f);
        MusicMessage::CrabBomb_Ex();
    }

    // What a burst leaves where it struck. It goes as the crab arrives at its next place, and with the weapon's node.
    void Smoulder(Vec2 place) {
        burst_ = AddLight(GetNode(), "BombBurst", "Sea_Glow", kArea, Rgb(0xFF7A3C, 0.55f), place).GetNode();
        burst_->alpha = 0;
        Tweens::Fade(*burst_, 1, 0.3);
        KeepPulsing(burst_, 0.08f, 0.6);
    }

    // Where the edition keeps the warning sounding, it starts again as it ends.
    static void KeepWarning() {
        if (Game().edition.bombWarningSoundsOn) MusicMessage::AwardTitle_Main_Bomb(true);
    }

    Ref<Node> crab_, badge_, burst_;
    int bursts_;
    float normalSize_ = 1;
};

// Only holds the title, until its jellyfish's lightning has ended: the jellyfish does the striking. One handed over
// after another weapon of its seat's finds that lightning over already.
class JellyFishWeapon : public SpecialWeapon {
public:
    JellyFishWeapon(WeaponController& gun, const Fish& jellyfish, double bet)
        : SpecialWeapon(gun, WeaponType::JellyFish, EFishType::JellyFish, bet), jellyfishNo_(jellyfish.uuid) {}

private:
    Routine Play() override {
        Titles().SpecialWeaponTitleCtrl(true, from, bet);
        co_await Until([this] {
            const auto* jellyfish = dynamic_cast<const JellyFish*>(Game().fishManager->FindFishNo(jellyfishNo_));
            return jellyfish == nullptr || jellyfish->attackVFXIsEnd;
        });
        Titles().SpecialWeaponTitleCtrl(false, from, bet);
        co_await Seconds(1);
    }

    int jellyfishNo_;
};

}  // namespace

Weapon& AddHammer(Node& node, WeaponController& gun, double bet) {
    return node.Add<Hammer>(gun, bet);
}

Weapon* AddBomb(Node& node, WeaponController& gun, Fish& crab, const std::string& bursts, double bet) {
    const auto count = ParseInt(bursts);
    if (!count) return nullptr;
    return &node.Add<Bomb>(gun, crab, std::clamp<int>(*count, 1, std::size(Bomb::kPlaces)), bet);
}

Weapon& AddJellyFishWeapon(Node& node, WeaponController& gun, const Fish& jellyfish, double bet) {
    return node.Add<JellyFishWeapon>(gun, jellyfish, bet);
}

}  // namespace gh::fish
