#include "games/slots/FrontierGulch/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/FrontierGulch/Rules.h"

namespace gh::frontier_gulch {
namespace {

enum LineField { kLine, kLineKey, kLineOdds, kLineWin, kLineTimes };
enum PrizeField { kPrizeKey, kPrizeOdds, kPrizeWin };

// Odds of 0 read "-".
std::string OddsText(const RecordText& entry, int field) {
    return entry.Int(field) == 0 ? "-" : entry[field];
}

// The count of scatters that the odds pay for: 0 is the three that start the free game.
int ScattersPaidBy(double odds, int key) {
    if (odds == kPays.Pay(Scatter, 5)) return 5;
    if (odds == kPays.Pay(Scatter, 4)) return 4;
    if (odds == 0) return 3;
    return key % 10;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    for (const RecordText& win : parts.Entries(1)) {
        const int times = win.Int(kLineTimes);
        const std::string odds = OddsText(win, kLineOdds) + (times > 1 ? " × " + win[kLineTimes] : "");
        spin.lines.push_back(PayLineRow(kGrid, kLines, win.Int(kLine), odds, row, win.Number(kLineWin)));
    }
    for (const RecordText& win : parts.Entries(2)) {
        if (win.Number(kPrizeWin) != 0) {
            const int count = ScattersPaidBy(win.Number(kPrizeOdds), win.Int(kPrizeKey));
            spin.lines.push_back(SymbolCountRow(Scatter, count, OddsText(win, kPrizeOdds), win.Number(kPrizeWin)));
        }
    }
    for (const RecordText& win : parts.Entries(5)) {
        const int barrel = BarrelMini + win.Int(kPrizeKey) - kBarrelKey;
        spin.lines.push_back(
            {.icon = fmt::format("Symbol{}", barrel), .odds = win[kPrizeOdds], .win = win.Number(kPrizeWin)});
    }

    HistoryRound round{.steps = {spin}};
    const RecordText bought = parts.Cut(4, '_');
    NoteFreeSpin(round, bought);
    NoteFreeSpin(round, parts.Cut(3, '_'));
    // Only a bought game changes the board's plate; a free game won by scatters keeps the usual one.
    round.free = bought.Has(0);
    if (round.free) {
        MarkBought(round, bought.Int(1) >= 1 ? 0 : row.totalBet);
    }
    return round;
}

}  // namespace gh::frontier_gulch
