// How Tidelord8's bet history reads its records, and how its window behaves.
#pragma once

#include "games/fish/history/FishRecord.h"

namespace gh::tidelord8 {

fish::FishHistoryStyle HistoryStyle();
HistoryDescriptor HistoryWindow();

}  // namespace gh::tidelord8
