#include "games/slots/AnchorOdysseyPlus/BuyButton.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr int kSteps = 3;
constexpr float kFollowSeconds = 0.7f;  // as long as the frame's heave
constexpr float kGlowBeat = 1.6f;
constexpr Vec2 kButton{160, 104};
constexpr Vec2 kBorder{172, 116};

std::string StepState(int step) {
    return step == 0 ? "None" : fmt::format("in_{}", step);
}

}  // namespace

BuyButton& BuyButton::AddTo(BuyPanel& panel, std::function<float(int step)> follow) {
    Node& button = panel.button->GetNode();
    BuyButton& look = button.Add<BuyButton>();
    look.panel_ = panel;

    // Over the face, a fire light that breathes while the game is bought, and the border around it all.
    Node& light = AddNode(button, "BuyFreeBG");
    Image& glow = AddImage(light, "BuyFreeGlow", "BuyFreeGlow", {}, kButton + Vec2(24, 24));
    glow.additive = true;
    glow.GetNode().alpha = 0;
    look.glow_ = light.Add<Animator>();
    look.glow_->Add(Clip("Off", 0.1f));
    look.glow_->Add(
        Clip("On", kGlowBeat).Looping().On("BuyFreeGlow").Fade(Curve{{0, 0.35f}, {0.5f, 0.9f}, {1, 0.35f}}));
    look.glow_->When("Off", "On", IsTrue("BuyFG")).When("On", "Off", IsFalse("BuyFG"));
    look.border_ = Hidden(AddImage(button, "BuyFreeBorder", "BuyFreeBorder", {}, kBorder)).GetNode();

    // Each added row brings the button in by as much as the frame, with a little overshoot, and it stays there.
    look.move_ = button.Add<Animator>();
    look.move_->Add(Clip("None", 0.1f));
    for (int step = 1; step <= kSteps; ++step) {
        const float from = follow(step - 1);
        const float to = follow(step);
        look.move_->Add(Clip(StepState(step), kFollowSeconds).Slide({from, 0}, {to, 0}, Ease::OutBack));
    }
    for (int step = 0; step <= kSteps; ++step) {
        look.move_->When(kAnyState, StepState(step), Equals("BuyFreeMove", step));
    }
    return look;
}

void BuyButton::ShowBought(bool on) {
    Button& button = *panel_->button;
    button.image->SetSprite(on ? "BuyFreeBought" : "Slot_BuyButton");
    // The bought face carries its own lettering.
    button.GetNode().Child("BuyCaption").SetActive(!on);
    button.GetNode().Child("BuyPrice").SetActive(!on);
    border_->SetActive(on);
    glow_->SetBool("BuyFG", on);
}

void BuyButton::Glow(bool on) {
    glow_->SetBool("BuyFG", on);
}

void BuyButton::OnEnterFG() {
    panel_->button->dimsWhenLocked = false;
}

void BuyButton::OnExitFG() {
    panel_->button->dimsWhenLocked = true;
}

void BuyButton::Lock() {
    panel_->button->dimsWhenLocked = true;
}

void BuyButton::BuyFreeButton(ButtonState state) {
    const int step = static_cast<int>(state);
    if (step < 0 || step > kSteps) {
        return;
    }
    move_->SetInteger("BuyFreeMove", step);
}

}  // namespace gh::anchor_odyssey_plus
