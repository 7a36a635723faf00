#include "games/slots/FrontierGulch/History.h"

#include <cstdint>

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

// The count of scatters that the record's odds pay for: 0 is the three that start the free game.
int ScattersPaidBy(int odds, int key) {
    switch (odds) {
        case 200: return 5;
        case 100: return 4;
        case 0: return 3;
        default: return key % 10;
    }
}

// The bet on a bought game's total row: the price over this on the spin that bought it.
constexpr double kBuyMultiple = 100;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    double total = 0;
    bool scatterShown = false;
    for (const RecordText& win : parts.Entries(1)) {
        HistoryLine line =
            PayLineRow(kGrid, kLines, win.Int(kLine), OddsText(win, kLineOdds), row, win.Number(kLineWin));
        // A multiplied line writes its multiplier beside its picture.
        if (const int times = win.Int(kLineTimes); times >= 2 || times < 0) {
            line.label = Phrase(fmt::format("×{}", times));
        }
        total += win.Number(kLineWin);
        spin.lines.push_back(std::move(line));
    }
    for (const RecordText& win : parts.Entries(2)) {
        if (win.Number(kPrizeWin) != 0) {
            const int odds = win.Int(kPrizeOdds);
            HistoryLine line = SymbolCountRow(Scatter, ScattersPaidBy(odds, win.Int(kPrizeKey)),
                                              OddsText(win, kPrizeOdds), win.Number(kPrizeWin));
            if (odds == 0) {
                line.win.reset();  // the prize that opens the free game reads "-", and still counts in the total
            }
            total += win.Number(kPrizeWin);
            scatterShown = true;
            spin.lines.push_back(std::move(line));
        }
    }
    for (const RecordText& win : parts.Entries(5)) {
        const int barrel = BarrelMini + win.Int(kPrizeKey) - kBarrelKey;
        spin.lines.push_back(
            {.icon = fmt::format("Symbol{}", barrel), .odds = OddsText(win, kPrizeOdds), .win = win.Number(kPrizeWin)});
        total += win.Number(kPrizeWin);
    }

    HistoryRound round{.steps = {spin}};
    const RecordText bought = parts.Cut(4, '_');
    const RecordText won = parts.Cut(3, '_');
    NoteFreeSpin(round, bought);
    NoteFreeSpin(round, won);
    // Only a bought game changes the board's plate; a free game won by scatters keeps the usual one. The list's small
    // board stands 10 higher beside the note of either.
    round.free = bought.Has(0);
    if (bought.Has(0) || won.Has(0)) round.listNoteRise = 10;
    double totalBet = row.totalBet;
    bool zeroBetShown = false;
    if (round.free) {
        // The spin that bought it shows the bet of the purchase, its later spins none; a count below 0 keeps the bet.
        // The count is a 16-bit number: 65535 is -1, 65536 is 0.
        const int played = static_cast<std::int16_t>(bought.Int(1));
        totalBet = played == 0 ? row.totalBet / kBuyMultiple : played >= 1 ? 0 : row.totalBet;
        // The purchase's bet is written as the amount it is, 0 too.
        zeroBetShown = played == 0;
        if (!won.Has(0)) {
            round.detailMarks.push_back(Tr("history.bought"));
        }
    }
    if (total > 0 || scatterShown) {
        round.steps[0].total = HistoryTotal{.bet = totalBet, .win = total, .zeroBetShown = zeroBetShown};
    } else {
        round.steps[0].total.reset();
    }
    return round;
}

}  // namespace gh::frontier_gulch
