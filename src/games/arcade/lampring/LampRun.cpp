/*
 * Each start makes a lamp in mLampManager from ring_ or a changed copy of it; OnFrame moves the
 * lamps on, and the subscription made in OnCreate removes those whose trail has ended. temp_ keeps
 * the light that ReturnStatus and ContinuRun speak for, and StartComet leaves it alone. A comet
 * shares its Lamp and reads the position each frame, which CometFactory turns into a place along a
 * straight or round a corner.
 */
#include "games/arcade/lampring/LampRun.h"

#include <array>

#include "base/Log.h"
#include "engine/Build.h"
#include "engine/Time.h"
#include "engine/motion/Particles.h"

namespace gh {
namespace {

constexpr float kCometSize = 110;
constexpr float kCornerLength = 1.5f;  // in lamps
// Seconds of path a comet's trail may keep: more than its longest trail takes at the slowest creep, so that only the
// trail's length cuts it.
constexpr float kTrailHistory = 30;

// The bend covers the last kCornerLength lamps before `end`. Its ellipse is centred at yLamp's
// height, half a pitch from xLamp towards xSide.
struct Corner {
    float end;  // the ring position at which the light leaves it
    int xLamp, xSide, yLamp;
    int quarter;
};

// Clockwise from the top right, for `across` lamps along the top and the foot and `down` on each side.
std::array<Corner, 4> CornersOf(int across, int down) {
    // With 9 across and 4 down, lamps 8 and 9 stand on either side of the top right corner, and
    // the bend runs from 7.5 to 9. The top left one ends at 26.5, not 0.5, so that positions 25.5
    // and 0.25 both have a positive way left to it: 1 and 0.25.
    const int amount = 2 * (across + down);
    const float half = 0.5f;
    return {{{static_cast<float>(across), across - 1, -1, across, 0},
             {amount + half, 0, 1, amount - 1, 1},
             {static_cast<float>(2 * across + down), 2 * across + down - 1, 1, 2 * across + down, 2},
             {across + down + half, across + down, -1, across + down - 1, 3}}};
}

class CometBehaviour : public Component {
public:
    CometBehaviour(std::shared_ptr<const Lamp> lamp, CometFactory& factory)
        : lamp_(std::move(lamp)), factory_(factory) {}

