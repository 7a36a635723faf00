// The number picker: four digit rollers, a confirm button and an auto-pick button.
#pragma once

#include <array>

#include "engine/motion/Animator.h"
#include "player/ui/Pieces.h"

namespace gh {

class LotteryRollController : public Component {
public:
    static LotteryRollController& Add(Node& parent, std::string_view name, Vec2 at);

    int Digit() const { return digit_; }
    // Ends a roll that is under way.
    void SetDigit(int digit);
    bool IsRolling() const { return !Anim->IsIn("LotteryRollIdle1"); }

    // Shown again, a roller stands on its first digit, whatever it was turned to.
    void OnEnable() override;

private:
    void Roll(const char* clip);

    Ref<Animator> Anim;
    int digit_ = 0;
};

class LotteryController : public Component {
public:
    static LotteryController& Add(Node& parent, PageLayout layout, Vec2 at, Vec2 size);

    Event<const std::string&> Picked;  // four digits

    // With a reason the picker is closed, and shows it; with none it is open.
    void CloseFor(const Phrase& reason);

private:
    void ConfirmNumberEvent();
    void RandomNumberEvent();
    void Send();

    std::array<Ref<LotteryRollController>, 4> rollers_;
    std::array<Ref<Button>, 2> SelTicketNb_Bt;
    Ref<Text> reason_;
};

}  // namespace gh
