// Reads a heist record for the history window. The record is "boards;values;lines;thieves;mode": the boards of the
// spin and of each respin spin, apart by "!", each its 25 ids; their values the same way ("0" for none); the line
// awards "line_odds_bet_win,"; the thieves' awards "key_odds_bet_win,", the key naming the thief's symbol times
// ten; and the mode, empty for a paid spin, "2" for a bought one, else "kind_played_total" in a free game.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::heist {

struct HistoryLook {
    // From this id on the symbols stay bright on a respin's boards; the others are dimmed.
    int firstFeatureSymbol = 13;
    // A thief's award shows the symbol this many after its key's tens.
    int thiefPictureAfter = 0;
    // The awards stay in view whichever of the respin's boards is shown; else they stand beside the spin's alone.
    bool awardsOnEveryBoard = false;
    // A free spin that respins says so beside its place in the free game; else only its boards' titles do.
    bool freeRespinMarked = true;
    // A thief's award and the total write a win of more than eight characters narrower.
    bool narrowsLongWins = false;
    // An award that lacks its line or key, its odds or its win keeps its row, blank and out of the total.
    bool blanksIncompleteAwards = false;
};

HistoryRound ReadHeistRecord(const HistoryRow& row, HistoryLook look);

}  // namespace gh::heist
