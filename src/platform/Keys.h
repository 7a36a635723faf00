// Translates the window system's key codes. Internal to the platform layer.
#pragma once

#include <cstdint>

#include "platform/InputEvent.h"

namespace gh {

Key KeyFromCode(std::int32_t code);

}  // namespace gh
