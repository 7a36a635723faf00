// Runs the timed steps of a show: each action once, so many seconds of game time from now. What is pending ends with
// the scene.
//
//     CountDownEvent::Instance().SetCountDown(12, [&lamps] { lamps.FirstLampTime(); });
#pragma once

#include <functional>
#include <vector>

#include "base/Shared.h"
#include "engine/Node.h"

namespace gh {

struct CountDownSet {
    float waitTime = 0;
    std::function<void()> callback;
};

// One request. It removes itself after its last action.
class CountDownObj : public Component {
public:
    explicit CountDownObj(std::vector<CountDownSet> sets) : set_(std::move(sets)) {}

    void PauseCountDown() { counting_ = false; }
    void ContinueCountDown() { counting_ = true; }
    void DestroyCountDown();

    void OnFrame() override;

private:
    std::vector<CountDownSet> set_;
    float time_ = 0;
    bool counting_ = true;
};

class CountDownEvent : public Shared<CountDownEvent> {
public:
    static CountDownEvent& Instance() { return Get(); }

    CountDownObj& SetCountDown(float fWaitTime, std::function<void()> action);
    // All are counted from now; those due in the same frame run in the order given.
    CountDownObj& SetCountDown(std::vector<CountDownSet> sets);

    void StopAllCountDown();
    void PauseAllCountDown();
    void ContinueAllCountDown();

private:
    std::vector<CountDownObj*> AllCountDownObj() const;

    Ref<Node> holder_;
};

}  // namespace gh
