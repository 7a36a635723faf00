// A round button of the tool plane.
#pragma once

#include "engine/widgets/Button.h"

namespace gh {

struct ToolButton {
    ToolButton() = default;
    ToolButton(Ref<Button> button) : button(std::move(button)) {}  // NOLINT: built as {button}

    Ref<Button> button;
    bool IsLock = false;  // as the player finds it: locked, or held

    // A locked button is dimmed and takes no taps.
    void Lock(bool locked) {
        locked_ = locked;
        Apply();
    }
    // A hold of its own, which Lock(false) does not release: the button takes taps again once both are off.
    void Hold(bool held) {
        held_ = held;
        Apply();
    }
    void Show(bool shown) const { button->SetActive(shown); }

private:
    void Apply() {
        IsLock = locked_ || held_;
        button->interactable = !IsLock;
    }

    bool locked_ = false;
    bool held_ = false;
};

}  // namespace gh
