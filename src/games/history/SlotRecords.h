// The rows and notes that the records of most slots come to.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/Strings.h"
#include "core/Stores.h"
#include "games/history/GameHistory.h"
#include "slot/kit/rules/Lines.h"

namespace gh {

// A server may list a whole free game at once, under the serial number of the newest record: while the free game runs,
// the rows after that one which share its number, less the spins played so far, are still to come. With
// `knownTotal`, only once the free game's count of spins has come.
// `running` says whether the free game runs; by default, whether it runs now.
inline bool IsUnplayedFreeSpinOf(bool running, const std::vector<HistoryRow>& page, int index, bool knownTotal) {
    const auto sharesSerial = [&page](const HistoryRow& row) { return row.serialNO == page.front().serialNO; };
    if (!running || (knownTotal && Round().FreeGameRoundTotal == 0) || index == 0 || !sharesSerial(page.at(index))) {
        return false;
    }
    return index <= std::ranges::count_if(page, sharesSerial) - 1 - Round().FreeGameRound;
}

inline bool IsUnplayedFreeSpin(const std::vector<HistoryRow>& page, int index, bool knownTotal = true) {
    return IsUnplayedFreeSpinOf(Round().FreeGameAction, page, index, knownTotal);
}

// The window of `history` leaves out those spins of a free game that ran as the page was asked for, whatever it does
// by the time the reply is drawn.
inline void HideUnplayedFreeSpins(HistoryDescriptor& history, bool knownTotal = true) {
    auto runningAsAsked = std::make_shared<bool>(false);
    history.asking = [runningAsAsked] { *runningAsAsked = Round().FreeGameAction; };
    history.hides = [runningAsAsked, knownTotal](const std::vector<HistoryRow>& page, int index) {
        return IsUnplayedFreeSpinOf(*runningAsAsked, page, index, knownTotal);
    };
}

// The board that the record writes in `cells`. One that doesn't fill the grid, or holds a symbol outside `first` to
// `last`, throws.
inline Board CheckedBoard(const RecordText& cells, const Grid& grid, int first, int last) {
    Board board = cells.Ints();
    if (std::ssize(board) != grid.CellCount() ||
        std::ranges::any_of(board, [&](int symbol) { return symbol < first || symbol > last; })) {
        throw std::invalid_argument(fmt::format("not a board of {} symbols", grid.CellCount()));
    }
    return board;
}

// A step with the board whose cells are that piece of the record.
inline HistoryStep BoardStep(const RecordText& parts, int piece, const Grid& grid) {
    return {.board = HistoryBoard::Of(parts.Cut(piece, ',').Ints(), grid.Reels(), grid.MaxRows())};
}

// How far a detail's table scrolls when it allows `pitch` for each piece of these parts of the record, each cut at
// ",": the empty piece after a last "," too, though none for an empty part.
inline float ListedLength(const RecordText& parts, std::initializer_list<int> pieces, float pitch) {
    int count = 0;
    for (const int piece : pieces) count += parts.Cut(piece, ',').Count();
    return static_cast<float>(count) * pitch;
}

// Line `number`, counted from 1, at the record's line bet: its picture alone names it, with no caption beside it.
inline HistoryLine PayLineRow(const Grid& grid, const LineTable& lines, int number, std::string odds,
                              const HistoryRow& row, double win) {
    return {
        .path = RowsOf(grid, lines.at(number - 1)), .odds = std::move(odds), .bet = ParseDouble(row.bet), .win = win};
}

// So many of a symbol, anywhere in the window.
inline HistoryLine SymbolCountRow(int symbol, int count, std::string odds, double win) {
    return {.icon = fmt::format("Symbol{}", symbol),
            .label = fmt::format("X{}", count),
            .odds = std::move(odds),
            .win = win};
}

// The fields of a ways win, "key_odds_ways_win"; the key is symbol x 10 + reels.
enum WaysField { kWaysKey, kWaysOdds, kWaysCount, kWaysWin };

inline HistoryLine WaysRow(const RecordText& entry, const HistoryRow& row) {
    const int key = entry.Int(kWaysKey);
    return {.icon = fmt::format("Symbol{}", key / 10),
            .label = Tr("history.reelsAndWays", key % 10, entry.Int(kWaysCount)),
            .odds = entry[kWaysOdds],
            .bet = ParseDouble(row.bet),
            .win = entry.Number(kWaysWin)};
}

// "(total-played)" from field `first` and the next, if they are there; "total-played" unless `bracketed`.
inline void NoteFreeSpin(HistoryRound& round, const RecordText& fields, int first = 0, bool bracketed = true) {
    if (fields.Has(first)) {
        const std::string counts = fmt::format("{}-{}", fields[first], fields[first + 1]);
        round.note = bracketed ? "(" + counts + ")" : counts;
        round.free = fields.Int(first + 1) >= 1;
    }
}

// The width, across only, of a win's text in the detail's table, which is drawn narrower as it grows long: from 10
// characters, and again at 11 and 12.
inline float HistoryWinWidth(double amount) {
    const auto length = std::ssize(DecodeUtf8(UserInterfaceInfo().HistoryConvertRatioForText(amount)));
    return length >= 12 ? 0.7f : length == 11 ? 0.8f : length == 10 ? 0.9f : 1;
}

// Totals a round of a bought game. The total of a step that won shows the bet that was played, not the price that was
// paid: the price over `multiple`, by default the room's; a step without a win has no total row, as in any other
// record.
inline void TotalBought(HistoryRound& round, double paid, double multiple = 0) {
    if (multiple <= 0) multiple = Room().IndepGameBetMulti;
    for (HistoryStep& step : round.steps) {
        double win = 0;
        for (const HistoryLine& line : step.lines) {
            win += line.win.value_or(0);
        }
        if (win > 0) {
            step.total = HistoryTotal{.bet = multiple > 0 ? paid / multiple : paid, .win = win};
        } else {
            step.total.reset();
        }
    }
}

// Marks a round of a bought game "Bought", and totals it as above.
inline void MarkBought(HistoryRound& round, double paid, double multiple = 0) {
    round.marks.push_back(Tr("history.bought"));
    TotalBought(round, paid, multiple);
}

}  // namespace gh
