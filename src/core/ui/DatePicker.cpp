/*
 * Joins a date field to a pop-up calendar, in one form that is only tapped and one that also takes
 * typing. Both go through AttachCalendar, which starts them on today, and through OutChange, which
 * stores a date, moves and closes the calendar and shows the text. Typed text takes another path:
 * EndEdit passes it to CheckTypedDate before it is shown.
 */
#include "core/ui/DatePicker.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr std::string_view kStandardDate = "yyyy/MM/dd";

// Four for the year, two for the month and two for the day.
constexpr std::size_t kTypedDigits = 8;

// True for an empty list as well, so the caller checks the number of parts first.
bool AllIntegers(const std::vector<std::string>& parts) {
    return std::ranges::all_of(parts, [](const std::string& part) { return ParseInt(part).has_value(); });
}

}  // namespace

DatePicker& DatePicker::Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size, E_DisplayType display) {
    Button& button = AddButton(parent, name, "Field", at, size);
    button.pressedScale = 1;
    // The icon sits in a square at the right end and the text takes the rest. In a field of 240 by
    // 48 the text runs from -106 to 74 and the icon starts at about 82.
    const float iconSize = size.y * 0.6f;
    AddImage(button, "Icon", "Icon_Calendar", {(size.x - size.y) / 2, 0}, {iconSize, iconSize});

    DatePicker& picker = button.GetNode().Add<DatePicker>();
    picker.text_ =
        AddText(button, "DateText", "", {-size.y / 3, 0}, {size.x - size.y - 12, size.y - 8}, look::kValue.Sized(24));
    picker.AttachCalendar(size, display);
    button.onClick.Subscribe(picker, &DatePicker::ToggleCalendar);
    return picker;
}

// Needs the text's node in place already, since RS shows today's date at once.
void DatePicker::AttachCalendar(Vec2 size, E_DisplayType display) {
    constexpr float kGap = 6;
    // For a field 48 high the centre is at -(48 + 392) / 2 - 6 = -226, which puts the calendar's
    // top edge at -30, 6 below the field.
    calendar_ = Calendar::Add(*this, {0, -(size.y + Calendar::kSize.y) / 2 - kGap}, display);
    calendar_->onDayClick.Subscribe(*this, [this](const DateTime& day) {
        // First the picker's own state, then the event, so a listener finds the new date and a
        // closed calendar.
        OutChange(day);
        onPicked.Raise(date_);
    });
    RS();
}

void DatePicker::ToggleCalendar() {
    calendar_->SetActive(!calendar_->GetNode().ActiveSelf());
}

// Doesn't raise onPicked: only a tap on a day does, so setting a date from code stays silent.
void DatePicker::OutChange(const DateTime& date) {
    date_ = date;
    calendar_->Select(date_);
    calendar_->SetActive(false);
    // The text goes to the server as a day, whichever page the calendar was left on.
    const E_DisplayType display = calendar_->DisplayType();
    ShowText(display == E_DisplayType::Standard ? date_.Format(kStandardDate)
                                                : CalendarTitle(date_, E_CalendarType::Day, display));
}

void DatePicker::RS() {
    OutChange(Time::Date().Date());
}

// Three whole numbers between slashes come back as typed, so "2024/5/7" stays unpadded. "20240507"
// becomes "2024/05/07". Anything else, such as an empty text or "2024-05-07", whose fifth letter
// is a dash, gives today.
std::string CheckTypedDate(std::string_view input, const DateTime& today) {
    const std::vector<std::string> parts = Split(input, '/');
    if (parts.size() == 3 && AllIntegers(parts)) return std::string(input);

    // Counted in letters, so that a letter is never cut in two.
    const std::u32string letters = DecodeUtf8(input);
    if (parts.size() == 1 && letters.size() >= kTypedDigits) {
        const std::string month = EncodeUtf8(letters.substr(4, 2));
        // Digits only: a date written with dashes is not one of these.
        if (std::ranges::all_of(month, [](char letter) { return letter >= '0' && letter <= '9'; })) {
            // The month is two digits by now, so ParseInt has a value to give.
            if (const int number = *ParseInt(month); number < 1 || number > 12) {
                LogInfo("A typed date names the month {}", number);
            }
            return EncodeUtf8(letters.substr(0, 4)) + "/" + month + "/" + EncodeUtf8(letters.substr(6, 2));
        }
    }
    return today.Format(kStandardDate);
}

InputDatrPicker& InputDatrPicker::Add(NodeArg parent, std::string_view name, Vec2 at, Vec2 size,
                                      E_DisplayType display) {
    InputField& field = look::AddField(parent, name, "", at, size);
    InputDatrPicker& picker = field.GetNode().Add<InputDatrPicker>();
    // Set before AttachCalendar, whose first text is written into this field.
    picker.field_ = field;
    picker.AttachCalendar(size, display);
    field.onEndEdit.Subscribe(picker, &InputDatrPicker::EndEdit);

    PointerArea& taps = field.GetNode().Add<PointerArea>();
    taps.takesDrags = false;
    taps.onClick.Subscribe(picker, [&picker] { picker.ToggleCalendar(); });
    return picker;
}

// Remembers what the picker wrote itself, so that EndEdit can tell it from typing.
void InputDatrPicker::ShowText(const std::string& text) {
    lastShown_ = text;
    field_->SetTextWithoutNotify(text);
}

void InputDatrPicker::EndEdit(const std::string& input) {
    // An untouched text must not be checked: a Chinese one like "2024年5月7日" is no typed form, and
    // leaving the field would replace it with today.
    if (input != lastShown_) {
        ShowText(CheckTypedDate(input, Time::Date()));
    }
}

}  // namespace gh
