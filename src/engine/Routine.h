// Routines: functions that run across frames.
//
//     Routine Door::Swing() {
//         co_await Seconds(0.5);
//         co_await Creak();  // another routine; it starts at once, and this one goes on when it ends
//         co_await Until([this] { return shut_; });
//     }
//
// `Component::StartRoutine(Swing())` runs it up to its first wait. A routine outlives the call that starts it, so it
// takes its parameters by value.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "base/Object.h"
#include "engine/Time.h"

namespace gh {

class Task;

// What a routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Time, Condition };

    Kind kind = Kind::Frame;
    double seconds = 0;
    Clock clock = Clock::Game;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    void Suspend(Task& task, std::coroutine_handle<> routine);
};

[[nodiscard]] Wait NextFrame();
[[nodiscard]] Wait EndOfFrame();
[[nodiscard]] Wait NextFixedStep();
// At least one frame passes, even for 0.
[[nodiscard]] Wait Seconds(double seconds);
[[nodiscard]] Wait RealSeconds(double seconds);
// Tested at once, and then each frame.
[[nodiscard]] Wait Until(std::function<bool()> condition);
[[nodiscard]] Wait While(std::function<bool()> condition);

// A routine that has not started yet: start it with `StartRoutine`, or `co_await` it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    // One that does nothing: the default of a hook.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !frame_; }
    std::coroutine_handle<> await_suspend(Frame caller);
    // A child's failure is its caller's too.
    void await_resume() const;

private:
    friend class Task;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

// A started routine or timer. It may be dropped, kept past the end, or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool IsRunning() const;
    // From inside itself, the routine runs on to its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    Ref<Task> task_;
};

}  // namespace gh
