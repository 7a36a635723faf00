// The roll in the middle of the ring: two windows that each stop on a foe, and between them the picture that cycles
// and settles on banker, player or tie. Two equal foes, or the special roll, start the duel.
#pragma once

#include "games/arcade/lampring/duel/FightController.h"
#include "games/arcade/lampring/duel/RollObject.h"
#include "games/arcade/lampring/duel/UpSceneControl.h"

namespace gh::eastward_trek {

enum class RollState { None, RollRun, ZXHRun, ZXHToOpen, End };

class RollController : public Component {
public:
    static RollController& AddTo(NodeArg parent, FightController& fight, UpSceneControl& upScene);

    // Set it to ZXHToOpen to let the picture settle.
    RollState mRollState = RollState::None;

    void ControllerOpen(GameType kind, EGameResultZXH outcome, bool specialRoll);
    bool IsFight() const { return left_ == right_ || specialRoll_; }
    // The strips have stopped, and the picture cycles on until it is released.
    bool AwaitsRelease() const { return mRollState == RollState::ZXHRun; }
    void Release() { mRollState = RollState::ZXHToOpen; }
    bool HasEnded() const { return mRollState == RollState::End; }
    EGameResultZXH ShownOutcome() const { return static_cast<EGameResultZXH>(pictureIndex_ + 1); }

    void OnFrame() override;

private:
    void ChooseFoes();
    void EndRoll();
    // True when the picture has changed.
    bool CyclePicture();
    Routine FightRun();

    Ref<FightController> fight_;
    Ref<UpSceneControl> upScene_;
    Ref<RollObject> leftRoll_;
    Ref<RollObject> rightRoll_;
    Ref<Image> picture_;
    Ref<Node> lights_;

    GameType kind_ = GameType::None;
    EGameResultZXH outcome_ = EGameResultZXH::None;
    bool specialRoll_ = false;
    EFighterlType left_ = EFighterlType::Spider;
    EFighterlType right_ = EFighterlType::Spider;
    int pictureIndex_ = 0;
    float pictureTime_ = 0;
    float interval_ = 0;
};

}  // namespace gh::eastward_trek
