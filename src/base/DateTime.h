// A calendar date and time of day, with no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;

    // The computer's local time. Game code asks `Time::Date()` instead, which tests can set.
    static DateTime SystemNow();
    // Reads "2026-12-26" or "2026/12/26", then optionally " 17:05", " 17:05:09" or "T17:05:09.250". Empty for
    // anything else, an impossible date included.
    static std::optional<DateTime> Parse(std::string_view text);
    static int DaysInMonth(int year, int month);

    auto operator<=>(const DateTime&) const = default;

    bool IsValid() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // The start of this day.
    DateTime Date() const { return {year, month, day}; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    double SecondsSince(const DateTime& earlier) const;

    // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, ss and fff in the pattern.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
};

}  // namespace gh
