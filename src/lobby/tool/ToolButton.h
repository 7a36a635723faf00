// A round button of the tool plane.
#pragma once

#include "engine/widgets/Button.h"

namespace gh {

struct ToolButton {
    Ref<Button> button;
    bool IsLock = false;

    // A locked button is dimmed and takes no taps.
    void Lock(bool locked) {
        IsLock = locked;
        button->interactable = !locked;
    }
    void Show(bool shown) const { button->SetActive(shown); }
};

}  // namespace gh
