#include "games/slots/ProsperOak/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/ProsperOak/Rules.h"
#include "games/slots/level_ways/Pages.h"
#include "slot/kit/Stacks.h"

namespace gh::prosper_oak {
namespace {

enum Piece { kCellsPiece, kWinsPiece, kJackpotPiece, kScatterPiece, kFreePiece };
enum JackpotField { kKind, kAmount, kBonus };
enum ScatterField { kScatterKey, kScatterOdds, kScatterWin };

// The symbol whose picture a pay key stands for: the first of its group.
int SymbolOfKey(int key) {
    constexpr int kFirstOfGroup[] = {Eight,   J,      K,       Q,       A,         Monkey,   Horse,  Tiger,
                                     Phoenix, Dragon, GDHorse, GDTiger, GDPhoenix, GDDragon, SCATTER};
    return kFirstOfGroup[std::clamp((key - 1) / 3, 0, 14)];
}

// A free round's big animal is drawn whole over its cells, out of the window where it stood partly off it, and the
// blanks beside it as blanks.
void DrawBigAnimals(HistoryBoard& board, const std::vector<int>& cells) {
    constexpr int kTall = 3;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        HistoryCell& shown = board.cells.at(cell);
        const int symbol = cells.at(cell);
        if (symbol == Eight) shown.sprite = "Blank";
        if (symbol < MonkeyBig) continue;
        const bool startsRun = kGrid.RowOf(cell) == 0 || cells.at(cell - 1) != symbol;
        if (!startsRun) {
            shown.sprite.clear();
            continue;
        }
        shown = {.sprite = fmt::format("Symbol{}_Tall", symbol),
                 .span = kTall,
                 .lift = StackPart(cells, kGrid, cell, kTall) - 1};
    }
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCellsPiece, kGrid);
    double total = ReadWaysWins(spin, parts, kWinsPiece, row, SymbolOfKey);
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
            SymbolCountRow(SCATTER, ReelsOfWaysKey(key), scatter[kScatterOdds], scatter.Number(kScatterWin)));
        total += scatter.Number(kScatterWin);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    const RecordText free = parts.Cut(kFreePiece, '_');
    if (free.Has(0) && !free[0].empty()) DrawBigAnimals(spin.board, parts.Cut(kCellsPiece, ',').Ints());
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    return round;
}

}  // namespace gh::prosper_oak
