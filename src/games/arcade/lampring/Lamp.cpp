/*
 * Moves a light along a distance that grows from 0 to totalDistance, and works out from it the
 * place on the ring, the trail and the lamps that are lit. The way is fixed on construction; Run
 * starts it, and each Update advances the distance, then the head, then the trail, which copies
 * the head until the stop. Start and end are kept in the direction of the run, so an anticlockwise
 * ring is only mirrored on the way in and out. LampManager updates the runs and reports the new,
 * moved and finished ones together.
 */
#include "games/arcade/lampring/Lamp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Math.h"

namespace gh {
namespace {

// In seconds at the top speed.
constexpr float kShortestRun = 1.5f;
// The lamps that a lit trail loses after its rounds.
constexpr float kShortenedBy = 2;
// A lamp is lit a little beyond the trail's length, so that one on its end is not lost to rounding.
constexpr float kLitMargin = 0.1f;

constexpr float kStartSpeed = 5;
// Over the last lamps the light creeps.
constexpr float kCreepLamps = 3;
constexpr float kCreepSpeed = 2.4f;
constexpr float kStopSpeed = 1;

int InRunOrder(int lamp, const LampProperties& properties) {
    return properties.clockwise ? lamp : properties.amount - 1 - lamp;
}

}  // namespace

Lamp::Lamp(int start, int end, const LampProperties& properties)
    : properties(properties),
      mRunKind(properties.runKind),
      location(start),
      position(static_cast<float>(start)),
      trail{.position = position},
      start_(InRunOrder(start, properties)),
      end_(InRunOrder(end, properties)),
      round_(properties.round) {
    Calculate();
}

// Leaves round_ one beyond the rounds that it has counted.
void Lamp::Calculate() {
    const int way = Wrap(end_ - start_, properties.amount);
    if (mRunKind == RunKind::Shoot) {
        totalDistance = static_cast<float>(way);
        return;
    }
    // Rounds are added until the way lasts 1.5 seconds at top speed. With 26 lamps, a speed of 50,
    // 0 rounds asked and 11 lamps to go, it tries 11, 37 and 63, and settles on 89, the first that
    // reaches 75; round_ is then 4.
    do {
        totalDistance = static_cast<float>(way + properties.amount * round_++);
    } while (totalDistance < kShortestRun * properties.maxSpeed);
}

void Lamp::Run(RunKind kind, bool lock) {
    SubRunEffectSound = false;
    if (state != LampState::None) return;
    state = LampState::SpeedUp;
    mRunKind = kind;
    slowDownLock_ = lock;
}

void Lamp::End() {
    state = LampState::End;
    currDistance = totalDistance;
}

void Lamp::Update(float dt) {
    lastState = state;
    if (state == LampState::None || state == LampState::TrailEnd) return;
    if (properties.maxSpeed <= 0) {
        state = LampState::End;
        lastLocation = location;
        location = properties.clockwise ? start_ : properties.amount - 1 - start_;
        position = static_cast<float>(location);
        return;
    }
    Advance(dt);
    position = Distance2Position(currDistance);
    lastLocation = location;
    // The light counts as on the last lamp it reached, so the rounding follows the direction.
    // Anticlockwise, a position of 25.4 on 26 lamps rounds up to 26, and the remainder makes that
    // lamp 0.
    location = static_cast<int>(properties.clockwise ? std::floor(position) : std::ceil(position)) % properties.amount;
    MoveTrail(dt);
}

void Lamp::Advance(float dt) {
    const float top = properties.maxSpeed;
    if (state == LampState::SpeedUp) {
        const float stretch = properties.hasSpeedUp ? properties.speedUpStretch * top : 0;
        // The speed depends on the distance covered, so it must not start at 0, or the light would
        // never leave. At a top speed of 50 and a stretch of 0.5 it climbs from 5 to 50 over 25
        // lamps.
        if (stretch > 0) currDistance += Lerp(kStartSpeed, top, currDistance / stretch) * dt;
        if (currDistance >= stretch) state = LampState::MaxSpeed;
    } else if (state == LampState::MaxSpeed) {
        currDistance += top * dt;
        if (currDistance < totalDistance - (properties.hasSlowDown ? top : 0)) return;
        if (slowDownLock_) {
            // round_ is already one beyond the rounds counted, so this adds two rounds at a time:
            // on 26 lamps, a way of 193 becomes 245. Whole rounds leave the end lamp unchanged.
            ++round_;
            Calculate();
        } else {
            state = LampState::SlowDown;
        }
    } else if (state == LampState::SlowDown) {
        currDistance += SlowingSpeed() * dt;
        // The speed does not fall below kStopSpeed before the end, so the stop is reached; End
        // then takes back any overshoot.
        if (currDistance >= totalDistance || !properties.hasSlowDown) End();
    }
}

float Lamp::SlowingSpeed() const {
    const float left = totalDistance - currDistance;
    if (left <= kCreepLamps) return Lerp(kStopSpeed, kCreepSpeed, left / kCreepLamps);
    // Both pieces meet at 2.4 with 3 lamps left. Braking starts as many lamps ahead as the top
    // speed, where this gives the full speed, so there is no jump from cruising.
    return Lerp(kCreepSpeed, properties.maxSpeed, (left - kCreepLamps) / (properties.maxSpeed - kCreepLamps));
}

void Lamp::MoveTrail(float dt) {
    if (state != LampState::End) {
        trail = {currDistance, position};
        return;
    }
    // The trail is set back onto the stop in the very update that takes it one lamp past it.
    if (trail.distance < totalDistance + 1) trail.distance = std::max(trail.distance, totalDistance) + dt;
    const bool arrived = trail.distance >= totalDistance + 1;
    if (arrived) trail.distance = totalDistance;
    trail.position = Distance2Position(trail.distance);
    if (!arrived) return;
    state = LampState::TrailEnd;
    // The list is emptied before the calls, so each callback runs once and may add another without
    // disturbing the loop.
    for (const auto& callback : std::exchange(callbacks_, {})) callback();
}

float Lamp::Distance2Position(float distance) const {
    const auto amount = static_cast<float>(properties.amount);
    const float along = std::fmod(start_ + distance, amount);
    if (properties.clockwise) return along;
    const float mirrored = amount - 1 - along;
    // On 26 lamps, 25.4 along mirrors to -0.4, which is 25.6 on the ring.
    return mirrored < 0 ? mirrored + amount : mirrored;
}

float Lamp::ShadeAt(int index) const {
    if (index == location) return 0;
    float length = properties.trailLength;
    if (properties.trailExtends) length = std::min(length, trail.distance);
    // For a trail of 6 with 4 lamps ahead, a shoot's length becomes 4 and any other run's 5.
    if (const float ahead = totalDistance + 1 - trail.distance; properties.trailShortens && ahead < length - 1) {
        length = mRunKind == RunKind::Shoot ? ahead : ahead + 1;
    }
    // Also keeps a length of 0 out of the divisions below, as before the start, when a growing
    // trail has no distance yet.
    if (length <= 0) return 1;

    float behind = properties.clockwise ? trail.position - index : index - trail.position;
    // With 26 lamps and the trail at 1.5, lamp 25 is 2.5 behind and not 23.5 ahead; a fading trail
    // of 6 shades it 0.25.
    if (behind < 0) behind += properties.amount;
    if (properties.solidTrail)
        return behind > length + kLitMargin ? 1 : std::clamp((behind - length) / length, 0.f, 1.f);
    return behind < 1 ? 1 : std::min(1.f, (behind - 1) / length);
}

// The trail's lamps are those up to its length behind its end, the head's included; a ring without a trail lights
// the head alone.
bool Lamp::Lights(int index, const TrailRule& rule) const {
    float length = properties.trailLength;
    const int rounds = rule.wholeRounds ? WholeRounds() : CurrentRound();
    if (rule.shortenFromRound > 0 && rounds >= rule.shortenFromRound) length -= kShortenedBy;
    if (length <= 0) return index == location;
    if (properties.trailExtends) length = std::min(length, trail.distance);
    const float left = totalDistance + 1 - trail.distance;
    if (properties.trailShortens && left < rule.nearTheStop) {
        length = rule.shootShrinks && mRunKind == RunKind::Shoot ? left : 1;
    }
    float behind = properties.clockwise ? trail.position - index : index - trail.position;
    while (behind < 0) behind += properties.amount;
    return behind <= length + kLitMargin;
}

// On 26 lamps this turns to 1 just past lamp 13 of the way, WholeRounds only at 26.
int Lamp::CurrentRound() const {
    return static_cast<int>(std::nearbyint(currDistance / properties.amount));
}

int Lamp::WholeRounds() const {
    return static_cast<int>(std::floor(currDistance / properties.amount));
}

std::shared_ptr<Lamp> LampManager::CreateLamp(int start, int end, const LampProperties& properties) {
    lamps_.push_back(std::make_shared<Lamp>(start, end, properties));
    // Listed as moved at once, so that the next Update reports the run although it stands still.
    moves_.push_back(lamps_.back());
    return lamps_.back();
}

void LampManager::ClearAllLamps() {
    lamps_.clear();
    moves_.clear();
}

void LampManager::Update(float dt) {
    // A copy, as a callback may start the next run.
    for (const auto& lamp : Lamps(lamps_)) {
        lamp->Update(dt);
        // lastState is set at the start of each update, so this holds in one update only, even if
        // the light did not move.
        const bool finished = lamp->state == LampState::TrailEnd && lamp->lastState != LampState::TrailEnd;
        if (lamp->location != lamp->lastLocation || finished) moves_.push_back(lamp);
    }
    if (!moves_.empty()) OnLampGroupMove.Raise(std::exchange(moves_, {}));
}

}  // namespace gh
