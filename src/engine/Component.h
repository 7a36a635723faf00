// A piece of behaviour on a node. Override the On... callbacks that you need; nobody has to call the base's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/Routine.h"

namespace gh {

class Node;
class Visual;

class Component : public Object {
public:
    ~Component() override;

    // Once, when its node is first shown: after the scene or template that holds it is built and wired, or else
    // inside `Node::Add`. A constructor has no node yet.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first fixed step or frame.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    // After routines, timers, clips and tweens.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only if it was created. Everything that is destroyed with it still exists.
    virtual void OnDestroy() {}
    // The window was minimised or restored. Frames go on meanwhile.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // Spares the walk that draws the tree a dynamic_cast for each component.
    virtual Visual* AsVisual() { return nullptr; }

    Node& GetNode() const { return *node_; }
    bool Enabled() const { return enabled_; }
    // A disabled component gets no steps and frames; its routines and timers go on.
    void SetEnabled(bool enabled);
    // Enabled, created, and its node shown.
    bool IsRunning() const { return running_; }
    // Of its node.
    void SetActive(bool active);
    // Removes this component alone, at the end of the frame. `GetNode().Destroy()` removes the node.
    void DestroyComponent();

    // Runs it up to its first wait. It ends when the node is hidden or the component destroyed, and doesn't start on
    // a hidden node.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    // For a lambda that is a routine: its captures live as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    // Held, its routines and timers wait where they are; let go, they go on, each wait for time lengthened by the hold.
    void HoldRoutines(bool hold);
    bool RoutinesHeld() const { return routinesHeld_; }

    // Timers go on while the node is hidden, and end with the component.
    RoutineHandle After(double delay, std::function<void()> callback, Clock clock = Clock::Game);
    RoutineHandle Invoke(std::string_view name, double delay, std::function<void()> callback,
                         Clock clock = Clock::Game);
    RoutineHandle InvokeRepeating(std::string_view name, double delay, double interval, std::function<void()> callback,
                                  Clock clock = Clock::Game);
    bool IsInvoking(std::string_view name) const;
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();

protected:
    // For the engine's own players: runs after routines and timers, before OnLateFrame.
    virtual void OnAnimate() {}
    void WantAnimate() { wants_ |= 1 << kAnimate; }

private:
    friend class Node;
    friend class World;
    friend class Task;

    enum Phase { kFixedStep, kFrame, kAnimate, kLateFrame, kPhaseCount };

    // Brings OnCreate, OnEnable and OnDisable up to date with the flags and the node.
    void Refresh();
    void Call(void (Component::*callback)());
    void StopTasks(bool timers, const std::string_view* name);

    Node* node_ = nullptr;
    std::vector<Task*> tasks_;
    int slots_[kPhaseCount] = {-1, -1, -1, -1};  // its place in each phase's list
    unsigned wants_ = 0;                         // a bit per phase
    bool enabled_ = true;
    bool held_ = false;  // its scene or template is still being built
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool retired_ = false;
    bool routinesHeld_ = false;
    double heldSince_[2] = {};  // by clock
};

}  // namespace gh
