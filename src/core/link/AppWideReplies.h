// The handlers that keep the stores up to date for the whole run.
#pragma once

#include "base/Object.h"

namespace gh {

void SubscribeAppWideReplies(const Object& owner);

}  // namespace gh
