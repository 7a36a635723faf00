/*
 * Date arithmetic goes through a count of milliseconds: ToInstant turns the fields into a chrono
 * time point, the sum is done there, and FromInstant splits the result, so carries over days,
 * months and leap years need no code here. AddMonths is the exception and works on the fields,
 * since months differ in length. No time zone is kept; the local offset comes in once, in
 * SystemNow.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "base/Strings.h"

namespace gh {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

chrono::sys_days ToDays(const DateTime& date) {
    return chrono::year(date.year) / date.month / date.day;
}

Instant ToInstant(const DateTime& date) {
    return ToDays(date) + chrono::hours(date.hour) + chrono::minutes(date.minute) + chrono::seconds(date.second) +
           chrono::milliseconds(date.millisecond);
}

DateTime FromInstant(Instant instant) {
    // Floor, not truncation, keeps the time of day from going negative before 1970: -1 ms becomes
    // 23:59:59.999 on 1969-12-31.
    const auto days = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(days);
    const chrono::hh_mm_ss time(instant - days);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count())};
}

}  // namespace

DateTime DateTime::SystemNow() {
    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the offset from UTC makes FromInstant, which knows no zones, split out the local wall
    // clock.
    return FromInstant(chrono::floor<chrono::milliseconds>(now) + chrono::seconds(local.tm_gmtoff));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    auto pieces = SplitNonEmpty(text, "-/ T:.");
    // Three pieces are a date, and five to seven add a time. Four would be an hour without its
    // minutes.
    if (pieces.size() < 3 || pieces.size() == 4 || pieces.size() > 7) return std::nullopt;
    // The last piece is a decimal fraction, not a count: "5" becomes 500 ms, and "1234" is cut to
    // 123.
    if (pieces.size() == 7) pieces.back().resize(3, '0');

    DateTime date;
    int* const fields[] = {&date.year,   &date.month,  &date.day,        &date.hour,
                           &date.minute, &date.second, &date.millisecond};
    // A piece that is no number becomes -1, which lies outside the range of every field, so
    // IsValid refuses it.
    for (std::size_t i = 0; i < pieces.size(); ++i) *fields[i] = ParseInt(pieces[i]).value_or(-1);
    return date.IsValid() ? std::optional(date) : std::nullopt;
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

bool DateTime::IsValid() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: year and month are checked first, so DaysInMonth is asked only about a
    // real month.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, DaysInMonth(year, month)) &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59) && within(millisecond, 0, 999);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(ToDays(*this)).c_encoding());
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromInstant(ToInstant(*this) + chrono::milliseconds(std::llround(seconds * 1000)));
}

DateTime DateTime::AddDays(int days) const {
    return FromInstant(ToInstant(*this) + chrono::days(days));
}

DateTime DateTime::AddMonths(int months) const {
    // Months counted from year 0. For 2024-01-31 plus 1 this is 24289, which splits into year 2024
    // and month 2, and the day drops to 29.
    const int index = year * 12 + month - 1 + months;
    DateTime moved = *this;
    moved.year = index / 12;
    moved.month = index % 12 + 1;
    moved.day = std::min(day, DaysInMonth(moved.year, moved.month));
    return moved;
}

double DateTime::SecondsSince(const DateTime& earlier) const {
    return chrono::duration<double>(ToInstant(*this) - ToInstant(earlier)).count();
}

std::string DateTime::Format(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", year}, {"yy", year % 100}, {"MM", month},  {"M", month},   {"dd", day},         {"d", day},
        {"HH", hour},   {"H", hour},        {"mm", minute}, {"ss", second}, {"fff", millisecond}};
    std::string text(pattern);
    // Longer tokens come before their shorter forms, or "M" would break up "MM". The digits put in
    // hold no letters, so later tokens can't match them. The token's length is the least width:
    // March is "03" for MM and "3" for M.
    for (const auto& [token, value] : fields) text = Replace(text, token, fmt::format("{:0{}}", value, token.size()));
    return text;
}

}  // namespace gh
