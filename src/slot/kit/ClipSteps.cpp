#include "slot/kit/ClipSteps.h"

#include "engine/Time.h"

namespace gh {

void ClipSteps::Begin(std::vector<Step> steps) {
    steps_ = std::move(steps);
    taken_ = 0;
}

void ClipSteps::Reach(int step) {
    const int last = std::min<int>(step, std::ssize(steps_));
    while (taken_ < last) {
        // Counted first: a step may end the show, or begin another.
        const Step next = steps_[taken_++];
        next();
    }
}

Routine ClipSteps::Finish(double seconds) {
    const double end = Time::Now() + seconds;
    co_await Until([this, end] { return Done() || Time::Now() >= end; });
    Reach(std::ssize(steps_));
}

}  // namespace gh
