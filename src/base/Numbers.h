// Rounding and number texts, always with "." for the point and "," between thousands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gh {

// Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2.
double RoundHalfEven(double value, int decimals = 0);
// Halves go away from zero.
double RoundHalfAway(double value, int decimals = 0);

// Toward zero; a value that doesn't fit gives the nearest that does, and NaN gives 0.
int SaturateToInt(double value);
std::int64_t SaturateToInt64(double value);
// RoundHalfEven, then SaturateToInt.
int RoundToInt(double value);

// A server's setting that sizes, counts or indexes something, held to `least`..`most`; a value outside is logged as a
// warning that names the setting.
int BoundSetting(std::string_view name, int value, int least, int most);

// Formats by a pattern. "N2" has thousands and two decimals, "F2" only the decimals, "D3" at least three digits.
// In a picture such as "#,##0.00", "0.##" or "00", a "0" always shows a digit, a "#" only a significant one, and a
// "," asks for thousands. The value is read to 15 significant digits, and halves round away from zero. Any pattern
// gives a text: a count below 0 counts as 0, and none goes over 99.
std::string FormatNumber(double value, std::string_view pattern);
// The value to 15 significant digits, without trailing zeros: "100", "0.25".
std::string FormatNumber(double value);

}  // namespace gh
