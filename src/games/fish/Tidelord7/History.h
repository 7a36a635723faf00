// How Tidelord7's bet history reads its records.
#pragma once

#include "games/fish/history/FishRecord.h"

namespace gh::tidelord7 {

fish::FishHistoryStyle HistoryStyle();
HistoryDescriptor HistoryWindow();

}  // namespace gh::tidelord7