    void OnFrame() override {
        if (lamp_->state == LampState::TrailEnd) return;
        // The trail grows out of the start and shrinks into the stop, measured in lamps whatever the speed.
        const float length = lamp_->properties.trailLength;
        const float run = lamp_->currDistance;
        // With a trailLength of 4 and a run of 30 lamps, the trail is 2 lamps long after 1, 8
        // between 4 and 26, and 4 after 28.
        const float lamps = 2 * (run <= length ? run : std::min(length, lamp_->totalDistance - run));
        GetNode().Get<Trail>().maxLength = lamps * factory_->LampSpacing();
        GetNode().position = factory_->PlaceOf(*lamp_);
    }

private:
    // Shared, so that the state can still be read once the manager has dropped the lamp.
    std::shared_ptr<const Lamp> lamp_;
    Ref<CometFactory> factory_;
};

}  // namespace

Node* CometFactory::Create(std::shared_ptr<const Lamp> lamp, int type) {
    if (type < 0 || type >= std::ssize(comets_)) {
        LogError("No comet with type {}.", type);
        return nullptr;
    }
    // The location is read here, before the lamp is moved into the behaviour below.
    Node& comet = AddNode(*this, "Comet", lamps_.at(lamp->location));
    comet.Add<Trail>(kCometSize / 3, kTrailHistory, comets_[type]);
    AddImage(comet, "Head", "Glow", {}, {kCometSize, kCometSize}).GetNode().color = comets_[type];
    comet.Add<CometBehaviour>(std::move(lamp), *this);
    return &comet;
}

float CometFactory::LampSpacing() const {
    return (GetNode().ToWorld(lamps_.at(1)) - GetNode().ToWorld(lamps_.at(0))).Length();
}

Vec2 CometFactory::PlaceOf(const Lamp& lamp) const {
    const int amount = lamp.properties.amount;
    const int down = std::ssize(lamps_) / 2 - across_;
    const float half = (lamps_[1].x - lamps_[0].x) / 2;
    const Vec2 radii{half + std::abs(lamps_[across_].x - lamps_[across_ - 1].x),
                     std::abs(lamps_[across_].y - lamps_[across_ - 1].y)};
    for (const Corner& corner : CornersOf(across_, down)) {
        // At 8.25 with 9 across, 0.75 is left, half the bend, so the angle is 45 degrees. At both
        // ends the ellipse meets the straight way, so the comet doesn't jump.
        const float left = std::fmod(corner.end - lamp.position, static_cast<float>(amount));
        if (left <= 0 || left >= kCornerLength) continue;
        const Vec2 centre{lamps_[corner.xLamp].x + corner.xSide * half, lamps_[corner.yLamp].y};
        return centre + Vec2::FromAngle((left / kCornerLength + corner.quarter) * 90) * radii;
    }
    const int next = Wrap(lamp.location + (lamp.properties.clockwise ? 1 : -1), amount);
    // Going anticlockwise from lamp 5, a position of 4.75 gives -0.25. Only its size is used, as
    // `next` already holds the direction.
    const float past = std::remainder(lamp.position - lamp.location, static_cast<float>(amount));
    return Lerp(lamps_.at(lamp.location), lamps_.at(next), std::abs(past));
}

void LampRun::OnCreate() {
    mLampManager.OnLampGroupMove.Subscribe(*this, [this](const LampManager::Lamps& moved) {
        for (const auto& lamp : moved) {
            if (lamp->state == LampState::TrailEnd) mLampManager.RemoveLamp(lamp);
        }
    });
}

void LampRun::OnFrame() {
    mLampManager.Update(Time::Delta());
}

void LampRun::ContinuRun() const {
    if (temp_) temp_->ContinuRun();
}

void LampRun::Run(int start, int end, RunKind kind, bool lock) {
    temp_ = mLampManager.CreateLamp(start, end, ring_);
    temp_->Run(kind, lock);
    // Raised after temp_ is set, so a listener that asks ReturnStatus hears of the new run.
    LampStop.Raise();
}

void LampRun::SubRun(int start, int end, RunKind kind, bool lock) {
    LampProperties properties = ring_;
    properties.round = 0;
    temp_ = mLampManager.CreateLamp(start, end, properties);
    temp_->Run(kind, lock);
    LampStop.Raise();
}

void LampRun::ShootRun(int start, int end, bool clockwise, float speed) {
    LampProperties properties = ring_;
    properties.round = 0;
    properties.clockwise = clockwise;
    properties.hasSpeedUp = properties.hasSlowDown = false;
    properties.maxSpeed = speed;
    properties.runKind = RunKind::Shoot;
    temp_ = mLampManager.CreateLamp(start, end, properties);
    temp_->Run(RunKind::Shoot, false);
    LampStop.Raise();
}

// Leaves temp_ alone, so that the caller chooses which light the status follows.
std::shared_ptr<Lamp> LampRun::Start(int start, int end, bool clockwise) {
    LampProperties properties = ring_;
    properties.clockwise = clockwise;
    auto lamp = mLampManager.CreateLamp(start, end, properties);
    lamp->Run(RunKind::Nomal, false);
    return lamp;
}

void LampRun::RunToStop(int start, int end, bool clockwise) {
    temp_ = Start(start, end, clockwise);
    temp_->AddCallback([this] { LampStop.Raise(); });
}

void LampRun::StartComet(int start, int end, bool clockwise, int comet) {
    auto lamp = Start(start, end, clockwise);
    // Without a factory the light still runs, only with no comet on it.
    if (comets) comets->Create(std::move(lamp), comet);
}

void LampRun::RunStagger(int end, int comet) {
    RunToStop(end, end, true);
    StartComet(end, end, false, comet);
}

void LampRun::RunStagger2(int end, int comet) {
    temp_ = Start(end, end, true);
    StartComet(end, end, false, comet);
}

void LampRun::RunFollow(int start, int end, int comet, bool clockwise) {
    RunToStop(start, end, clockwise);
    // On a ring of 26, a start of 20 puts the second light at lamp 7; both stop at `end`.
    StartComet(Wrap(start + ring_.amount / 2, ring_.amount), end, clockwise, comet);
}

}  // namespace gh
