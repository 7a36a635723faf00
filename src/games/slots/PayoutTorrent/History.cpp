#include "games/slots/PayoutTorrent/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/PayoutTorrent/Rules.h"

namespace gh::payout_torrent {
namespace {

constexpr float kNoteRise = 10;         // of the list's board over its place, when a free game's note is under it
constexpr float kDetailLine = 112;      // of the detail's rows
constexpr float kRoomUnderLines = 336;  // of each page's table, below its rows
constexpr const char* kRespinTitle = " Respin ";  // the respin page's title, the same in every language

// The detail draws a wild doubled in a free spin whose type is 7 or even: those of the x2 buff.
bool DoublesWilds(const RecordText& free) {
    const int type = free.Int(1);
    return free.Count() > 3 && free[3] != "0" && (type == 7 || (type != 0 && type % 2 == 0));
}

// A board at `piece` of the record and its wins after it, each "line_key_multiplier_pay_win". The pay is written as
// an amount, like the win. A burst comes as a line numbered 100 and its bombs: it is written "X" and their count, in
// the place of a line's picture, at the line bet as a line is.
HistoryBoard BoardOf(const RecordText& parts, int piece, bool doubledWilds) {
    Board board = parts.Cut(piece, ',').Ints();
    std::ranges::replace(board, Wild, doubledWilds ? Wildx2 : Wild);
    return HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows());
}

HistoryStep ReadStep(const RecordText& parts, int piece, const HistoryRow& row, bool doubledWilds) {
    HistoryStep step{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {piece + 1}, kDetailLine) + kRoomUnderLines,
                     .board = BoardOf(parts, piece, doubledWilds)};
    for (const RecordText& win : parts.Entries(piece + 1)) {
        if (!win.Has(4)) {
            step.lines.emplace_back();  // an entry cut short is an empty row, and adds nothing to the total
            continue;
        }
        const int line = win.Int(0);
        const std::string odds = HistoryText(win.Number(3));
        if (line > kBurstLineBase) {
            step.lines.push_back({.label = fmt::format("X{}", line - kBurstLineBase),
                                  .odds = odds,
                                  .bet = ParseDouble(row.bet),
                                  .win = win.Number(4)});
        } else {
            step.lines.push_back(PayLineRow(kGrid, kLines, line, odds, row, win.Number(4)));
        }
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(4, '_');
    HistoryRound round;
    NoteFreeSpin(round, free, 2);
    const bool freeSpin = round.free;
    const bool doubledWilds = DoublesWilds(free);
    round.steps.push_back(ReadStep(parts, 0, row, doubledWilds));
    if (parts.Has(2)) {
        round.steps.push_back(ReadStep(parts, 2, row, doubledWilds));
        round.steps.back().title = Phrase(kRespinTitle);
    }
    // The list colours every round of a free game, the one that won it too; the detail only its free spins. The
    // list's board draws the wilds as they were sent, and rises over the free game's note.
    round.free = free.Has(0);
    if (round.free) {
        round.listNoteUnder = true;
        round.listInset = kNoteRise;
    }
    if (doubledWilds) {
        round.thumbnail = [board = BoardOf(parts, 0, false)](Node& area) { DrawHistoryBoard(area, board, true); };
    }
    for (HistoryStep& step : round.steps) {
        step.free = freeSpin;
    }
    // A bought round's totals give the bet that was played, not the price; neither its row nor its detail says that it
    // was bought.
    if (free[0] == "2") {
        MarkBought(round, row.totalBet);
        round.marks.pop_back();
    }
    return round;
}

}  // namespace gh::payout_torrent
