/*
 * Runs delayed actions by giving each request its own component, on a child of one holder node in
 * the current scene. The component checks its clock every frame, runs what is due and destroys its
 * node once its list is empty. Stop, pause and continue find the requests by searching under the
 * holder, so no second list has to be kept in step.
 */
#include "games/arcade/CountDownEvent.h"

#include <algorithm>

#include "engine/Scenes.h"
#include "engine/Time.h"

namespace gh {

void CountDownObj::DestroyCountDown() {
    set_.clear();
    GetNode().Destroy();
}

void CountDownObj::OnFrame() {
    if (!counting_) return;
    const auto isDue = [this](const CountDownSet& entry) { return time_ >= entry.waitTime; };
    // An action is taken off the list before it runs, as it may throw or stop the count-down.
    for (auto due = std::ranges::find_if(set_, isDue); due != set_.end(); due = std::ranges::find_if(set_, isDue)) {
        const std::function<void()> action = std::move(due->callback);
        // The erase makes the iterator invalid, and the action may change the list too, so the
        // loop searches again from the front.
        set_.erase(due);
        action();
    }
    if (set_.empty()) DestroyCountDown();
    // Time moves on after the check, so a wait of 0 runs on the first counted frame.
    time_ += Time::Delta();
}

CountDownObj& CountDownEvent::SetCountDown(float fWaitTime, std::function<void()> action) {
    return SetCountDown({{fWaitTime, std::move(action)}});
}

CountDownObj& CountDownEvent::SetCountDown(std::vector<CountDownSet> sets) {
    // A holder that is gone or going is replaced by a new one in the current scene.
    if (!holder_ || holder_->IsBeingDestroyed()) holder_ = Scenes::Current().AddChild("CountDownEvent");
    return holder_->AddChild("CountDownObj").Add<CountDownObj>(std::move(sets));
}

std::vector<CountDownObj*> CountDownEvent::AllCountDownObj() const {
    return holder_ ? holder_->FindAllInChildren<CountDownObj>() : std::vector<CountDownObj*>();
}

void CountDownEvent::StopAllCountDown() {
    for (CountDownObj* countDown : AllCountDownObj()) countDown->DestroyCountDown();
}

void CountDownEvent::PauseAllCountDown() {
    for (CountDownObj* countDown : AllCountDownObj()) countDown->PauseCountDown();
}

void CountDownEvent::ContinueAllCountDown() {
    for (CountDownObj* countDown : AllCountDownObj()) countDown->ContinueCountDown();
}

}  // namespace gh
