// One line of text that the player edits: caret, selection, copy and paste, and input methods. Tab moves on to the next
// field.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"
#include "platform/InputEvent.h"

namespace gh {

// Password takes any letter, Pin only digits; both show dots and refuse to be copied.
enum class InputKind { Standard, Password, Integer, Decimal, Digits, Alphanumeric, Pin };

class InputField : public PointerHandler {
public:
    InputKind kind = InputKind::Standard;
    int characterLimit = 0;  // in letters; 0 for none
    bool readOnly = false;
    Ref<Text> placeholder;  // shown while the field is empty

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;  // the field lost the keyboard, in whatever way
    Event<const std::string&> onSubmit;   // Return was pressed; follows onEndEdit

    const std::string& GetText() const { return text_; }
    // Drops what the kind and the limit do not allow. Raises onValueChanged if the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    // The text that shows the value: a left-aligned child of a masked node.
    void SetView(Text& view);
    Text& View() const { return *view_; }

    bool IsFocused() const;
    // Takes the keyboard with everything selected, so that typing replaces it.
    void Focus();
    void Unfocus();

    bool WantsDrag(Vec2 direction) const override;
    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // Keys, text and compositions, while it has the keyboard.
    void OnKeyboard(const InputEvent& event);

    void OnLateFrame() override;
    void OnDisable() override { Unfocus(); }

private:
    class Caret;

    bool IsSecret() const { return kind == InputKind::Password || kind == InputKind::Pin; }
    bool Accepts(std::string_view letter, std::string_view before, std::string_view after) const;
    void Insert(std::string_view text);
    void Type(std::string_view text);
    void OnKey(Key key);
    void OnShortcut(Key key);
    void MoveCaret(std::size_t to, bool selecting);
    void FocusNeighbour(bool backwards);
    std::string Shown(std::string_view text) const;
    float WidthOf(std::string_view text) const;
    float OffsetOf(std::size_t index) const;
    std::size_t IndexAt(Vec2 screen) const;
    void Show();

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;   // a byte of text_
    std::size_t anchor_ = 0;  // the other end of the selection
    float scroll_ = 0;
    float blink_ = 0;
    bool selectsByDrag_ = false;
    Ref<Text> view_;
};

}  // namespace gh
