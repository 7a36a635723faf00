// The roll beside the ring: two strips of seven foes that stop one after the other. Two equal foes, or a super round,
// send StoneSage into a duel; its end lets the held main run go on.
#pragma once

#include <optional>
#include <utility>

#include "games/arcade/ApeRegent2/Rules.h"
#include "games/arcade/lampring/duel/FightController.h"
#include "games/arcade/lampring/duel/RollObject.h"
#include "games/arcade/lampring/duel/UpSceneControl.h"

namespace gh::ape_regent2 {

enum class RollState { None, StartSet, RollRun, RollEnd, WaitFightting, End };

class RollController : public Component {
public:
    static RollController& AddTo(NodeArg parent, FightController& fight, UpSceneControl& upScene);

    // WaitFightting once the strips have stopped; End once nothing more is awaited.
    RollState mRollState = RollState::None;

    // `super` for a special prize with its special run. `rolled` names the strips' foes of a test result.
    void ControllerOpen(GameType kind, bool super, EFighterlType fighter,
                        std::optional<std::pair<int, int>> rolled = std::nullopt);
    // A duel follows the roll.
    bool IsFight() const { return left_ == right_ || super_; }
    // The strips have stopped, and nothing more is awaited once it is released.
    bool AwaitsRelease() const { return mRollState == RollState::WaitFightting; }
    void Release() { mRollState = RollState::End; }
    bool HasEnded() const { return mRollState == RollState::End; }
    std::pair<int, int> Figter() const { return {left_, right_}; }

    void OnFrame() override;

private:
    void ChooseFoes(std::optional<std::pair<int, int>> rolled);
    void EndRoll();
    Routine FightRun(bool same, double fly, double versus);
    // The foe and whether StoneSage is to win.
    std::pair<EFighterlType, bool> Opponent(bool same) const;

    Ref<FightController> fight_;
    Ref<UpSceneControl> upScene_;
    Ref<RollObject> leftRoll_;
    Ref<RollObject> rightRoll_;
    Ref<Node> lights_;

    GameType kind_ = GameType::None;
    bool super_ = false;
    EFighterlType fighter_ = EFighterlType::Princess;
    int left_ = 0;
    int right_ = 1;
};

}  // namespace gh::ape_regent2
