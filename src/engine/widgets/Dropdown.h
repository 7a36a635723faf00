// A button that shows one of several options and opens a list of them. While open, the list is its child "List", with
// buttons named "Option0", "Option1" and so on.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/Button.h"

namespace gh {

class Dropdown : public Button {
public:
    Event<int> onValueChanged;

    Sprite listSprite;  // empty: a plain dark panel
    int visibleOptions = 7;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    int GetValue() const { return value_; }
    // Keeps it within the options. Raises onValueChanged if the value changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(list_); }
    void Open();
    void Close();

protected:
    void Clicked() override { Open(); }
    void OnDisable() override;

private:
    void AddOption(Node& content, int index, Vec2 size);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> list_;
};

}  // namespace gh
