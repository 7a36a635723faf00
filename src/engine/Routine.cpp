/*
 * Makes the waits that routines suspend on, and passes control between a routine and the one
 * awaiting it. A wait hands itself and the suspended routine to a task, which a nested routine
 * takes over from its caller. When the nested one ends, control goes straight back to that caller.
 */
#include "engine/Routine.h"

#include "engine/Task.h"

namespace gh {

void Wait::Suspend(Task& task, std::coroutine_handle<> routine) {
    task.Suspend(routine, std::move(*this));
}

Wait NextFrame() {
    return {Wait::Kind::Frame};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

Wait Seconds(double seconds) {
    return {Wait::Kind::Time, seconds, Clock::Game};
}

Wait RealSeconds(double seconds) {
    return {Wait::Kind::Time, seconds, Clock::Real};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // With no caller, control returns to whoever resumed the routine.
    return promise.caller ? promise.caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Both are set before the child runs: its waits need the task, its end the caller.
    frame_.promise().task = caller.promise().task;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    // The final suspend keeps the finished frame, and the failure in it, alive until here.
    if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

RoutineHandle::RoutineHandle(Task& task) : task_(task) {}

bool RoutineHandle::IsRunning() const {
    return task_ && !task_->Stopped();
}

void RoutineHandle::Stop() {
    if (task_) task_->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace gh
