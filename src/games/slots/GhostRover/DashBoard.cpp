/*
 * Builds the two meters and the two exhaust pipes, and runs their animation. A spark sent by
 * ParticleShow lands as its flight time ends and calls AddDash, which starts one routine that
 * lights dashes until the row has caught up with LevelIndex. LevelIndex is the target, the lit
 * dashes are what the player sees, and nextFrame_ places the blinking frame on the slot after
 * them. The pipes are lit by Burn and smoke by PipeCtrl, apart from the meters.
 */
#include "games/slots/GhostRover/DashBoard.h"

#include <cmath>
#include <numbers>

#include "engine/Scenes.h"

#include "games/slots/GhostRover/Sounds.h"
#include "slot/kit/SlotScene.h"

namespace gh::ghost_rover {
namespace {

constexpr int kDashes = 5;
constexpr Vec2 kDashSize{38, 30};
constexpr float kFlightTime = 1;
constexpr float kAddDashTime = 0.3f;
constexpr float kSparkSize = 64;
constexpr Color kBlueFire = Rgb(0x3FA8FF);
constexpr Color kOrangeFire = Rgb(0xFF7A1E);

GhostRover_DashBoard::Pipe AddPipe(Node& stage, Vec2 at) {
    Node& pipe = AddImage(stage, "Pipe", "Pipe", at).GetNode();
    // Half the picture's height up, so that smoke and flame leave the pipe at its top edge.
    const Vec2 mouth{0, pipe.size.y / 2};
    auto& smoke = AddNode(pipe, "Smoke", mouth)
                      .Add<Particles>(ParticleStyle{.sprite = "Smoke",
                                                    .rate = 26,
                                                    .playsWhenShown = false,
                                                    .speed = {90, 190},
                                                    .direction = {70, 110},
                                                    .size = {40, 70},
                                                    .endSize = 2.4f,
                                                    .color = Gray(0.75f)});
    auto& flame = AddNode(pipe, "Flame", mouth)
                      .Add<Particles>(ParticleStyle{.sprite = "Glow",
                                                    .rate = 60,
                                                    .loops = true,
                                                    .playsWhenShown = false,
                                                    .life = {0.35f, 0.6f},
                                                    .speed = {130, 240},
                                                    .direction = {83, 97},
                                                    .size = {56, 84},
                                                    .endSize = 0.2f,
                                                    .additive = true});
    // Pipe takes its flame before its smoke, the reverse of the order they are made in; both have
    // the same type, so a swap would still compile.
    return {pipe, flame, smoke};
}

}  // namespace

Meter& Meter::AddTo(Node& stage, Vec2 at, int wild) {
    const bool sticky = wild == WIld_Orange;
    Node& plate = AddImage(stage, sticky ? "StickyDashBoard" : "BonusDashBoard", "Plate", at, {440, 56}).GetNode();
    Meter& meter = plate.Add<Meter>();
    meter.sticky_ = sticky;
    AddImage(plate, "Flame", sticky ? "OrangeFlame" : "BlueFlame", {-186, 2}, {50, 50});
    Text& text = look::AddLabel(plate, "Caption", Tr(sticky ? "rover.sticky" : "rover.bonus"), {-92, -1}, {130, 40},
                                look::kValue.Sized(28).Colored(kWhite, sticky ? kOrangeFire : kBlueFire));
    meter.text_ = text.GetNode().Add<Animator>();
    meter.text_->Add(Clip("Idle", 1)).Add(Clip("Add", 0.3).Pulse(0.25f)).Add(Clip("Win", 2).Pulse(0.35f, 5));
    meter.dashes_ = LampRow::AddTo(
        plate, "Dashes", {92, 0},
        {.count = kDashes, .off = "DashOff", .on = sticky ? "OrangeDash" : "BlueDash", .size = kDashSize, .pitch = 45});
    // The frame is a child of the dash row, which lets MarkNextDash copy a socket's position
    // without converting it. It is 4 larger each way, so its rim shows around a dash.
    meter.frame_ = AddImage(meter.dashes_, "NextDash", "NextDash", {}, kDashSize + Vec2(4, 4)).GetNode();
    // Blink loops until AddDashStep plays the pop, which hands back to Blink by itself.
    meter.frame_->Add<Animator>(Clip("Blink", 1.2).Looping().Blink(1, 0.2f))
        .Add(Clip(std::string(kAddDashFrame), 0.3).Pop())
        .Then(std::string(kAddDashFrame), "Blink");
    meter.MarkNextDash();
    return meter;
}

void Meter::ParticleShow(Node& from) {
    const Vec3 start = from.WorldPosition();
    const Vec3 end = GetNode().WorldPosition();
    // The spark belongs to the scene and not to the wild or the plate, so it can fly between world
    // positions whatever becomes of the wild.
    Node& spark = AddNode(Scenes::Current(), "DashParticle", start.XY());
    SetSorting(spark, SortingLayer::Default, kFeatureOrder + 1);
    // The flame is drawn upright; laid along the spark's own x axis, it points where the spark is turned.
    Image& flame = AddImage(spark, "Picture", sticky_ ? "OrangeFlame" : "BlueFlame", {}, {kSparkSize, kSparkSize});
    flame.preserveAspect = true;
    flame.GetNode().rotation.z = -90;
    // In degrees. A meter straight above gives 90, which cancels the picture's -90 and leaves the
    // flame upright.
    spark.rotation.z = std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>;
    spark.DestroyAfter(kFlightTime);
    Tweens::Move(spark, end, kFlightTime);
    // The same time as the flight, so the dash lights as the spark disappears.
    After(kFlightTime, [this] { AddDash(); });
}

void Meter::AddDash() {
    // Several sparks may land close together. The first starts the routine, which goes all the way
    // to LevelIndex as it stands at that moment; those that land while it runs only sound.
    if (!adding_.IsRunning()) {
        adding_ = StartRoutine(AddDashStep(LevelIndex));
    }
    music::Play(sticky_ ? meter_res1 : meter_res2);
}

// A level above the last dash goes on sounding and pausing at the last one, with no dash to show.
Routine Meter::AddDashStep(int level) {
    text_->Play("Add");
    // The number of steps is fixed at the start: with 1 dash lit and a level of 3 there are two
    // steps. Inside the loop the row is asked again, since each step lights one more.
    for (int step = CurLevel(); step < level; ++step) {
        if (CurLevel() < kDashes) {
            dashes_->Show(CurLevel() + 1);
        }
        // Read after Show, so the sound's number is that of the dash just lit.
        music::PlayNumber(meter_levelup1, meter_levelup5, CurLevel());
        if (frame_->ActiveSelf()) {
            frame_->Get<Animator>().Play(kAddDashFrame);
        }
        co_await Seconds(kAddDashTime);
        // Moved on only after the pause, so the frame pops around the new dash before it goes to
        // the next slot.
        ++nextFrame_;
        MarkNextDash();
    }
}

void Meter::ResetDash() {
    dashes_->Show(0);
    nextFrame_ = 0;
    MarkNextDash();
}

void Meter::MarkNextDash() {
    // Slots count from 0: after four dashes the frame stands on slot 4, the last, and after five
    // it is hidden. The min keeps the socket's index in range then.
    frame_->SetActive(nextFrame_ < kDashes);
    frame_->position = dashes_->Socket(std::min(nextFrame_, kDashes - 1)).position;
}

GhostRover_DashBoard GhostRover_DashBoard::Build(Node& stage, Vec2 window) {
    // Only the right-hand places are worked out; the mirror flips x for the left. A window of 800
    // by 600 puts the meters at x -204 and 204, y 354, and the pipes at x -436 and 436.
    const Vec2 meter{window.x / 4 + 4, window.y / 2 + 54};
    const Vec2 pipe{window.x / 2 + 36, -50};
    const Vec2 mirror{-1, 1};
    return {.bonus = Meter::AddTo(stage, meter * mirror, Wild_Blue),
            .sticky = Meter::AddTo(stage, meter, WIld_Orange),
            .pipes = {AddPipe(stage, pipe * mirror), AddPipe(stage, pipe)}};
}

std::vector<Ref<Meter>> GhostRover_DashBoard::MetersOf(FreeGameType type) const {
    switch (type) {
        case FreeGameType::Sticky: return {sticky};
        case FreeGameType::Bonus: return {bonus};
        case FreeGameType::BonusSticky: return {bonus, sticky};
        case FreeGameType::None: break;
    }
    return {};
}

void GhostRover_DashBoard::Burn(FreeGameType type, bool opening) {
    const bool both = type == FreeGameType::BonusSticky;
    for (const Pipe& pipe : pipes) {
        // Compared by address, which works because the loop takes a reference; a copy would never
        // be the front one.
        const bool left = &pipe == &pipes.front();
        if (type == FreeGameType::None || (!left && !(both && opening))) {
            pipe.flame->Stop();
            continue;
        }
        const bool blue = type == FreeGameType::Bonus || (both && left);
        pipe.flame->style.color = blue ? kBlueFire : kOrangeFire;
        // Written each time, so that a second colour left by a double free game does not stay in a
        // later one.
        pipe.flame->style.otherColor = both && !opening ? kOrangeFire : pipe.flame->style.color;
        // A flame that already burns only changes colour and is not started over.
        if (!pipe.flame->IsEmitting()) pipe.flame->Play();
    }
}

void GhostRover_DashBoard::PipeCtrl() {
    for (const Pipe& pipe : pipes) {
        Tweens::Shake(*pipe.node, {5, 5}, 1, 20);
        pipe.smoke->Play();
    }
}

}  // namespace gh::ghost_rover
