// The switches and steppers of the bet panels. They only choose pictures and texts; their owners decide what a tap
// does.
#pragma once

#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace gh {

// The pictures "<name>0" to "<name><count - 1>".
std::vector<Sprite> NumberedSprites(std::string_view name, int count);

// A switch. One that a panel doesn't have has no image, and shows nothing.
struct OnOff_UI {
    Ref<Image> ButtonImage;
    std::vector<Sprite> ArtSprite{};  // off, on, then any further states

    // Shows "ON" or "OFF" in the current language instead of its own art.
    void SetOnOffButton(bool flag) const;
    void SetButton(int index) const;
};

// A value between a minus and a plus button.
struct Stepper {
    Ref<Text> mNumber;
    Ref<Image> AddButton;
    Ref<Image> ReduceButton;

    // Shows the minus (left) and the plus (right) locked or free.
    void JudgeButtonLock(bool left, bool right) const;
    // Shows the plus, or the minus, pressed.
    void SetButton(bool IsAdd) const;
};

// The lines, or the level.
struct IR_UI : Stepper {
    // Shows the line value, which in the level games is not the number of lines.
    void NumerChange() const;
};

// The bet unit.
struct IRDB_UI : Stepper {
    void NumerChange(double score) const;
};

}  // namespace gh
