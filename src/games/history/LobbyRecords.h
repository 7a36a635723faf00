// A game's records, which can be read in the machine lobby before taking a seat: the shared history window and a
// button that opens it.
#pragma once

#include "core/text/Phrase.h"
#include "games/history/GameHistory.h"

namespace gh {

class Node;

// With `clickSound`, the button sounds the hall's click as it opens the window.
void AddRecordsToLobby(Node& lobby, HistoryDescriptor game, Phrase buttonText, bool clickSound = false);

}  // namespace gh
