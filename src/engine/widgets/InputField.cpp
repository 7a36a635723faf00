/*
 * Edits one line of UTF-8 text held in text_, with caret_ and anchor_ as byte positions that mark
 * the selection between them. Typing, pasting, deleting and SetText go through Insert, which
 * replaces the selection and filters the new letters by kind and limit. InputRouter holds the
 * focused field; Focus and Unfocus change it and switch the window's text input on and off. Show
 * puts the text and any unfinished composition into the view and scrolls it, and Caret draws the
 * selection and caret from the same offsets.
 */
#include "engine/widgets/InputField.h"

#include <cctype>

#include "base/Strings.h"
#include "engine/Input.h"
#include "engine/InputRouter.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

constexpr std::string_view kSecretDot = "•";
constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.1f;  // ems
constexpr Color kSelectionColor = Rgb(0x5AA0FF, 0.4f);

// UTF-8 bytes of the form 10xxxxxx continue a letter. Of the two bytes of é, C3 A9, only the first
// starts one.
bool StartsLetter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t NextLetter(std::string_view text, std::size_t index) {
    if (index < text.size()) ++index;
    while (index < text.size() && !StartsLetter(text[index])) ++index;
    return index;
}

std::size_t PreviousLetter(std::string_view text, std::size_t index) {
    if (index > 0) --index;
    while (index > 0 && !StartsLetter(text[index])) --index;
    return index;
}

int CountLetters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsLetter));
}

bool ShiftHeld() {
    return Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
}

bool ControlHeld() {
    return Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl);
}

}  // namespace

// Draws the selection, the caret and the line under an input method's unfinished text, on the view's node.
class InputField::Caret : public Graphic {
public:
    explicit Caret(InputField& field) : field_(field) {}

    void Draw(Painter& painter) override {
        if (!field_ || !field_->IsFocused()) return;
        const InputField& field = *field_;
        const TextStyle& style = field.View().style;
        // The view's node itself moves when the text scrolls, so the offsets below need no
        // correction for scroll_.
        const Vec2 origin = painter.NodeRect().At({0, 0.5});
        const float half = style.size * kCaretHeight / 2;
        const auto fill = [&](float from, float to, float top, Color color) {
            painter.FillRect({origin + Vec2(std::min(from, to), -half), origin + Vec2(std::max(from, to), top)}, color);
        };
        const float caret = field.OffsetOf(field.caret_);
        const float end = caret + field.WidthOf(field.composition_);
        fill(caret, field.OffsetOf(field.anchor_), half, kSelectionColor);
        fill(caret, end, kCaretWidth - half, style.color);
        if (std::fmod(field.blink_, kBlinkPeriod) < kBlinkPeriod / 2) fill(end, end + kCaretWidth, half, style.color);
    }

private:
    Ref<InputField> field_;
};

void InputField::SetView(Text& view) {
    view_ = view;
    // OffsetOf adds up plain glyph widths on one line at the style's size, so wrapping, shrinking
    // or tags would put the caret away from the letters.
    view.style.align = Align::Left;
    view.style.wrap = view.style.shrink = view.style.tags = false;
    view.GetNode().Add<Caret>(*this);
    Show();
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Raise(std::string(text_));
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    if (text == text_) return;
    const std::string copy(text);  // it may be a part of text_
    anchor_ = 0;
    caret_ = text_.size();
    Insert(copy);
    Show();
}

bool InputField::Accepts(std::string_view letter, std::string_view before, std::string_view after) const {
    const auto first = static_cast<unsigned char>(letter.front());
    // Control characters are refused in every kind, so pasted lines run together: a line break
    // between a and b leaves ab.
    if (first < ' ' || first == 0x7F) return false;
    const bool digit = first >= '0' && first <= '9';
    const bool sign = first == '-' && before.empty();
    const bool point = first == '.' && !gh::Contains(before, ".") && !gh::Contains(after, ".");
    switch (kind) {
        // Nothing may go in front of a minus sign: typing 5 at the start of -3 is refused.
        case InputKind::Integer: return (digit || sign) && !after.starts_with('-');
        case InputKind::Decimal: return (digit || sign || point) && !after.starts_with('-');
        case InputKind::Digits:
        case InputKind::Pin: return digit;
        case InputKind::Alphanumeric: return letter.size() == 1 && std::isalnum(first);
        default: return true;
    }
}

