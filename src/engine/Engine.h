// The frame loop. One Engine exists at a time; when it ends, so do all nodes and all Shared state.
#pragma once

#include <memory>

#include "base/Event.h"
#include "base/Math.h"
#include "engine/Time.h"

namespace gh {

inline constexpr Vec2 kLandscapeSize{1366, 768};
inline constexpr Vec2 kPortraitSize{768, 1366};

class World;

class Engine {
public:
    struct Options {
        std::uint64_t seed = 1;
        // What Time::Date() gives at first; it goes on with the real clock of the frames.
        DateTime startDate{2026, 6, 15, 12};
    };

    Engine() : Engine(Options()) {}
    explicit Engine(const Options& options);
    ~Engine();

    static Engine& Current();
    static bool Exists();

    // Runs one frame, `seconds` after the last, in this order:
    //   a requested scene load; frameStart; OnStart; the fixed steps that are due, each OnFixedStep, physics and the
    //   routines that wait for one; input; OnFrame; routines and timers; clips and animate; OnLateFrame; layout;
    //   routines that wait for the end of the frame; destruction.
    // Drawing is no part of it: whoever wants a picture draws between frames.
    void Step(double seconds = Time::kFrame);
    // As many frames of 1/60 s as fill that time.
    void Run(double seconds);

    Event<> frameStart;  // what other threads have queued is delivered here
    Event<> physics;
    Event<> input;
    Event<> animate;
    Event<> layout;

    // Tells every running component, through OnPause.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Tells every running component, through OnQuit. The owner of the loop then stops stepping.
    void Quit();
    bool HasQuit() const { return quit_; }

private:
    std::unique_ptr<World> world_;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace gh
