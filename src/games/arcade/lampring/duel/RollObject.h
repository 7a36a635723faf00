// A window in which a strip of foes ("Foe0", "Foe1" and so on) slides by, a whole strip a second, and stops on one.
#pragma once

#include <vector>

#include "engine/Build.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh {

class RollObject : public Component {
public:
    static constexpr float kPitch = 120;

    // The window is kPitch square, and the strip holds the first `foes` of EFighterlType.
    static RollObject& AddTo(NodeArg parent, std::string_view name, Vec2 at, int foes = 4);

    // It stops a second after its `cycles` are done, on the foe or, for one that isn't on the strip, where it
    // stopped the last time.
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
    int stopped_ = 0;
};

// The two windows of a roll beside the ring, each with a strip of the first `foes`, and behind them the rays that
// light up for a duel: the clips "FightLight_Dis" and "FightLight_AwardBingo".
struct RollWindows {
    Ref<Node> lights;
    Ref<RollObject> left, right;
};
RollWindows AddRollWindows(NodeArg roll, int foes = 4);

}  // namespace gh
