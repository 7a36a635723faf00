// Something to tap. It dips while pressed, and is dimmed while it is not interactable.
#pragma once

#include "base/Shared.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"

namespace gh {

class Button : public PointerHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    // Raised once when a press has lasted holdTime; that press then gives no click. A holdTime of 0 never raises it.
    Event<> onHold;
    float holdTime = 0;

    Ref<Image> image;  // set by the builders, where the button has them
    Ref<Text> label;

    float pressedScale = 0.94f;
    bool dimsWhenLocked = true;
    // On: drawn as a locked button is, while it still takes taps.
    bool looksLocked = false;
    // On: drawn fully pressed, whether or not a finger is on it.
    bool looksPressed = false;
    bool silent = false;  // asks the app-wide hook for no click sound

    bool IsPressed() const { return pressed_; }

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    Feedback GetFeedback() const override;

protected:
    void OnFrame() override;
    void OnDisable() override;
    virtual void Clicked() {}

private:
    bool pressed_ = false;
    bool held_ = false;
    float pressedFor_ = 0;
    float dip_ = 0;  // 0 at rest, 1 fully down
};

// Hears every button, toggle and drop-down of the app, before their own subscribers do.
struct ButtonHooks : Shared<ButtonHooks> {
    Event<Button&> onAnyClick;
};

}  // namespace gh
