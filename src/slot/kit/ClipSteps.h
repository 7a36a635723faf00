// The steps of a show that a clip's events take, in order and each once:
//
//     opening.Begin({[this] { ShowFreeArt(); }, [this] { SwitchMusic(); }});
//     animator.Play("Open");              // its clip calls opening.Reach(1) and opening.Reach(2)
//     co_await opening.Finish(kOpenTime);
//
// The routine that plays the clip awaits the last step. A clip that is cut short, or never plays, leaves its steps to
// be taken when its time is up, so that a round never hangs on a clip.
#pragma once

#include <functional>
#include <vector>

#include "engine/Routine.h"

namespace gh {

class ClipSteps {
public:
    using Step = std::function<void()>;

    // Steps 1 to n; a show still under way is given up, with none of its steps taken.
    void Begin(std::vector<Step> steps);
    // The clip's event: takes this step and any earlier one still due. Outside a show, or for a step taken already,
    // it does nothing.
    void Reach(int step);
    bool Done() const { return taken_ >= std::ssize(steps_); }
    // Ends once every step is taken: by the clip, or here, `seconds` after the call.
    Routine Finish(double seconds);

private:
    std::vector<Step> steps_;
    int taken_ = 0;
};

}  // namespace gh
