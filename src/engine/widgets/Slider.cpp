/*
 * Keeps one value within its range, whether a drag or other code sets it, and moves the fill and
 * the handle to match.
 */
#include "engine/widgets/Slider.h"

#include "engine/draw/Screen.h"

namespace gh {

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value_);
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds before it clamps, so a bound that is not whole still holds: with maxValue 2.5, 2.6
    // becomes 3 and then 2.5.
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    Show();
}

bool Slider::Contains(Vec2 localPoint) const {
    // The handle may stick out of the rectangle, above all at the ends, and can be grabbed there
    // too.
    if (PointerHandler::Contains(localPoint)) return true;
    return handle && handle->LocalRect().Contains(localPoint - handle->LocalPosition().XY());
}

void Slider::OnDrag(const PointerEvent& event) {
    const Vec2 point = Screen::ToLocal(GetNode(), event.position);
    const Rect rect = GetNode().LocalRect();
    const float share =
        vertical ? InverseLerp(rect.min.y, rect.max.y, point.y) : InverseLerp(rect.min.x, rect.max.x, point.x);
    SetValue(Lerp(minValue, maxValue, share));
}

void Slider::OnRelease(const PointerEvent&) {
    onRelease.Raise();
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill) {
        fill->fill = vertical ? Fill::FromBottom : Fill::FromLeft;
        fill->fillAmount = share;
    }
    if (handle) handle->SetLocalPosition(GetNode().LocalRect().At(vertical ? Vec2(0.5, share) : Vec2(share, 0.5)));
}

}  // namespace gh
