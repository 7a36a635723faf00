#include "games/slots/ProsperOak/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/ProsperOak/Rules.h"

namespace gh::prosper_oak {
namespace {

enum Piece { kCellsPiece, kWinsPiece, kJackpotPiece, kScatterPiece, kFreePiece };
enum WinField { kKey, kWays, kOdds, kWin };
enum JackpotField { kKind, kAmount, kBonus };
enum ScatterField { kScatterKey, kScatterOdds, kScatterWin };

// The symbol whose picture a pay key stands for: the first of its group.
int SymbolOfKey(int key) {
    constexpr int kFirstOfGroup[] = {Eight,   J,      K,       Q,       A,         Monkey,   Horse,  Tiger,
                                     Phoenix, Dragon, GDHorse, GDTiger, GDPhoenix, GDDragon, SCATTER};
    return kFirstOfGroup[std::clamp((key - 1) / 3, 0, 14)];
}

int ReelsOfKey(int key) {
    return 3 + (key - 1) % 3;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCellsPiece, kGrid);
    double total = 0;
    for (const RecordText& entry : parts.Entries(kWinsPiece)) {
        const int key = entry.Int(kKey);
        spin.lines.push_back({.icon = fmt::format("Symbol{}", SymbolOfKey(key)),
                              .label = Tr("history.reelsAndWays", ReelsOfKey(key), entry.Int(kWays)),
                              .odds = entry[kOdds],
                              .bet = ParseDouble(row.betUnit),
                              .win = entry.Number(kWin)});
        total += entry.Number(kWin);
    }
    if (const RecordText jackpot = parts.Cut(kJackpotPiece, '_'); jackpot.Has(kAmount) && jackpot.Number(kAmount) > 0) {
        spin.lines.push_back({.icon = fmt::format("EggPrize{}", std::clamp(jackpot.Int(kKind), 1, 4)),
                              .label = Tr("po.jackpot"),
                              .win = jackpot.Number(kAmount)});
        total += jackpot.Number(kAmount);
        if (jackpot.Number(kBonus) > 0) {
            spin.lines.push_back({.icon = "EggPrize0", .label = Tr("po.bonus"), .win = jackpot.Number(kBonus)});
            total += jackpot.Number(kBonus);
        }
    }
    if (const RecordText scatter = parts.Cut(kScatterPiece, '_'); scatter.Int(kScatterKey) > 0) {
        const int key = scatter.Int(kScatterKey);
        spin.lines.push_back(
            SymbolCountRow(SCATTER, ReelsOfKey(key), scatter[kScatterOdds], scatter.Number(kScatterWin)));
        total += scatter.Number(kScatterWin);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(kFreePiece, '_'));
    return round;
}

}  // namespace gh::prosper_oak
