// A pop-up calendar that shows the days of a month, the months of a year, or twelve years.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Build.h"

namespace gh {

enum class E_CalendarType { Day, Month, Year };
enum class E_DisplayType { Standard, Chinese };

// The dates of the grid: 42 days that start in the week before the month's first, 12 months, or 12 years.
std::vector<DateTime> CalendarDates(const DateTime& selected, E_CalendarType type);
// The calendar's title; a picker's text differs only in writing a Standard day as "yyyy/MM/dd".
std::string CalendarTitle(const DateTime& date, E_CalendarType type, E_DisplayType display);

class Calendar : public Component {
public:
    static constexpr Vec2 kSize{400, 392};

    // The node "Calendar", hidden at first and drawn over its neighbours.
    static Calendar& Add(NodeArg parent, Vec2 at, E_DisplayType display);

    Event<const DateTime&> onDayClick;
    Event<const DateTime&> onMonthClick;
    Event<const DateTime&> onYearClick;

    E_CalendarType CalendarType() const { return type_; }
    E_DisplayType DisplayType() const { return display_; }
    const DateTime& Selected() const { return selected_; }
    void Select(const DateTime& date);

private:
    void BuildTitle();
    void BuildGrids();
    void ZoomOut();
    void Page(int direction);
    void PickCell(std::size_t index);
    void Refresh();

    E_CalendarType type_ = E_CalendarType::Day;
    E_DisplayType display_ = E_DisplayType::Standard;
    DateTime selected_;
    Ref<Text> title_;
    Ref<Node> weeks_;
    Ref<Node> days_;
    Ref<Node> months_;
    std::vector<Ref<Button>> dayCells_;
    std::vector<Ref<Button>> monthCells_;
};

}  // namespace gh
