// Two banners of the game screen.
#pragma once

#include "engine/Node.h"
#include "games/fish/rules/Types.h"

namespace gh {
class Image;
}

namespace gh::fish {

// Slides in at the right to say that a crab or the jellyfish is coming.
class TipControl : public Component {
public:
    // Another type leaves the icon as it was.
    void OpenTip(EFishType type);

    void OnCreate() override;

private:
    Ref<Node> tip_, frame_;  // the frame is the tip itself, unless the edition punches the frame alone
    Ref<Image> icon_;
};

// Pops up at a king, shows itself in the middle of the screen and flies to the winner.
class SpecialAwardBanner : public Component {
public:
    void SpecialAwardCtrl(Vec2 awardPlayerPos, Vec2 fishPos);
    bool IsShowing() const { return award_->ActiveSelf(); }

    void OnCreate() override;

private:
    Routine Play(Vec2 awardPlayerPos);

    Ref<Node> award_, picture_, burst_, loop_;
};

}  // namespace gh::fish
