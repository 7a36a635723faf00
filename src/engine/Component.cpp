/*
 * Runs the life cycle of a component and its routines and timers. Refresh compares the flags and
 * the node's visibility with what was last reported, and calls OnCreate, OnEnable or OnDisable to
 * match. Routines and timers are both tasks handed to the World and listed in tasks_, told apart
 * by isTimer, so each kind is stopped without touching the other.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/World.h"

namespace gh {
namespace {

// A lambda's captures live in the lambda and not in the coroutine it starts. This outer coroutine
// owns the lambda until the inner one ends.
Routine KeepAlive(std::function<Routine()> routine) {
    co_await routine();
}

// Parameters are taken by value because the coroutine outlives the call that made it.
Routine Once(double delay, std::function<void()> callback, Clock clock, std::shared_ptr<RoutineHandle> self) {
    co_await (clock == Clock::Game ? Seconds(delay) : RealSeconds(delay));
    self->Stop();  // so that the callback sees it as over, and may set it again
    callback();
}

Routine Repeat(double delay, double interval, std::function<void()> callback, Clock clock, const char* ownerType) {
    // Counts from the last due time, so small delays don't add up: with an interval of 1, due at
    // 10 and run at 10.3, the next is due at 11. Run at 12.5, it is due at once and the missed
    // turns are dropped.
    for (double due = Time::Now(clock) + delay;; due = std::max(due + interval, Time::Now(clock))) {
        const double remaining = due - Time::Now(clock);
        co_await (clock == Clock::Game ? Seconds(remaining) : RealSeconds(remaining));
        Guarded(ownerType, callback);
    }
}

}  // namespace

// Relies on Stop taking the task out of tasks_, or the loop would not end.
Component::~Component() {
    while (!tasks_.empty()) tasks_.back()->Stop();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before it has a node only the flag is kept, for a later Refresh to read.
    if (node_ != nullptr) Refresh();
}

void Component::SetActive(bool active) {
    node_->SetActive(active);
}

void Component::DestroyComponent() {
    World::Current().Doom(*this);
}

void Component::Refresh() {
    if (held_) return;
    // Doesn't ask for enabled_: a disabled component on a shown node is created too.
    if (!created_ && !retired_ && node_->ActiveInHierarchy()) {
        // While held_ is set, a Refresh from within OnCreate returns at once. The flags are read
        // afterwards, so a component that disables itself in OnCreate never gets OnEnable.
        created_ = held_ = true;
        Call(&Component::OnCreate);
        held_ = false;
    }
    const bool shouldRun = created_ && enabled_ && !retired_ && node_->ActiveInHierarchy();
    if (shouldRun == running_) return;
    // Set before the callback, so that an OnEnable that hides its own node gets a proper OnDisable
    // from the nested Refresh.
    running_ = shouldRun;
    if (running_) {
        World::Current().Enlist(*this);
        Call(&Component::OnEnable);
    } else {
        World::Current().Delist(*this);
        Call(&Component::OnDisable);
    }
}

// Exceptions end here, so Refresh goes on to clear held_ even when OnCreate throws.
void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (...) {
        LogCurrentException(typeid(*this).name());
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view name) {
    if (retired_) return {};
    if (!node_->ActiveInHierarchy()) {
        LogWarning("{} can't start a routine while {} is hidden", ReadableTypeName(typeid(*this).name()),
                   node_->Path());
        return {};
    }
    return World::Current().Start(std::make_unique<Task>(*this, std::move(routine), name, false));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> routine, std::string_view name) {
    return StartRoutine(KeepAlive(std::move(routine)), name);
}

void Component::StopRoutine(std::string_view name) {
    StopTasks(false, &name);
}

void Component::StopAllRoutines() {
    StopTasks(false, nullptr);
}

void Component::HoldRoutines(bool hold) {
    // A repeated call changes nothing, so a second hold doesn't overwrite the time of the first.
    if (hold == std::exchange(routinesHeld_, hold)) return;
    if (hold) {
        // Both clocks are noted, as a task may be waiting on either.
        for (const Clock clock : {Clock::Game, Clock::Real}) heldSince_[static_cast<int>(clock)] = Time::Now(clock);
        return;
    }
    for (Task* task : tasks_) task->Postpone(heldSince_);
}

RoutineHandle Component::After(double delay, std::function<void()> callback, Clock clock) {
    return Invoke({}, delay, std::move(callback), clock);
}

RoutineHandle Component::Invoke(std::string_view name, double delay, std::function<void()> callback, Clock clock) {
    // The timer needs its own handle, which exists only once it has been started, so it shares an
    // empty one that is filled in last.
    const auto self = std::make_shared<RoutineHandle>();
    Routine timer = Once(delay, std::move(callback), clock, self);
    return *self = World::Current().Start(std::make_unique<Task>(*this, std::move(timer), name, true));
}

RoutineHandle Component::InvokeRepeating(std::string_view name, double delay, double interval,
                                         std::function<void()> callback, Clock clock) {
    Routine timer = Repeat(delay, interval, std::move(callback), clock, typeid(*this).name());
    return World::Current().Start(std::make_unique<Task>(*this, std::move(timer), name, true));
}

bool Component::IsInvoking(std::string_view name) const {
    return std::ranges::any_of(tasks_, [&](const Task* task) { return task->isTimer && task->name == name; });
}

void Component::CancelInvoke(std::string_view name) {
    StopTasks(true, &name);
}

void Component::CancelAllInvokes() {
    StopTasks(true, nullptr);
}

void Component::StopTasks(bool timers, const std::string_view* name) {
    // Backwards, because stopping a task removes it from the list being walked.
    for (std::size_t i = tasks_.size(); i-- > 0;) {
        if (tasks_[i]->isTimer == timers && (name == nullptr || tasks_[i]->name == *name)) tasks_[i]->Stop();
    }
}

}  // namespace gh
