// The record of a slot whose lines pay from both ends and whose scatters chain from either end:
// "cells;lines from the left;from the right;left chain;right chain". A line is "number_award_wild_win", a chain
// "award_wild_win"; the award is a prize's number, which the game turns into its symbol, count and pay.
#pragma once

#include <functional>

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/rules/Lines.h"

namespace gh {

struct BothWaysRecord {
    const Grid& grid;
    const LineTable& lines;  // those from the left, then those from the right
    std::function<Win(int award)> awardOf;
    int wild = 0;
    int scatter = 0;
    // Before the count of a chain.
    std::string_view countMark = "X";
    // The wild field is the factor of the wilds in the win, written beside its badge.
    bool wildFactor = false;
    // How the factor is written after the label: a phrase of the label and the factor.
    std::string_view wildFactorPhrase = "history.wildFactor";
    // Where no caption stands before it, the factor alone is written "X" and the figure; off, "ODDS X" and the figure.
    bool bareWildFactor = false;
    // The lines from the left all come first and then those from the right, each side as the record gives them,
    // instead of both sides by number.
    bool sidesInTurn = false;
    // Both sides' lines are put in order by exchanges, each place taking any later line of a lower number; of two lines
    // on one number, the first can so end up behind the second.
    bool exchangeOrder = false;
    // A chain's bet is the record's bet per line, as a line's is; otherwise it reads "-".
    bool chainBet = false;
    // A chain that two or more wilds' worth multiplies writes "X" and the factor after its count.
    bool chainFactor = false;
    // Each line carries an arrow towards the end it pays from; off, the lines of both ends look alike.
    bool sideArrows = true;
    // A line that lacks one of its four figures keeps its place as a blank row and adds nothing.
    bool blankLineOnMissingFigure = false;
    // Where both sides' lines are listed together, a line that lacks one of its four figures is left out, and an empty
    // entry between lines is passed over; a line of one side alone, or a chain, that lacks a figure keeps its place as
    // a blank row and adds nothing.
    bool leavesOutShortLinesWhenJoined = false;
};

// Lines of both sides are listed by number (or side by side, see `sidesInTurn`); those of one side alone as the record
// gives them; the chains after them.
HistoryRound ReadBothWaysRecord(const HistoryRow& row, const BothWaysRecord& form);

}  // namespace gh