// Replaces the selection.
void InputField::Insert(std::string_view text) {
    std::string before = text_.substr(0, std::min(caret_, anchor_));
    const std::string after = text_.substr(std::max(caret_, anchor_));
    // The selection is not counted, as it makes room: with a limit of 5, hello with two letters
    // selected takes two new ones.
    int count = CountLetters(before) + CountLetters(after);
    for (const char32_t code : DecodeUtf8(text)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        const std::string letter = EncodeUtf8({&code, 1});
        // A refused letter is skipped and the rest still tried, so 12a3 pasted into an empty
        // Digits field gives 123.
        if (!Accepts(letter, before, after)) continue;
        before += letter;
        ++count;
    }
    text_ = before + after;
    MoveCaret(before.size(), false);
}

void InputField::Type(std::string_view text) {
    if (readOnly) return;
    const std::string before = text_;
    Insert(text);
    Show();
    if (text_ != before) onValueChanged.Raise(std::string(text_));
}

bool InputField::IsFocused() const {
    return InputRouter::Get().focus.Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsRunning()) return;
    Ref<InputField>& focus = InputRouter::Get().focus;
    // The old field goes first: its Unfocus does nothing once focus has moved on, and it stops the
    // text input that is started again below.
    if (focus) focus->Unfocus();
    focus = this;
    anchor_ = 0;
    MoveCaret(text_.size(), true);
    const Rect pixels = Screen::ToWindowTransform().Bounds(Screen::RectOf(GetNode()));
    Presenter::Get().GetWindow().StartTextInput(pixels.min, pixels.Size());
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the event, so that subscribers to onEndEdit find the field unfocused and may
    // focus another.
    InputRouter::Get().focus = nullptr;
    Presenter::Get().GetWindow().StopTextInput();
    composition_.clear();
    Show();
    onEndEdit.Raise(std::string(text_));
}

bool InputField::WantsDrag(Vec2 direction) const {
    return selectsByDrag_ && std::abs(direction.x) > std::abs(direction.y);
}

void InputField::OnPress(const PointerEvent& event) {
    // Read before Focus changes it. The press that gives focus leaves everything selected; a later
    // one sets the caret and allows dragging.
    selectsByDrag_ = IsFocused();
    Focus();
    if (selectsByDrag_) MoveCaret(IndexAt(event.position), ShiftHeld());
}

void InputField::OnDrag(const PointerEvent& event) {
    MoveCaret(IndexAt(event.position), true);
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) {
        composition_.clear();
        Type(event.text);
    } else if (event.type == InputEvent::Type::Composition && !readOnly) {
        composition_ = event.text;
    } else if (event.type == InputEvent::Type::KeyDown && composition_.empty()) {
        // Keys count only while no composition is open, so Backspace within one does not delete
        // finished text. OnKey runs after a shortcut too, but has no case for the shortcut
        // letters.
        if (ControlHeld()) OnShortcut(event.key);
        OnKey(event.key);
    }
}

void InputField::OnKey(Key key) {
    // Without Shift an arrow key goes to the selection's edge instead of stepping a letter: with
    // bytes 2 to 5 selected, Left goes to 2 and Right to 5.
    const bool collapses = caret_ != anchor_ && !ShiftHeld();
    switch (key) {
        case Key::Left:
            return MoveCaret(collapses ? std::min(caret_, anchor_) : PreviousLetter(text_, caret_), ShiftHeld());
        case Key::Right:
            return MoveCaret(collapses ? std::max(caret_, anchor_) : NextLetter(text_, caret_), ShiftHeld());
        case Key::Home: return MoveCaret(0, ShiftHeld());
        case Key::End: return MoveCaret(text_.size(), ShiftHeld());
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, the neighbouring letter is selected first, and Type then
            // deletes it like any other selection.
            if (caret_ == anchor_)
                anchor_ = key == Key::Delete ? NextLetter(text_, caret_) : PreviousLetter(text_, caret_);
            return Type("");
        case Key::Escape: return Unfocus();
        case Key::Tab: return FocusNeighbour(ShiftHeld());
        case Key::Return:
        // Unfocus comes first, so that onEndEdit precedes onSubmit. text_ is read after that, with
        // any change that subscribers to onEndEdit made.
        case Key::KeypadEnter: Unfocus(); return onSubmit.Raise(std::string(text_));
        default: return;
    }
}

