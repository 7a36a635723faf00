// How Tidelord8's bet history reads its records.
#pragma once

#include "games/fish/history/FishRecord.h"

namespace gh::tidelord8 {

fish::FishHistoryStyle HistoryStyle();

}  // namespace gh::tidelord8
