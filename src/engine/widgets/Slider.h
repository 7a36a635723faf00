// A value chosen by dragging along the node's rectangle, from its left (from its bottom, if vertical).
#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"

namespace gh {

class Slider : public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<Image> fill;   // filled up to the value
    Ref<Node> handle;  // a child, placed at the value

    Event<float> onValueChanged;
    Event<> onRelease;

    float GetValue() const { return value_; }
    float NormalizedValue() const;
    // Keeps it within the range. Raises onValueChanged if the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    bool Contains(Vec2 localPoint) const override;
    bool WantsDrag(Vec2) const override { return true; }
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    void OnLateFrame() override { Show(); }

private:
    void Show();

    float value_ = 0;
};

}  // namespace gh