void InputField::OnShortcut(Key key) {
    if (key == Key::A) {
        anchor_ = 0;
        MoveCaret(text_.size(), true);
    } else if (key == Key::V) {
        Type(Clipboard::GetText());
    } else if ((key == Key::C || key == Key::X) && caret_ != anchor_ && !IsSecret()) {
        const auto [from, to] = std::minmax(caret_, anchor_);
        Clipboard::SetText(text_.substr(from, to - from));
        if (key == Key::X) Type("");
    }
}

void InputField::MoveCaret(std::size_t to, bool selecting) {
    caret_ = to;
    if (!selecting) anchor_ = to;
    blink_ = 0;
}

void InputField::FocusNeighbour(bool backwards) {
    std::vector<InputField*> fields = Scenes::Root().FindAllInChildren<InputField>();
    // This field is kept even without a tap point, so that its own place can be found.
    std::erase_if(fields,
                  [this](InputField* field) { return field != this && !Input::FindTapPoint(field->GetNode()); });
    const auto place = static_cast<int>(std::ranges::find(fields, this) - fields.begin());
    fields.at(static_cast<std::size_t>(Wrap(place + (backwards ? -1 : 1), static_cast<int>(fields.size()))))->Focus();
}

std::string InputField::Shown(std::string_view text) const {
    if (!IsSecret()) return std::string(text);
    std::string dots;
    for (int count = CountLetters(text); count > 0; --count) dots += kSecretDot;
    return dots;
}

float InputField::WidthOf(std::string_view text) const {
    float ems = 0;
    // Measures the shown form, so a secret field is measured in dots.
    for (const Glyph& glyph : Presenter::Get().GetFonts().Shape(Shown(text), view_->style.font)) ems += glyph.advance;
    return ems * view_->style.size;
}

float InputField::OffsetOf(std::size_t index) const {
    return view_->style.outline + WidthOf(std::string_view(text_).substr(0, index));
}

std::size_t InputField::IndexAt(Vec2 screen) const {
    if (!view_) return text_.size();
    const Node& node = view_->GetNode();
    const float x = Screen::ToLocal(node, screen).x - node.LocalRect().min.x;
    std::size_t index = 0;
    // Stops at the first letter whose middle is not left of the point. With letters 10 wide and no
    // outline, 14 gives the start of the second letter and 16 its end.
    while (index < text_.size() && (OffsetOf(index) + OffsetOf(NextLetter(text_, index))) / 2 < x) {
        index = NextLetter(text_, index);
    }
    return index;
}

void InputField::OnLateFrame() {
    if (IsFocused() && !IsInteractable()) Unfocus();
    blink_ += Time::UnscaledDelta();
    Show();
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty());
    if (!view_) return;
    // The composition goes into a copy, at the caret, and does not become part of text_. insert
    // throws if caret_ lies past the end, so code that shortens text_ must move the caret before
    // this runs.
    view_->SetText(Shown(std::string(text_).insert(caret_, composition_)));
    if (IsFocused()) {
        // Scrolls no further than it must to keep the caret in view.
        const float room = view_->GetNode().RectSize().x - kCaretWidth;
        const float composing = WidthOf(composition_);
        const float caret = OffsetOf(caret_) + composing;
        const float furthest = std::max(OffsetOf(text_.size()) + composing - room, 0.f);
        // With room 100, text 150 wide and the caret at 120, scroll_ goes from 0 to 20; with the
        // caret back at 10 it drops to 10. furthest, here 50, leaves no gap at the right after
        // deletions.
        scroll_ = std::min({std::max(scroll_, caret - room), caret, furthest});
    } else {
        scroll_ = 0;
    }
    view_->GetNode().position.x = -scroll_;
}

}  // namespace gh
