/*
 * Runs one coroutine for a component, from wait to wait. World::Start gives it its first Resume;
 * Suspend then records where it stands and what it waits for, and ResumeIfDue goes on from there
 * once IsDue agrees. Stop only cuts the tie to the owner, and World::SweepTasks frees the task
 * afterwards.
 */
#include "engine/Task.h"

#include <algorithm>

namespace gh {
namespace {

// Thirty frames of 1/60 s must count as half a second, whatever the rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Task::Task(Component& owner, Routine routine, std::string_view name, bool isTimer)
    : name(name),
      isTimer(isTimer),
      owner_(&owner),
      ownerType_(typeid(owner).name()),
      routine_(std::move(routine)),
      resumeAt_(routine_.frame_) {
    owner.tasks_.push_back(this);
    if (routine_.frame_) {
        routine_.frame_.promise().task = this;
    } else {
        Stop();
    }
}

Task::~Task() {
    Stop();
}

void Task::Resume() {
    if (Stopped()) return;
    // Emptied before the routine runs, so that what Suspend stores meanwhile is kept.
    std::exchange(resumeAt_, {}).resume();
    if (!routine_.frame_.done()) return;
    Stop();
    Guarded(ownerType_, [this] { routine_.await_resume(); });
}

void Task::ResumeIfDue(Moment moment) {
    if (!Stopped() && resumeAt_ && IsDue(moment)) Resume();
}

bool Task::IsDue(Moment moment) {
    if (owner_->routinesHeld_) return false;
    if (wait_.kind == Wait::Kind::FixedStep) return moment == Moment::FixedStep;
    if (wait_.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
    // Fixed-step and end-of-frame waits were answered above and may end in the frame they began;
    // the rest need a later one.
    if (moment != Moment::Frame || waitingSince_ == Time::FrameCount()) return false;
    if (wait_.kind == Wait::Kind::Time) return Time::Now(wait_.clock) + kTimeTolerance >= dueTime_;
    if (wait_.kind == Wait::Kind::Frame) return true;

    bool holds = false;
    if (!Guarded(ownerType_, [&] { holds = wait_.condition(); })) Stop();
    return holds;
}

void Task::Suspend(std::coroutine_handle<> at, Wait wait) {
    resumeAt_ = at;
    wait_ = std::move(wait);
    dueTime_ = Time::Now(wait_.clock) + wait_.seconds;
    waitingSince_ = Time::FrameCount();
}

void Task::Postpone(const double (&heldSince)[2]) {
    if (Stopped() || !resumeAt_ || wait_.kind != Wait::Kind::Time) return;
    // A 2 s wait begun at 10 and held from 11 to 15 moves its end from 12 to 16; one begun at 13,
    // during the hold, counts from 13.
    const double waitedFrom = std::max(dueTime_ - wait_.seconds, heldSince[static_cast<int>(wait_.clock)]);
    dueTime_ += std::max(0.0, Time::Now(wait_.clock) - waitedFrom);
}

void Task::Stop() {
    if (owner_ != nullptr) std::erase(std::exchange(owner_, nullptr)->tasks_, this);
}

}  // namespace gh
