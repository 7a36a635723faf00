/*
 * Checks the calendar's grid, its titles and the rule for typed dates as plain functions, then
 * drives both pickers by tapping scene nodes by name. In the picker tests today is 15 June 2026,
 * and the steps build on each other, so their order matters.
 */
#include "core/ui/DatePicker.h"

#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using DatePickerTest = CoreTest;

TEST(CalendarTest, AMonthThatStartsOnSundayShowsTheWholeWeekBefore) {
    // 1 February 2026 is a Sunday, yet the grid leads with a full week of January: 7 + 28 + 7 = 42
    // dates, up to 7 March.
    const std::vector<DateTime> february = CalendarDates({2026, 2, 14}, E_CalendarType::Day);
    EXPECT_EQ(february.front(), (DateTime{2026, 1, 25}));
    EXPECT_EQ(february.back(), (DateTime{2026, 3, 7}));
    // A page of years opens five years back. 2019 has no 29 February, so the day drops to the
    // 28th.
    EXPECT_EQ(CalendarDates({2024, 2, 29}, E_CalendarType::Year).front(), (DateTime{2019, 2, 28}));
}

TEST(CalendarTest, OnlyTheStandardDayTitlePadsItsFigures) {
    using enum E_CalendarType;
    const DateTime early{987, 6, 5};
    EXPECT_EQ(CalendarTitle(early, Day, E_DisplayType::Standard), "06/05/0987");
    EXPECT_EQ(CalendarTitle(early, Day, E_DisplayType::Chinese), "987年6月5日");
    EXPECT_EQ(CalendarTitle(early, Month, E_DisplayType::Standard), "987/6");
    EXPECT_EQ(CalendarTitle(early, Month, E_DisplayType::Chinese), "987年6月");
    EXPECT_EQ(CalendarTitle(early, Year, E_DisplayType::Standard), "987");
    EXPECT_EQ(CalendarTitle(early, Year, E_DisplayType::Chinese), "987年");
}

TEST(CalendarTest, TypedDatesAreCheckedForTheirFormOnly) {
    const DateTime today{2026, 6, 5};
    // Length counts letters, not bytes: the year in Chinese numerals takes more than four bytes
    // and still gets its slashes.
    const std::pair<const char*, const char*> cases[] = {
        {"20240229xx", "2024/02/29"}, {"2025/1/2", "2025/1/2"},     {"2025/2/30", "2025/2/30"},
        {"20251302", "2025/13/02"},   {"abcd01ef", "abcd/01/ef"},   {"二〇二五0102", "二〇二五/01/02"},
        {"", "2026/06/05"},           {"2025-01-02", "2026/06/05"}, {"2025/1", "2026/06/05"},
        {"1/2/3/4", "2026/06/05"},    {"yesterday", "2026/06/05"},  {"2025011", "2026/06/05"},
        {"2025ab02", "2026/06/05"},   {"2025/x/1", "2026/06/05"},
    };
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(CheckTypedDate(typed, today), shown) << typed;
    }
}

TEST_F(DatePickerTest, PicksADayThroughYearsAndMonths) {
    DatePicker& picker = DatePicker::Add(Scenes::Root(), "From", {0, 300});
    EXPECT_EQ(picker.DateText(), "2026/06/15");
    // Cells count from 0. TimeButton climbs from days to months, then to years; LastButton turns a
    // page back, where cell 6 is 2015. MonthCell1 is February, whose grid starts on 25 January, so
    // cell 8 is the 2nd.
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
    EXPECT_EQ(picker.GetCalendar().CalendarType(), E_CalendarType::Month);
}

TEST_F(DatePickerTest, TakesTypedAndPickedDates) {
    InputDatrPicker& picker = InputDatrPicker::Add(Scenes::Root(), "From", {0, 300}, {220, 52}, E_DisplayType::Chinese);
    Tap("From");
    // June 2026 starts on a Monday, so cell 0 is 31 May and cell 1 the 1st.
    Tap("DayCell1");
    EXPECT_EQ(picker.DateText(), "2026年6月1日");

    picker.GetNode().Get<InputField>().Focus();
    Input::InjectText("20250304");
    Input::InjectKey(Key::Return, true);
    engine.Step();
    // Typed text gets slashes even though this picker words its picked dates in Chinese.
    EXPECT_EQ(picker.DateText(), "2025/03/04");
    EXPECT_EQ(picker.Date(), (DateTime{2026, 6, 1}));
}

}  // namespace
}  // namespace gh
