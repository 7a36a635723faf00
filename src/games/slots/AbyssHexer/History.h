// How a record of AbyssHexer reads: a page for the grid, and one more after the extra reel of the orb feature.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::abyss_hexer {

// A record as games/history/ScreenRecord.h reads it. Award lines 26 and 27 are the orbs' award, without and with a
// purple orb. A record that does not read so throws, and its row stays blank.
HistoryRound ReadRecord(const HistoryRow& row);
// The list's miniature of a record's first board: its multipliers of two figures two thirds the size of one figure's,
// a hundred half of it, each the lower for it.
HistoryBoard Miniature(HistoryBoard board);
// The window: rows 125 apart, the round in play held back on every page, a busy reply waited out to the end of its
// five seconds, a query out as the window closes keeping the search busy, and the close button starting the list again.
HistoryDescriptor Records();

}  // namespace gh::abyss_hexer
