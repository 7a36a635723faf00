/*
 * Turns pointer events into the button's own events and into a dip between 0 and 1, which
 * GetFeedback blends into scale and brightness. A press sets the dip to 1 at once, and after the
 * release OnFrame eases it back to 0 over kRiseTime.
 */
#include "engine/widgets/Button.h"

#include "engine/Time.h"

namespace gh {
namespace {

constexpr float kRiseTime = 0.12f;
constexpr float kPressedBrightness = 0.85f;
constexpr float kLockedBrightness = 0.55f;

}  // namespace

void Button::OnPress(const PointerEvent&) {
    pressed_ = true;
    held_ = false;
    pressedFor_ = 0;
    dip_ = 1;
    onPress.Raise();
}

void Button::OnRelease(const PointerEvent&) {
    pressed_ = false;
    onRelease.Raise();
}

void Button::OnClick(const PointerEvent&) {
    // held_ stays set after the release and until the next press, so a press that raised onHold
    // ends here without a click.
    if (held_) return;
    ButtonHooks::Get().onAnyClick.Raise(*this);
    Clicked();
    onClick.Raise();
}

PointerHandler::Feedback Button::GetFeedback() const {
    const bool dimmed = dimsWhenLocked && (!IsInteractable() || looksLocked);
    const float dip = looksPressed ? 1 : dip_;
    return {Lerp(1, pressedScale, dip), dimmed ? kLockedBrightness : Lerp(1, kPressedBrightness, dip)};
}

void Button::OnFrame() {
    if (!pressed_) {
        if (dip_ > 0) dip_ = MoveTowards(dip_, 0, Time::UnscaledDelta() / kRiseTime);
        return;
    }
    pressedFor_ += Time::UnscaledDelta();
    if (holdTime > 0 && !held_ && pressedFor_ >= holdTime && IsInteractable()) {
        held_ = true;
        onHold.Raise();
    }
}

void Button::OnDisable() {
    pressed_ = false;
    dip_ = 0;
}

}  // namespace gh
