// The opening film: a flight over the temples, the princess with her fire, and the logo.
#pragma once

#include "slot/kit/DailyOpening.h"

namespace gh::hoard_of_tolan {

Routine PlayOpening(DailyOpening& opening);

}  // namespace gh::hoard_of_tolan
