// A light that runs round a ring of lamps: it speeds up, cruises, slows down and stops exactly on its end lamp, and a
// second later its trail has caught up. Distances are in lamps. Nothing here draws.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"

namespace gh {

enum class LampState { None, SpeedUp, MaxSpeed, SlowDown, End, TrailEnd };
// Tells the presentation which sounds to play. A shoot goes the direct way to its lamp, with no rounds added.
enum class RunKind { None, Nomal, Special, Sup_Special, Shoot };

struct LampProperties {
    int amount = 26;  // lamps in the ring
    int round = 7;    // full rounds on the way
    bool clockwise = true;
    bool hasSpeedUp = true;
    bool hasSlowDown = true;
    float maxSpeed = 50;  // lamps a second
    float trailLength = 6;
    // The lamps it takes to reach the top speed, as a share of that speed.
    float speedUpStretch = 0.5f;
    // The kind the way is worked out for; Run may give another.
    RunKind runKind = RunKind::None;
    // The trail grows out of the start, and shrinks into the stop.
    bool trailExtends = true;
    bool trailShortens = true;
    // The trail's lamps are as bright as the head, in place of fading behind it.
    bool solidTrail = false;
};

struct LampTrail {
    float distance = 0;
    float position = 0;
};

// How a ring of lamps that are either lit or dark shows a run: the head and the trail's lamps behind it.
struct TrailRule {
    // From this many rounds on, the trail is two lamps shorter; 0 never. The rounds are those gone to the nearest,
    // or with `wholeRounds` only those completed.
    int shortenFromRound = 0;
    bool wholeRounds = false;
    // Once the trail's end is this near, a shoot's trail shrinks with what is left, any other run's to one lamp.
    float nearTheStop = 8;
    bool shootShrinks = true;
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
    // How dark the trail leaves a lamp: 0 under the light, 1 beyond the trail. Near the stop the trail shrinks into
    // the end lamp, a shoot's to what is left of its way.
    float ShadeAt(int index) const;
    // Whether the head or the trail lights a lamp of a ring whose lamps are lit or dark.
    bool Lights(int index, const TrailRule& rule) const;

    // The rounds gone, to the nearest.
    int CurrentRound() const;
    // The rounds completed.
    int WholeRounds() const;
    // One more than the rounds in the way, once it is worked out.
    int Rounds() const { return round_; }
    // The lamp it stops on, in the ring's numbering.
    int EndLamp() const { return properties.clockwise ? end_ : properties.amount - 1 - end_; }

    const LampProperties properties;
    LampState state = LampState::None;
    LampState lastState = LampState::None;
    RunKind mRunKind;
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
