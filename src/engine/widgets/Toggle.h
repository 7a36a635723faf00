// A button that is on or off, alone or as one of a group of which at most one is on.
#pragma once

#include <vector>

#include "engine/widgets/Button.h"

namespace gh {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;  // whether tapping the one that is on turns it off

    // Null when none is on.
    Toggle* ActiveToggle() const;
    void SetAllOff();

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Button {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return on_; }
    // Turns the rest of its group off first. Raises onValueChanged if the value changes.
    void SetOn(bool on) { Change(on, true); }
    void SetOnWithoutNotify(bool on) { Change(on, false); }

    void SetGroup(ToggleGroup& group);
    // The nodes shown while it is on and while it is off; either may be null.
    void SetMarks(Node* whenOn, Node* whenOff = nullptr);

protected:
    void Clicked() override;

private:
    void Change(bool on, bool notify);
    void ShowMarks();

    bool on_ = false;
    Ref<ToggleGroup> group_;
    Ref<Node> onMark_;
    Ref<Node> offMark_;
};

}  // namespace gh
