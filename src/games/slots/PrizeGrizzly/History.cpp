#include "games/slots/PrizeGrizzly/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/PrizeGrizzly/Rules.h"

namespace gh::prize_grizzly {
namespace {

constexpr float kNoteRise = 10;     // of the list's board over its place, when a free game's note is beside it
constexpr float kDetailLine = 112;  // of the detail's rows

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round{.steps = {BoardStep(parts, 0, kGrid)}};
    round.steps.front().lineHeight = kDetailLine;
    round.steps.front().tableLength = ListedLength(parts, {1, 2}, kDetailLine);
    const RecordText free = parts.Cut(3, '_');
    NoteFreeSpin(round, free);
    // The list writes the free spin without brackets and keeps its usual colour, its board raised; the detail has
    // both.
    if (free.Has(0)) {
        round.listNote = fmt::format("{}-{}", free[0], free[1]);
        round.listNoteRise = kNoteRise;
    }
    round.steps.front().free = std::exchange(round.free, false);
    const std::string tripled = round.steps.front().free.value() ? "\nFree × 3" : "";

    std::vector<HistoryLine>& rows = round.steps.front().lines;
    // An entry that lacks its fields is an empty row, and adds nothing to the total.
    for (const RecordText& line : parts.Entries(1)) {
        rows.push_back(line.Has(3) ? PayLineRow(kGrid, kLines, line.Int(0), line[2] + tripled, row, line.Number(3))
                                   : HistoryLine());
    }
    for (const RecordText& win : parts.Entries(2)) {
        const int reels = win.Int(0) - kScatterKeyBase;
        rows.push_back(win.Has(2) ? SymbolCountRow(Scatter, reels, FormatNumber(kPays.Pay(Scatter, reels)) + tripled,
                                                   win.Number(2))
                                  : HistoryLine());
    }
    // The total is that of the lines and scatters alone; the jackpot's row follows them, a round without one too. Its
    // bet reads "-" only for a bet of exactly 0.
    double won = 0;
    for (const HistoryLine& line : rows) won += line.win.value_or(0);
    if (won > 0) round.steps.front().total = HistoryTotal{.bet = row.totalBet, .win = won, .negativeBetShown = true};
    round.steps.front().untotalled = won <= 0;
    rows.push_back(
        {.icon = "Pot", .label = Tr("history.bonus"), .odds = tripled.empty() ? "-" : tripled, .win = parts.Number(4)});
    return round;
}

}  // namespace gh::prize_grizzly
