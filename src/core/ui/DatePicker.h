// A date with a calendar that drops down from it, as the history pages use.
#pragma once

#include <string>

#include "core/ui/Calendar.h"

namespace gh {

class DatePicker : public Component {
public:
    // A button with the children "DateText" and "Calendar". It starts at today.
    static DatePicker& Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size = {220, 52},
                           E_DisplayType display = E_DisplayType::Standard);

    // The player picked a day in the calendar.
    Event<const DateTime&> onPicked;

    const DateTime& Date() const { return date_; }
    // As it reads on screen: "yyyy/MM/dd", or the Chinese wording.
    virtual const std::string& DateText() const { return text_->GetText(); }
    Calendar& GetCalendar() const { return *calendar_; }

    // Both close the calendar.
    void OutChange(const DateTime& date);
    // Back to today.
    void RS();

protected:
    void AttachCalendar(Vec2 size, E_DisplayType display);
    void ToggleCalendar();
    virtual void ShowText(const std::string& text) { text_->SetText(text); }

private:
    DateTime date_;
    Ref<Calendar> calendar_;
    Ref<Text> text_;
};

// What a typed date becomes: three whole numbers between slashes stay as typed, eight letters whose fifth and sixth
// are a number get their slashes, and anything else gives today. Whether the date exists is the server's to judge.
std::string CheckTypedDate(std::string_view input, const DateTime& today);

// A date picker whose text can also be typed. Typing changes DateText but not Date.
class InputDatrPicker : public DatePicker {
public:
    static InputDatrPicker& Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size = {220, 52},
                                E_DisplayType display = E_DisplayType::Standard);

    const std::string& DateText() const override { return field_->GetText(); }

private:
    void ShowText(const std::string& text) override;
    void EndEdit(const std::string& input);

    Ref<InputField> field_;
    std::string lastShown_;
};

}  // namespace gh
