// The start that the records of the three-by-three slots have in common.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::classic {

std::string SymbolPicture(int symbol);

// Of the detail's rows.
inline constexpr float kDetailLine = 112;

HistoryBoard ReadCells(const RecordText& parts);
// A row with the line's diagram and number.
HistoryLine LineRow(int line);
// Field 0, the cells, and field 1: "line_key_odds_win" for each line.
HistoryStep ReadCellsAndLines(const RecordText& parts, const HistoryRow& row);
// The same, on a table that allows a row for every entry of fields 1 and 2, an empty field allowing none.
HistoryStep ReadCellsAndLinesWithRoom(const RecordText& parts, const HistoryRow& row);

// How the games' windows differ.
struct HistoryWindow {
    bool pageTextAtOnce = false;      // a page turn writes the new page's number before its records come
    bool closeResetsFilters = false;  // closing also puts the period and the page size back to their first choices
    float rowHeight = 125;            // of the list
    // The marks at the list's ends wait for a former list: a search shows them only if the reply before it held
    // records, and the pages turned since keep count of them.
    bool marksWaitForAFormerList = false;
    // With marksWaitForAFormerList: the reply before is the last that came, drawn or not, as one that came while the
    // window was closed; otherwise the last drawn.
    bool formerListIsTheLastReply = false;
    // A record that the game's reading leaves out keeps its row's height, empty, under the rows; the first record is
    // left out so before the round in play could hold it back.
    bool leftOutKeepTheirRoom = false;
    // Of the row of the round in play, what the list gives up; the rest stays under the rows.
    float heldBackShare = 70;
};

// The window of these slots: every page holds back its first record while a round is in play, and the list is then 70
// shorter than its rows were with it; a busy reply ends no wait before the query's five seconds are out, and a query's
// five seconds stop with the window and run on as it opens again; the marks at the list's ends show as an end is
// reached, the one under it however little the list scrolls and the one over it only over more than three rows, and
// stay till the list stands between its ends; the close button empties the list, and where it puts the period and the
// page size back, the dates follow only a period that goes back to today; a reply is drawn at the page size chosen as
// it comes, a page turn goes on at the page size that the page on show was drawn at, and a reply without records leaves
// the next-page arrow asking for page 1; and, opened for the first time during a round, the window lists that round's
// record till the round is over.
HistoryDescriptor ClassicHistory(std::function<HistoryRound(const HistoryRow& row)> read, HistoryWindow window);

// The record pages of the classic slots whose marks wait for a former list: on top of ClassicHistory, a button beside
// the search puts the period and the page size back to their first choices, and the dates to today only as the period
// goes back. The detail writes no serial number or time over its table.
HistoryDescriptor ClassicRecordPages(std::function<HistoryRound(const HistoryRow& row)> read, HistoryWindow window);

}  // namespace gh::classic
