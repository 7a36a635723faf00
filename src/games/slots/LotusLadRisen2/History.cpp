#include "games/slots/LotusLadRisen2/History.h"

#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LotusLadRisen2/Rules.h"

namespace gh::lotus_lad_risen2 {
namespace {

enum Field { kCells = 0, kWins = 1, kFree = 2 };
enum WinField { kNumber = 0, kKey = 1, kMultiplier = 2, kOdds = 3, kWin = 4 };
enum FreeField { kKind = 0, kTotal = 1, kPlayed = 2 };
constexpr int kWinWithoutLine = 16;
constexpr int kLinesPlayed = 15;
constexpr float kNoteRise = 12;         // of the list's board over its place, when a free game's note is under it
constexpr float kDetailLine = 112;      // of the detail's rows
constexpr float kRoomUnderLines = 336;  // of the detail's table, below the rows of its entries

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    if (parts.Count() < kFree + 1) {
        throw std::invalid_argument("fewer than three fields");
    }
    // Code 0 is no symbol: its cell stays empty.
    const Board codes = CheckedBoard(parts.Cut(kCells, ','), kGrid, 0, kScatterCode);
    Board symbols = Symbols(codes);
    std::ranges::replace(symbols, static_cast<int>(None), -1);
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {kWins}, kDetailLine) + kRoomUnderLines,
                     .board = HistoryBoard::Of(symbols, kGrid.Reels(), kGrid.MaxRows())};
    for (const RecordText& entry : parts.Entries(kWins)) {
        // An entry without its line, odds or win has a row of its own, left blank, that adds nothing.
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const int line = entry.Int(kNumber);
        HistoryLine win;
        if (line == kWinWithoutLine) {
            // The symbol's picture in its frame, in place of a line.
            win = {.icon = fmt::format("Symbol{}", Escape(entry.Int(kKey) / 10)),
                   .win = entry.Number(kWin),
                   .iconFrame = "AllOfKindFrame"};
        } else if (line >= 1 && line <= kLinesPlayed) {
            win = PayLineRow(kGrid, kLines, line, "", row, entry.Number(kWin));
        } else {
            throw std::invalid_argument("no such line");
        }
        win.odds = entry[kOdds];
        // A multiplier of "0" is none; any other is written "x" and it under the odds.
        if (entry.Has(kMultiplier) && entry[kMultiplier] != "0") {
            win.oddsTimes = "x" + entry[kMultiplier];
            win.oddsTimesUnder = true;
        }
        spin.lines.push_back(std::move(win));
    }
    // The row's background is a free game's while the marker's last value is 1 or more; the detail's follows the
    // kind of round: a free game's or a bought game's, while that value is not 0. A bought game's total shows the bet
    // it was played at.
    const RecordText free = parts.Cut(kFree, '_');
    const std::string kind = free[kKind];
    if (!kind.empty() && free.Count() < kPlayed + 1) {
        throw std::invalid_argument("a free-game marker of fewer than three values");
    }
    spin.free = (kind == "1" || kind == "2") && free.Int(kPlayed) != 0;
    if (kind == "2") {
        double win = 0;
        for (const HistoryLine& line : spin.lines) win += line.win.value_or(0);
        const int multiple = Room().IndepGameBetMulti;
        if (win > 0)
            spin.total = HistoryTotal{.bet = multiple > 0 ? row.totalBet / multiple : row.totalBet, .win = win};
    }
    HistoryRound round{.steps = {spin}};
    if (!kind.empty()) {
        NoteFreeSpin(round, free, kTotal);
        // The list writes the note under the board, which rises to make room.
        round.listNoteUnder = true;
        round.listInset = kNoteRise;
    }
    if (kind == "2") {
        round.detailMarks.push_back(Tr("history.bought"));  // on the detail alone; the list's row has no mark
    }
    return round;
}

}  // namespace gh::lotus_lad_risen2
