#include "games/history/SlotRecords.h"
#include "games/slots/riches_sage/SageGame.h"

namespace gh::riches_sage {
namespace {

enum Part { kBoard, kLeft, kRight, kBags };
enum WinField { kLine, kKey, kWin };
enum CountField { kCountMark, kCount };

HistoryLine WinRow(const RecordText& entry, const HistoryRow& row) {
    const int line = entry.Int(kLine);
    const int key = entry.Int(kKey);
    const PayTable pays = PaysInUse(Room().MagnificationForm);
    const std::string odds = FormatNumber(pays.Pay(key / 10, key % 10));
    if (line == 0) {
        return SymbolCountRow(key / 10, key % 10, odds, entry.Number(kWin));
    }
    if (line < 1 || line > std::ssize(kLines)) throw std::invalid_argument("no such line");
    return PayLineRow(kGrid, kLines, PathOf(line), odds, row, entry.Number(kWin));
}

}  // namespace

// "board;wins from the left;from the right;[bags;]lions;free"
HistoryRound ReadRecord(const HistoryRow& row, bool luckyBags) {
    const RecordText parts(row.result, ';');
    const int lionsPart = luckyBags ? kBags + 1 : kBags;
    const Board board = parts.Cut(kBoard, ',').Ints();
    if (std::ssize(board) != kGrid.CellCount() ||
        std::ranges::any_of(board, [](int symbol) { return symbol < RichesSage || symbol > 紫發; })) {
        throw std::invalid_argument("not a board of 15 symbols");
    }
    HistoryStep spin{.board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    for (const int side : {kLeft, kRight}) {
        for (const RecordText& entry : parts.Entries(side)) {
            if (!entry.Has(kWin)) break;
            spin.lines.push_back(WinRow(entry, row));
        }
    }
    if (luckyBags) {
        const RecordText bags = parts.Cut(kBags, '_');
        if (bags.Has(1)) {
            spin.lines.push_back({.icon = "LuckyBag", .label = fmt::format("×{}", bags[0]), .win = bags.Number(1)});
        }
    }
    const RecordText lions = parts.Cut(lionsPart, '_');
    if (lions.Has(kCount)) {
        spin.lines.push_back(
            {.icon = fmt::format("Symbol{}", static_cast<int>(舞獅)), .label = fmt::format("*{}", lions.Int(kCount))});
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(lionsPart + 1, '_'));
    return round;
}

}  // namespace gh::riches_sage
