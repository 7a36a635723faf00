/*
 * Shows a grid of days, months or years and lets the player move between them. The selected date
 * and the page type are the whole state: paging, zooming and picking change them, then Refresh
 * rewrites the title and cells from them. CalendarDates decides which date each cell stands for,
 * both when cells are drawn and when one is picked, so the two can't disagree. The grids are built
 * once and reused for every page.
 */
#include "core/ui/Calendar.h"

#include "core/ui/Look.h"

namespace gh {
namespace {

constexpr int kWeekLength = 7;
// Six weeks. The longest case is a month of 31 days that starts on a Sunday: 7 days before it and
// 31 of its own make 38.
constexpr int kDayCells = 42;
constexpr int kMonthCells = 12;
// The selected year is the sixth cell: 2024 shows 2019 to 2030.
constexpr int kYearsBefore = 5;
// Beyond them a page of the grid would leave the dates that can be written.
constexpr int kFirstYear = 7;
// The page of 9993 ends with 9993 + 6 = 9999.
constexpr int kLastYear = 9993;

// Starts with Sunday, as the day grid does; the two must keep the same order, or the headings
// would stand over the wrong columns.
constexpr std::array kWeekNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array kChineseWeekNames{"日", "一", "二", "三", "四", "五", "六"};
constexpr std::array kMonthNames{"Jan.", "Feb.", "Mar.",  "Apr.", "May.", "Jun.",
                                 "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
constexpr std::array kChineseMonthNames{"一月", "二月", "三月", "四月", "五月",   "六月",
                                        "七月", "八月", "九月", "十月", "十一月", "十二月"};

constexpr Color kPaper = Rgb(0xFBF7EC);
constexpr Color kHeader = Rgb(0x3B2484);
constexpr TextStyle kCellText{.size = 22, .color = kBlack, .wrap = false};

// The label starts empty and is filled by Refresh. The clear colour hides the button's own
// picture, leaving the text on the paper.
Button& AddCell(Node& grid, const std::string& name, Vec2 size) {
    Button& cell = AddButton(grid, name, "Rounded", {}, size, "", kCellText);
    cell.GetNode().color = kClear;
    return cell;
}

}  // namespace

// The position in the result is the cell's index, so its size has to match the number of cells
// built: 42 for days, 12 for the others.
std::vector<DateTime> CalendarDates(const DateTime& selected, E_CalendarType type) {
    std::vector<DateTime> dates;
    if (type == E_CalendarType::Day) {
        const DateTime first{selected.year, selected.month, 1};
        // A month that starts on a Wednesday (3) has three days before it. One that starts on a
        // Sunday (0) gets a whole week, so the first row always shows some of the month before.
        const int daysBefore = first.DayOfWeek() == 0 ? kWeekLength : first.DayOfWeek();
        for (int cell = 0; cell < kDayCells; ++cell) {
            dates.push_back(first.AddDays(cell - daysBefore));
        }
        return dates;
    }
    for (int cell = 0; cell < kMonthCells; ++cell) {
        // A month cell stands for the first of that month, while a year cell moves the selected
        // date by whole years: cell 5 moves it by 0, cell 11 by 72 months.
        dates.push_back(type == E_CalendarType::Month ? DateTime{selected.year, cell + 1, 1}
                                                      : selected.AddMonths((cell - kYearsBefore) * 12));
    }
    return dates;
}

std::string CalendarTitle(const DateTime& date, E_CalendarType type, E_DisplayType display) {
    // Only the Standard day pads its figures; the year of the others has as many digits as it needs.
    const bool chinese = display == E_DisplayType::Chinese;
    switch (type) {
        case E_CalendarType::Day:
            return chinese ? fmt::format("{}年{}月{}日", date.year, date.month, date.day) : date.Format("MM/dd/yyyy");
        case E_CalendarType::Month:
            return chinese ? fmt::format("{}年{}月", date.year, date.month)
                           : fmt::format("{}/{}", date.year, date.month);
        default: return chinese ? fmt::format("{}年", date.year) : std::to_string(date.year);
    }
}

// The order matters: BuildGrids reads display_ to choose the headings, and Select writes into the
// title and cells, which have to exist by then.
Calendar& Calendar::Add(NodeArg parent, Vec2 at, E_DisplayType display) {
    Image& sheet = Hidden(AddBox(parent, "Calendar", kPaper, at, kSize, 16));
    sheet.blocksPointer = true;
    SetSorting(sheet, SortingLayer::Sys, 70);

    Calendar& calendar = sheet.GetNode().Add<Calendar>();
    calendar.display_ = display;
    calendar.BuildTitle();
    calendar.BuildGrids();
    calendar.Select(Time::Date().Date());
    return calendar;
}

// The title is itself a button: a tap on it zooms out, and Refresh writes to its label.
void Calendar::BuildTitle() {
    Image& bar = AddBox(*this, "Title", kHeader, {0, 160}, {384, 56}, 12);
    Button& time = AddButton(bar, "TimeButton", "", {}, {260, 56}, "", look::kButtonText);
    title_ = time.label;
    time.onClick.Subscribe(*this, &Calendar::ZoomOut);
    look::AddIconButton(bar, "LastButton", "Icon_Left", {-162, 0}, 46).onClick.Subscribe(*this, [this] { Page(-1); });
    look::AddIconButton(bar, "NextButton", "Icon_Right", {162, 0}, 46).onClick.Subscribe(*this, [this] { Page(1); });
}

void Calendar::BuildGrids() {
    constexpr Vec2 kDaySize{54, 46};
    constexpr Vec2 kMonthSize{120, 72};

    weeks_ = AddGrid(*this, "Weeks", {0, 112}, kWeekLength, {kDaySize.x, 28}).GetNode();
    const bool chinese = display_ == E_DisplayType::Chinese;
    // Both arrays have the same type, seven names each, which lets one loop run over either.
    for (const char* name : chinese ? kChineseWeekNames : kWeekNames) {
        AddText(weeks_, name, name, {}, {}, kCellText.Sized(chinese ? 18 : 11).Colored(kHeader));
    }

    days_ = AddGrid(*this, "Days", {0, -44}, kWeekLength, kDaySize).GetNode();
    // Three columns by four rows, used for the twelve months and the twelve years alike.
    months_ = AddGrid(*this, "Months", {0, -32}, 3, kMonthSize, {4, 4}).GetNode();
    for (std::size_t index = 0; index < kDayCells; ++index) {
        dayCells_.emplace_back(AddCell(*days_, fmt::format("DayCell{}", index), kDaySize));
        // The index is captured by value, so each cell keeps its own after the loop has moved on.
        dayCells_.back()->onClick.Subscribe(*this, [this, index] { PickCell(index); });
    }
    for (std::size_t index = 0; index < kMonthCells; ++index) {
        monthCells_.emplace_back(AddCell(*months_, fmt::format("MonthCell{}", index), kMonthSize));
        monthCells_.back()->onClick.Subscribe(*this, [this, index] { PickCell(index); });
    }
}

// Raises no event and keeps the page type, so an owner can call it from a click handler without
// setting off another click.
void Calendar::Select(const DateTime& date) {
    selected_ = date;
    Refresh();
}

// From days to months to years; on the years a further tap changes nothing.
void Calendar::ZoomOut() {
    type_ = type_ == E_CalendarType::Day ? E_CalendarType::Month : E_CalendarType::Year;
    Refresh();
}

void Calendar::Page(int direction) {
    // In months, indexed by the order of E_CalendarType. A page of years is 12 * 12 = 144 months,
    // so from 2024 the next page is that of 2036 and shows 2031 to 2042.
    constexpr std::array kMonthsPerPage{1, 12, 12 * kMonthCells};
    const int months = direction * kMonthsPerPage.at(static_cast<std::size_t>(type_));
    // A step whose year falls outside the limits is ignored, and the page stays as it was.
    if (const int year = selected_.year + months / 12; year >= kFirstYear && year <= kLastYear) {
        Select(selected_.AddMonths(months));
    }
}

void Calendar::PickCell(std::size_t index) {
    // Has to come before type_ changes, because the index only has a meaning on the page that was
    // tapped.
    selected_ = CalendarDates(selected_, type_).at(index);
    if (type_ == E_CalendarType::Day) {
        onDayClick.Raise(selected_);
    } else if (type_ == E_CalendarType::Month) {
        // Picking zooms in one step. The page type is set before the event, so a handler already
        // sees the new page, but the cells are redrawn only after it returns.
        type_ = E_CalendarType::Day;
        onMonthClick.Raise(selected_);
    } else {
        type_ = E_CalendarType::Month;
        onYearClick.Raise(selected_);
    }
    Refresh();
}

void Calendar::Refresh() {
    const bool showsDays = type_ == E_CalendarType::Day;
    weeks_->SetActive(showsDays);
    days_->SetActive(showsDays);
    months_->SetActive(!showsDays);
    title_->SetText(CalendarTitle(selected_, type_, display_));

    const auto& monthNames = display_ == E_DisplayType::Chinese ? kChineseMonthNames : kMonthNames;
    const std::vector<DateTime> dates = CalendarDates(selected_, type_);
    for (std::size_t index = 0; index < dates.size(); ++index) {
        const DateTime& date = dates[index];
        // Only the visible grid is written; the hidden one keeps its old texts until it is shown
        // again.
        Button& cell = *(showsDays ? dayCells_ : monthCells_).at(index);
        if (showsDays) {
            cell.label->SetText(std::to_string(date.day));
            // Days of the neighbouring months are greyed but can still be picked.
            cell.label->style.color = date.month == selected_.month ? kBlack : Gray(0.5f);
        } else {
            cell.label->SetText(type_ == E_CalendarType::Month ? monthNames.at(index) : std::to_string(date.year));
        }
    }
}

}  // namespace gh
