/*
 * Switches toggles and their marks, with Change as the one place that writes the value: it first
 * turns off the group's active toggle, then updates this one and raises the event if asked.
 */
#include "engine/widgets/Toggle.h"

namespace gh {

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    if (Toggle* toggle = ActiveToggle()) toggle->SetOn(false);
}

void Toggle::SetGroup(ToggleGroup& group) {
    if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
    if (on_ && group.ActiveToggle()) group.ActiveToggle()->SetOnWithoutNotify(false);
    group_ = group;
    group.toggles_.emplace_back(this);
}

void Toggle::SetMarks(Node* whenOn, Node* whenOff) {
    onMark_ = whenOn;
    offMark_ = whenOff;
    ShowMarks();
}

void Toggle::Clicked() {
    if (!on_ || !group_ || group_->allowSwitchOff) SetOn(!on_);
}

void Toggle::Change(bool on, bool notify) {
    if (on == on_) return;
    // on_ is still false here, so ActiveToggle can't return this toggle; listeners hear the
    // other's false before this one's true.
    if (Toggle* other = on && group_ ? group_->ActiveToggle() : nullptr) other->Change(false, notify);
    on_ = on;
    ShowMarks();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowMarks() {
    if (onMark_) onMark_->SetActive(on_);
    if (offMark_) offMark_->SetActive(!on_);
}

}  // namespace gh
