// Tidelord and its editions 2 to 6 are one game: an edition differs only in the seas and kings it carries.
#pragma once

#include "games/fish/history/FishRecord.h"
#include "rooms/GameDescriptor.h"

namespace gh::tidelord {

GameDescriptor DescribeEdition(GameKind kind);
fish::FishHistoryStyle HistoryStyle();
HistoryDescriptor HistoryWindow();

}  // namespace gh::tidelord
