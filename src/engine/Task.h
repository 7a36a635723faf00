// A started routine or timer, as the engine keeps it.
#pragma once

#include "engine/Component.h"

namespace gh {

class Task : public Object {
public:
    enum class Moment { FixedStep, Frame, EndOfFrame };

    Task(Component& owner, Routine routine, std::string_view name, bool isTimer);
    ~Task() override;

    // Runs it up to its next wait.
    void Resume();
    void ResumeIfDue(Moment moment);
    void Suspend(std::coroutine_handle<> at, Wait wait);
    // Its owner held it from these times, by clock, until now: a wait for time ends that much later.
    void Postpone(const double (&heldSince)[2]);
    // Its frames are freed later, when none of them can be running.
    void Stop();
    bool Stopped() const { return owner_ == nullptr; }

    const std::string name;
    const bool isTimer;

private:
    bool IsDue(Moment moment);

    Component* owner_;
    const char* ownerType_;
    Routine routine_;
    std::coroutine_handle<> resumeAt_;
    Wait wait_;
    double dueTime_ = 0;
    std::int64_t waitingSince_ = 0;  // a frame number
};

}  // namespace gh
