#include "core/ui/DatePicker.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using DatePickerTest = CoreTest;

TEST(CalendarTest, AMonthThatStartsOnSundayShowsTheWholeWeekBefore) {
    const std::vector<DateTime> february = CalendarDates({2026, 2, 14}, E_CalendarType::Day);
    EXPECT_EQ(february.front(), (DateTime{2026, 1, 25}));
    EXPECT_EQ(february.back(), (DateTime{2026, 3, 7}));
    EXPECT_EQ(CalendarDates({2024, 2, 29}, E_CalendarType::Year).front(), (DateTime{2019, 2, 28}));
}

TEST(CalendarTest, TypedDatesMustExist) {
    const DateTime today{2026, 6, 5};
    EXPECT_EQ(CheckTypedDate("20240229xx", today), "2024/02/29");
    EXPECT_EQ(CheckTypedDate("2025/1/2", today), "2025/1/2");
    for (const char* bad : {"", "2025-01-02", "20251302", "2025/2/30", "2025/1", "1/2/3/4", "yesterday", "2025011"}) {
        EXPECT_EQ(CheckTypedDate(bad, today), "2026/06/05") << bad;
    }
}

TEST_F(DatePickerTest, PicksADayThroughYearsAndMonths) {
    DatePicker& picker = DatePicker::Add(Scenes::Root(), "From", {0, 300});
    EXPECT_EQ(picker.DateText(), "2026/06/15");
    for (const char* node :
         {"From", "TimeButton", "TimeButton", "LastButton", "MonthCell6", "MonthCell1", "DayCell8"}) {
        Tap(node);
    }
    EXPECT_EQ(picker.DateText(), "2015/02/02");
    EXPECT_EQ(Scenes::FindNode("Calendar"), nullptr);

    Tap("From");
    Tap("TimeButton");
    picker.RS();
    EXPECT_EQ(picker.DateText(), "2026/06/15") << "a day, though the calendar was left showing months";
}

TEST_F(DatePickerTest, TakesTypedAndPickedDates) {
    InputDatrPicker& picker = InputDatrPicker::Add(Scenes::Root(), "From", {0, 300}, {220, 52}, E_DisplayType::Chinese);
    Tap("From");
    Tap("DayCell1");
    EXPECT_EQ(picker.DateText(), "2026年6月1日");

    picker.GetNode().Get<InputField>().Focus();
    Input::InjectText("20250304");
    Input::InjectKey(Key::Return, true);
    engine.Step();
    EXPECT_EQ(picker.DateText(), "2025/03/04");
    EXPECT_EQ(picker.Date(), (DateTime{2026, 6, 1}));
}

}  // namespace
}  // namespace gh
