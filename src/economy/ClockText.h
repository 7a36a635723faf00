#pragma once

#include <fmt/format.h>

#include "base/DateTime.h"

namespace gh {

// "12:00 AM" for midnight, "03:05 PM" in the afternoon.
inline std::string ClockText(const DateTime& time) {
    return fmt::format("{:02}:{:02} {}", (time.hour + 11) % 12 + 1, time.minute, time.hour < 12 ? "AM" : "PM");
}

}  // namespace gh
