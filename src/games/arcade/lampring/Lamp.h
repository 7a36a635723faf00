// A light that runs round a ring of lamps: it speeds up, cruises, slows down and stops exactly on its end lamp, and a
// second later its trail has caught up. Distances are in lamps. Nothing here draws.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"

namespace gh {

enum class LampState { None, SpeedUp, MaxSpeed, SlowDown, End, TrailEnd };
// Tells the presentation which sounds to play.
enum class RunKind { None, Nomal, Special, Sup_Special };

struct LampProperties {
    int amount = 26;  // lamps in the ring
    int round = 7;    // full rounds on the way
    bool clockwise = true;
    bool hasSpeedUp = true;
    bool hasSlowDown = true;
    float maxSpeed = 50;  // lamps a second
    float trailLength = 6;
};

struct LampTrail {
    float distance = 0;
    float position = 0;
};

class Lamp {
public:
    Lamp(int start, int end, const LampProperties& properties = {});

    // With `lock` it cruises, adding rounds, until ContinuRun. A run that has started ignores this.
    void Run(RunKind kind, bool lock);
    void ContinuRun() { slowDownLock_ = false; }
    void End();
    // Called once, when the trail has arrived.
    void AddCallback(std::function<void()> callback) { callbacks_.push_back(std::move(callback)); }
    void Update(float dt);

    float Distance2Position(float distance) const;
    // How dark the trail leaves a lamp: 0 under the light, 1 beyond the trail.
    float ShadeAt(int index) const;

    const LampProperties properties;
    LampState state = LampState::None;
    LampState lastState = LampState::None;
    RunKind mRunKind = RunKind::None;
    int location;
    int lastLocation = -1;
    float position;
    float currDistance = 0;
    float totalDistance = 0;
    LampTrail trail;
    bool SubRunEffectSound = false;

private:
    void Calculate();
    void Advance(float dt);
    float SlowingSpeed() const;
    void MoveTrail(float dt);

    // Counted in the direction of the run.
    int start_;
    int end_;
    int round_;
    bool slowDownLock_ = false;
    std::vector<std::function<void()>> callbacks_;
};

class LampManager {
public:
    using Lamps = std::vector<std::shared_ptr<Lamp>>;

    // The runs that are new, have reached another lamp, or have just finished.
    Event<const Lamps&> OnLampGroupMove;

    // It stands still until it is Run.
    std::shared_ptr<Lamp> CreateLamp(int start, int end, const LampProperties& properties = {});
    void RemoveLamp(const std::shared_ptr<Lamp>& lamp) { std::erase(lamps_, lamp); }
    void ClearAllLamps();
    const Lamps& GetLamps() const { return lamps_; }
    void Update(float dt);

private:
    Lamps lamps_;
    Lamps moves_;
};

}  // namespace gh
