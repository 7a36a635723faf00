/*
 * Turns numbers into text by a pattern, and into integers without overflow. FormatNumber has
 * ReadPattern reduce the pattern to a Picture, gets the rounded digits from ScaledDigits as one
 * string with no point, then pads, splits, trims and groups that string. Rounding for text is thus
 * done on decimal digits, while the Round functions work on the binary value.
 */
#include "base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Log.h"
#include "base/Strings.h"

namespace gh {
namespace {

// A pattern may ask for no more digits or decimals than this; a count outside 0 to this is held to it.
constexpr int kMostPlaces = 99;

int Places(std::string_view count, int otherwise) {
    return std::clamp(ParseInt(count).value_or(otherwise), 0, kMostPlaces);
}

struct Picture {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool thousands = false;
};

Picture ReadPattern(std::string_view pattern) {
    const std::string letter = ToUpper(pattern.substr(0, 1));
    if (letter == "D") return {.leastDigits = Places(pattern.substr(1), 1)};
    if (letter == "N" || letter == "F") {
        const int decimals = Places(pattern.substr(1), 2);
        return {1, decimals, decimals, letter == "N"};
    }
    // In "#,##0.0#" the one 0 before the point asks for at least one digit, the comma for
    // thousands, and "0#" for one to two decimals.
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    // With no point in the pattern, size + 1 would lie past the end and substr would throw.
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));
    const auto places = [](std::size_t count) { return static_cast<int>(std::min<std::size_t>(count, kMostPlaces)); };
    return {places(std::ranges::count(whole, '0')), places(std::ranges::count(fraction, '0')), places(fraction.size()),
            Contains(whole, ",")};
}

// The digits of magnitude * 10^decimals, rounded in decimal so that 1.005 rounds up as it reads.
std::string ScaledDigits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.14e}", magnitude);
    // How many digits survive, counted from the first significant one. For 1.005 and 2 decimals it
    // is 3: "01005" is cut to "0100", the dropped 5 rounds it up to "0101", and "101" is returned.
    const int kept = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1 + decimals;
    if (kept < 0) return "";

    // The leading 0 leaves room for a carry, as when 9.99 at one decimal becomes "100".
    std::string digits = "0" + scientific.substr(0, 1) + scientific.substr(2, 14);
    digits.resize(kept + 2, '0');
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); roundUp && ++*digit > '9'; ++digit) *digit = '0';
    // Zero loses all its digits and comes back empty, which FormatNumber relies on for the sign.
    return digits.erase(0, digits.find_first_not_of('0'));
}

template <class Int>
Int Saturate(double value) {
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer becomes 2^63 as a double, one too many, so the test must be >= to
    // keep that value from the cast.
    if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (value <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, and 3.5 gives
    // 4.
    return std::nearbyint(value * scale) / scale;
}

double RoundHalfAway(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

int SaturateToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t SaturateToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return SaturateToInt(std::nearbyint(value));
}

int BoundSetting(std::string_view name, int value, int least, int most) {
    const int bounded = std::clamp(value, least, most);
    if (bounded != value) LogWarning("The server's {} of {} is out of bounds; {} is used", name, value, bounded);
    return bounded;
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";

    const Picture picture = ReadPattern(pattern);
    std::string digits = ScaledDigits(std::abs(value), picture.mostDecimals);
    // Decided after rounding, so -0.001 with "F2" reads "0.00" and not "-0.00".
    const bool negative = value < 0 && !digits.empty();
    // Makes sure that the split below has enough digits: 0.05 with "F2" arrives as "5" and is
    // padded to "005", which splits into "0" and "05".
    const int padding = picture.leastDigits + picture.mostDecimals - static_cast<int>(digits.size());
    digits.insert(0, std::max(padding, 0), '0');

    std::string whole = digits.substr(0, digits.size() - picture.mostDecimals);
    std::string fraction = digits.substr(whole.size());
    while (std::ssize(fraction) > picture.leastDecimals && fraction.back() == '0') fraction.pop_back();
    // Goes from right to left, so an inserted comma doesn't shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (auto at = std::ssize(whole) - 3; picture.thousands && at > 0; at -= 3) whole.insert(at, ",");
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string FormatNumber(double value) {
    return FormatNumber(value, "0.###############");
}

}  // namespace gh
