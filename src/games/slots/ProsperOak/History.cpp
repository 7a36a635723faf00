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
enum FreeField { kFreeFirst, kFreeSecond, kFreeType };
constexpr int kLastEightKey = 3;    // the eights' keys are 1 to 3
constexpr int kLastSymbolKey = 42;  // the keys after it are the scatter's

// The symbol whose picture a pay key stands for: the first of its group.
int SymbolOfKey(int key) {
    constexpr int kFirstOfGroup[] = {Eight,   J,      K,       Q,       A,         Monkey,   Horse,  Tiger,
                                     Phoenix, Dragon, GDHorse, GDTiger, GDPhoenix, GDDragon, SCATTER};
    return kFirstOfGroup[std::clamp((key - 1) / 3, 0, 14)];
}

// A free round's big animal stands three cells tall, and is drawn as the free game's type has it, over the cells that
// the record marks as its own, the blanks beside it as blanks. Where the blanks frame it, it is drawn whole: out of the
// window where it stood partly off at the top, and its reel raised where it stood off at the bottom. Elsewhere only
// its part within the window shows.
void DrawBigAnimals(HistoryBoard& board, const std::vector<int>& cells, int type) {
    constexpr int kTall = 3;
    constexpr int kFirstBig = MonkeyBig;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const auto big = [&](int row) { return cells.at(kGrid.Cell(reel, row)) >= kFirstBig; };
        const auto blank = [&](int row) { return cells.at(kGrid.Cell(reel, row)) == Eight; };
        const bool outAtTheTop = big(0) && (big(1) ? blank(2) && !big(2) : blank(1) && blank(2));
        const int rise = blank(0) && blank(1) && big(2) ? 2 : blank(0) && big(1) && big(2) ? 1 : 0;
        const bool whole = outAtTheTop || rise > 0 || (big(0) && big(1) && big(2));
        for (int row = 0; row < kGrid.Rows(reel); ++row) {
            const int cell = kGrid.Cell(reel, row);
            HistoryCell& shown = board.cells.at(cell);
            const int symbol = cells.at(cell);
            if (symbol == Eight) shown.sprite = "Blank";
            if (symbol >= kFirstBig) {
                if (row > 0 && cells.at(cell - 1) == symbol) {
                    shown.sprite.clear();
                } else {
                    const bool typed =
                        type >= static_cast<int>(PO_FreeType::Monkey) && type <= static_cast<int>(PO_FreeType::Dragon);
                    const int animal = typed ? kFirstBig - 1 + type : symbol;
                    shown = {.sprite = fmt::format("Symbol{}_Tall", animal),
                             .span = kTall,
                             .lift = StackPart(cells, kGrid, cell, kTall) - 1,
                             .clipped = !whole};
                }
            }
            shown.lift += rise;
        }
    }
}

// A running free game writes its two counts, "(3-10)"; one that has not started but has its animal, "( Free )". Either
// takes a tall row in the list. An empty section reads as "0_0", which says nothing.
void NoteFreeGame(HistoryRound& round, const RecordText& free) {
    if (!free.Has(0)) return;
    const std::string second = free[1];
    if (second != "0") {
        round.note = fmt::format("({}-{})", free[0], second);
        round.free = true;
    } else if (free.Count() >= 3) {
        round.note = "( Free )";
    }
    round.tallRow = !round.note.empty();
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCellsPiece, kGrid);
    const auto label = [](int reels, int ways) {
        return ways >= 1 ? Tr("po.history.reels_number", reels, ways) : Tr("po.history.reels", reels);
    };
    double total = ReadWaysWins(spin, parts, kWinsPiece, row, SymbolOfKey, {}, label);
    for (HistoryLine& line : spin.lines) {
        line.odds = FormatNumber(ParseDouble(line.odds).value_or(0), "N0");
    }
    // An empty section reads as "0_0": a round of the base game has one too, and its eights are drawn as blanks.
    const RecordText free(parts.Has(kFreePiece) ? parts[kFreePiece] : "0_0", '_');
    // The scatter's keys among them are paid on no bet of their own; the eights' win shows a blank where the round
    // draws its eights as blanks.
    const std::vector<RecordText> wins = parts.Entries(kWinsPiece);
    for (std::size_t index = 0; index < wins.size() && index < spin.lines.size(); ++index) {
        const int key = wins[index].Int(kWaysKey);
        if (key > kLastSymbolKey) spin.lines[index].bet.reset();
        if (key <= kLastEightKey && free.Has(0)) spin.lines[index].icon = "Blank";
    }
    if (const RecordText jackpot = parts.Cut(kJackpotPiece, '_'); jackpot.Has(kKind) && jackpot[kAmount] != "0") {
        spin.lines.push_back(
            {.icon = fmt::format("EggPrize{}", std::clamp(jackpot.Int(kKind), 1, 4)), .win = jackpot.Number(kAmount)});
        spin.lines.push_back({.icon = "EggPrize0", .win = jackpot.Number(kBonus)});
        total += jackpot.Number(kAmount) + jackpot.Number(kBonus);
    }
    if (const RecordText scatter = parts.Cut(kScatterPiece, '_');
        scatter.Has(kScatterKey) && scatter[kScatterKey] != "0") {
        // The odds tell how many scatters paid: 5, 10 and 50 for three, four and five.
        const double odds = scatter.Number(kScatterOdds);
        const int count = odds == 5 ? 3 : odds == 10 ? 4 : odds == 50 ? 5 : 0;
        spin.lines.push_back({.icon = fmt::format("Symbol{}", int{SCATTER}),
                              .label = count > 0 ? Phrase(fmt::format("x{}", count)) : Phrase(),
                              .odds = odds > 1 ? FormatNumber(odds) : "-",
                              .win = scatter.Number(kScatterWin)});
        total += scatter.Number(kScatterWin);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    if (free.Has(0)) DrawBigAnimals(spin.board, parts.Cut(kCellsPiece, ',').Ints(), free.Int(kFreeType));
    HistoryRound round{.steps = {spin}};
    NoteFreeGame(round, free);
    return round;
}

}  // namespace gh::prosper_oak
