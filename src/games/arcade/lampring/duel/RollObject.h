// A window in which a strip of the four foes ("Foe0" to "Foe3") slides by, a whole strip a second, and stops on one.
#pragma once

#include <vector>

#include "engine/Build.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

class RollObject : public Component {
public:
    static constexpr float kPitch = 120;

    // The window is kPitch square.
    static RollObject& AddTo(NodeArg parent, std::string_view name, Vec2 at);

    // It stops a second after its `cycles` are done.
    void StartSet(EFighterlType foe, int cycles);
    bool IsEnd() const { return !rolling_.IsRunning(); }
    // The foe nearest to the middle of the window.
    EFighterlType Shown() const;

private:
    Routine RollRun(int from, int foe, int cycles);
    void Show(float offset);

    std::vector<Ref<Node>> foes_;
    RoutineHandle rolling_;
    float offset_ = 0;  // in foes
};

}  // namespace gh
