// The flying coins are shared with the reward pages, and so live in the core.
#pragma once

#include "core/ui/MoneyController.h"
