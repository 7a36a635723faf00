/*
 * Builds the roulette, medals, lights and back planes of the free game once, mostly hidden, and
 * then shows, animates or fades them on request. AddTo must come first, as it fills the references
 * that the other methods use unchecked. The sector table ties the wheel together: it places the
 * medals on the disc and tells OpenRoulette where a type may stop. MedalsOf gives both the wheel
 * and the medal row their order.
 */
#include "games/slots/PayoutTorrent/Buffs.h"

#include "core/ui/Look.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotLayers.h"

namespace gh::payout_torrent {
namespace {

// The free game's type in each sector, clockwise from the top.
constexpr int kSectors[] = {5, 1, 6, 1, 4, 2, 3, 5, 2, 3, 6, 1, 3, 4, 7, 2};
// Names both the pictures and the nodes. The order must match MedalsOf, because the medals are
// found by index.
constexpr const char* kMedals[] = {"BuffBlast", "BuffX2", "BuffX3"};
constexpr float kWheelSize = 690;
constexpr float kSpinTime = 4;
constexpr float kUnlit = 0.5f;  // the grey of a medal that the free game lacks

std::array<bool, 3> MedalsOf(Buffs buffs) {
    return {buffs.blast, buffs.x2, buffs.x3};
}

// Each sector shows the medals that it gives, from the rim inwards.
void AddSectorMedals(Node& disc) {
    constexpr float kRadii[] = {282, 194, 124};
    constexpr float kSizes[] = {86, 64, 46};
    for (int sector = 0; sector < std::ssize(kSectors); ++sector) {
        // Sixteen sectors make steps of 22.5 degrees, negative to go clockwise: sector 4 turns by
        // -90 and so lies at angle 0, a quarter turn from the top.
        const float turn = -360.f * sector / std::ssize(kSectors);
        const auto given = MedalsOf(Buffs::Of(kSectors[sector]));
        // `place` moves on only for a medal that is given, so a sector with a single medal has it
        // at the rim in the largest size, whichever medal it is.
        for (int medal = 0, place = 0; medal < std::ssize(kMedals); ++medal) {
            if (given[medal]) {
                const Vec2 at = Vec2::FromAngle(90 + turn) * kRadii[place];
                AddImage(disc, "Medal", kMedals[medal], at, {kSizes[place], 0}).GetNode().rotation.z = turn;
                ++place;
            }
        }
    }
}

// Each reel's back plane, normal and free, from a set of three: the outer reels take the third, the middle one the
// first.
void AddBackPlanes(ReelSet& reels, std::vector<Ref<Node>>& freePlanes) {
    // Holds five entries, so the reel set may not have more reels than that.
    constexpr int kPlaneOfReel[] = {3, 2, 1, 2, 3};
    constexpr Vec2 kLaneGap{6, 6};
    Node& lanes = reels.GetNode().Parent()->Child("Lanes");
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        const Node& column = reels.ReelAt(reel).GetNode();
        const int plane = kPlaneOfReel[reel];
        Node& back = AddImage(lanes, fmt::format("BackPlane{}", reel + 1), fmt::format("BackPlane{}", plane),
                              column.position.XY(), column.size - kLaneGap)
                         .GetNode();
        // A child of the normal plane with the same size and no offset, so it covers that plane
        // exactly and ChangeImage need only fade this one.
        Node& free = Hidden(AddImage(back, "Free", fmt::format("FreeBackPlane{}", plane), {}, back.size)).GetNode();
        freePlanes.emplace_back(free);
    }
}

}  // namespace

