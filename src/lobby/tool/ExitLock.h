// Whether the player may leave the seat once the tool buttons are released.
#pragma once

#include "core/traits/ToolPlane.h"

namespace gh {

bool MayLeave(ExitRule rule);

}  // namespace gh
