// A light that steps round a small ring of lamps, one lamp a step, and lands on a lamp it is given. It speeds up,
// runs at full speed for a while, waits for the lamp a set number before its end, slows down from there, and once it
// has settled stops as it reaches the end. Nothing here draws: a board lights the lamp that Lit() names.
#pragma once

namespace gh {

// In seconds.
struct ChaseRhythm {
    float slowest = 0.8f;  // a step, at the start and at the end
    float fastest = 0.1f;
    float change = 0.1f;  // the step changes by this,
    float every = 0.1f;   // this often, while it speeds up or slows down
    float run = 1;        // at full speed before it looks out for the slow-down
    int slowBefore = 6;   // lamps before the end where it slows down
    float settle = 0.5f;  // after the slow-down, before it may stop
};

class LampChase {
public:
    explicit LampChase(int lamps, ChaseRhythm rhythm = {}) : lamps_(lamps), rhythm_(rhythm) {}

    // Sets off from the lamp that is lit towards `end`.
    void Start(int end);
    // Returns true when the light has moved on to another lamp.
    bool Update(float dt);

    int Lit() const { return lit_; }
    bool IsRunning() const { return phase_ != Phase::Resting; }
    // The light stands on its end, after a run.
    bool HasLanded() const { return landed_; }
    float StepTime() const { return step_; }

private:
    enum class Phase { Resting, SpeedUp, Run, Watch, SlowDown, Settle, Land };

    void Advance(float dt);

    int lamps_;
    ChaseRhythm rhythm_;
    Phase phase_ = Phase::Resting;
    int lit_ = 0;
    int end_ = 0;
    int slowAt_ = 0;
    float step_ = 0;
    float sinceStep_ = 0;
    float inPhase_ = 0;
    float sinceChange_ = 0;
    bool landed_ = false;
};

}  // namespace gh