PayoutTorrent_SmallGgameControl& PayoutTorrent_SmallGgameControl::AddTo(Node& scene, ReelSet& reels) {
    auto& control = AddNode(scene, "Buffs").Add<PayoutTorrent_SmallGgameControl>();
    // The scene must already hold its logo, since OpenBuff and CloseBuff switch it without a
    // check.
    control.logo_ = scene.FindChild("Logo");
    control.buff_ = Hidden(AddNode(control, "BuffRow", {0, 350}));
    for (int medal = 0; medal < std::ssize(kMedals); ++medal) {
        // Centres the row on the middle medal, with x at -190, 0 and 190.
        Node& image =
            AddImage(control.buff_, kMedals[medal], kMedals[medal], {(medal - 1) * 190.f, 0}, {160, 160}).GetNode();
        image.Add<Animator>(Clip("Idle", 0.1)).Add(Clip("Lit", 1.2).Looping().Pulse(0.08f));
        Node& explosion = Hidden(AddImage(image, "Explosion", "BuffExplosion", {}, {260, 260})).GetNode();
        explosion.Add<Animator>(Clip("Burst", 0.6).Zoom(0.4f, 1.3f).FadeOut());
    }
    control.buff_->Add<Animator>(Clip("Show", 0.4).Pop());

    AddBackPlanes(reels, control.freeBackPlanes_);
    // Starts hidden, and no method here shows it: BurstLights and IdleLights only change its clip.
    // The burn, the purchase flare and the x3 sign are likewise left for the holder of the control
    // to show.
    control.lights = Hidden(AddNode(reels, "BlastLights"));
    control.lights->SetAsFirstSibling();
    for (const int cell : kBlastCells) {
        AddImage(control.lights, "Light", "BlastLight", reels.CellPosition(cell), reels.CellSize());
    }
    // The lights glow while they wait; a burst sets them throbbing with its bombs.
    control.lights->Add<Animator>(Clip("Bingo_PTALight", 0.9).Looping().Blink(1, 0.5f))
        .Add(Clip("Bingo_PTABg", 0.4).Looping().Pulse(0.1f))
        .Add(Clip("Bingo_ToPTALight", 0.6).Pop().FadeIn())
        .Then("Bingo_ToPTALight", "Bingo_PTALight");
    // Larger than the reels by 64 each way, so that its edge reaches past them.
    control.burn = Hidden(AddImage(reels, "Burn", "Burn", {}, reels.GetNode().size + Vec2(64, 64))).GetNode();
    control.burn->Add<Animator>(Clip("Flicker", 0.6).Looping().Blink(1, 0.5f));
    // A square as high as the reels, which its clip zooms from 0.3 to 2.2 times that size as it
    // fades.
    control.buyTransition =
        Hidden(AddImage(reels, "BuyTransition", "BuffExplosion", {}, {reels.GetNode().size.y, reels.GetNode().size.y}))
            .GetNode();
    control.buyTransition->Add<Animator>(Clip("Flare", 0.9).Zoom(0.3f, 2.2f).FadeOut());
    control.allWillx3 = Hidden(AddImage(reels, "AllWillX3", "BuffX3", {0, 30}, {280, 280})).GetNode();
    control.allWillx3->Add<Animator>(Clip("Show", 0.4).Pop());

    Node& roulette = Hidden(AddCanvas(scene, "Roulette", SortingLayer::Default, kFeatureOrder));
    // Dims what lies behind without blocking the pointer.
    AddShade(roulette, "RouletteShade", kBlack.WithAlpha(0.85f)).blocksPointer = false;
    AddTurningRays(roulette, {0, 20}, 1200).color = look::kGold.WithAlpha(0.35f);
    look::AddLabel(roulette, "RouletteTitle", Tr("pta.roulette"), {0, 460}, {700, 80}, look::kTitle.Sized(56));
    control.wheel_ = PrizeWheel::AddTo(roulette, "Wheel", "Wheel", std::ssize(kSectors), {0, 20}, kWheelSize);
    // The medals become children of the wheel's first child, taken as its disc, so that they turn
    // with it.
    AddSectorMedals(control.wheel_->GetNode().Child(0));
    control.roulette_ = roulette;
    return control;
}

// The type is settled by the caller, and chance picks only among its sectors: type 5 may stop at
// sector 0 or 7, type 7 only at 14.
void PayoutTorrent_SmallGgameControl::OpenRoulette(int freeType) {
    // CloseRoulette leaves the alpha at 0, so without this a second opening would stay invisible.
    roulette_->alpha = 1;
    roulette_->SetActive(true);
    std::vector<int> sectors;
    for (int sector = 0; sector < std::ssize(kSectors); ++sector) {
        if (kSectors[sector] == freeType) {
            sectors.push_back(sector);
        }
    }
    // Keeps Pick from being given an empty list when no sector has the type.
    if (!sectors.empty()) {
        StartRoutine(wheel_->SpinTo(Random::Source().Pick(sectors), kSpinTime));
    }
}

void PayoutTorrent_SmallGgameControl::CloseRoulette() {
    // Switched off only once the fade is done, or the fade would not be seen. The callback uses
    // this control, which must still exist by then.
    Tweens::Fade(*roulette_, 0, 0.5).OnComplete([this] { roulette_->SetActive(false); });
}

// Each buff of the free game comes to life with an explosion.
void PayoutTorrent_SmallGgameControl::OpenBuff(Buffs buffs) {
    for (int medal = 0; medal < std::ssize(kMedals); ++medal) {
        Node& image = buff_->Child(medal);
        const bool lit = MedalsOf(buffs)[medal];
        // Set for lit and unlit medals alike, so nothing remains of the colours of an earlier free
        // game.
        image.color = lit ? kWhite : Gray(kUnlit);
        image.Get<Animator>().Play(lit ? "Lit" : "Idle");
        Node& explosion = image.Child("Explosion");
        // Also hides the explosion of an unlit medal, and has a lit one active before its burst is
        // played.
        explosion.SetActive(lit);
        if (lit) {
            explosion.Get<Animator>().Play("Burst");
        }
    }
    buff_->SetActive(true);
    logo_->SetActive(false);
}

void PayoutTorrent_SmallGgameControl::CloseBuff() {
    // Stops the pulses and hides the explosions, but leaves the colours, which OpenBuff sets anew.
    for (int medal = 0; medal < std::ssize(kMedals); ++medal) {
        buff_->Child(medal).Get<Animator>().Play("Idle");
        buff_->Child(medal).Child("Explosion").SetActive(false);
    }
    buff_->SetActive(false);
    logo_->SetActive(true);
}

void PayoutTorrent_SmallGgameControl::BurstLights() {
    lights->Get<Animator>().Play("Bingo_PTABg");
}

void PayoutTorrent_SmallGgameControl::IdleLights() {
    Animator& animator = lights->Get<Animator>();
    // Acts only on the throbbing clip, so a call while the lights already glow, or are still on
    // their opening clip, changes nothing.
    if (animator.IsIn("Bingo_PTABg")) {
        animator.Play("Bingo_PTALight");
    }
}

// Fades the free planes over the normal ones, which stay as they are: 0.25 shows the free set at a
// quarter of its strength. At 0 the free planes are switched off altogether.
void PayoutTorrent_SmallGgameControl::ChangeImage(float freeShare) {
    for (const Ref<Node>& plane : freeBackPlanes_) {
        plane->alpha = freeShare;
        plane->SetActive(freeShare > 0);
    }
}

}  // namespace gh::payout_torrent
