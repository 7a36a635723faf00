// How AnchorOdysseyPlus's records read in the history window.
#pragma once

#include "games/history/GameHistory.h"
#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::anchor_odyssey_plus {

// "cells;line awards;watches;bought", as the dealer writes it. The watches on the boards show their credit in bets
// per line or their jackpot's face. A record with a watch game has a second page: the grid as it ended, a row for the
// credit watches and one for each jackpot caught, and the game's total. A kind the game doesn't know shows a bare
// watch and gets no row.
HistoryRound ReadRecord(const HistoryRow& row);

// The window, in the game and in the machine lobby. While a round is in play the first record of every page is held
// back, except after the window's first opening during that round, which lists it until the round is over. A busy reply
// frees the search, and the query's five seconds still run out with the busy tip; they stop while the window is closed
// and run on when it opens again. The close button empties the list, and each opening and closing puts the dates,
// period and page size back to their first choices. A reply is drawn at the page size chosen when it comes, and the
// pages turn at the size last drawn; after a period without rounds the next page asks for page 1. Rows stand 125 apart,
// every amount in the same colour; the marks show at the end reached, the one over the list only over more than three
// rows. The detail names no record: its row in the list does.
HistoryDescriptor Records();

// Set through a watch game, which is no round in play: the window holds its record back all the same.
bool& HistorySpoiler();

}  // namespace gh::anchor_odyssey_plus
