#include "games/slots/Stonegaze/History.h"

#include "base/Numbers.h"
#include "core/store/SysPlayerController.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Stonegaze/Rules.h"

namespace gh::stonegaze {
namespace {

enum Piece { kCellsPiece, kCashPiece, kJackpotsPiece, kAwardsPiece, kLevelPiece, kFreePiece };
enum FreeField { kFreeKind, kFreeTotal = 2 };
constexpr const char* kJackpotNames[] = {"MINI", "MINOR", "MAJOR", "GRAND"};

std::string PictureOf(int symbol, int level) {
    return symbol == Stonegaze && level > 1 ? fmt::format("Symbol{}", 13 + level - 2) : fmt::format("Symbol{}", symbol);
}

// The reels at the heights they had, with the cash and the jackpot boxes written on their cells; the cash is written
// whole, as every other amount of the records.
HistoryBoard BoardOf(const RecordText& parts) {
    const std::vector<int> cells = parts.Cut(kCellsPiece, ',').Ints();
    const RecordText cash = parts.Cut(kCashPiece, ',');
    const std::vector<int> jackpots = parts.Cut(kJackpotsPiece, ',').Ints();
    const int level = parts.Int(kLevelPiece);
    const Heights heights = HeightsOf(cells);
    HistoryBoard board{.heights = {heights.begin(), heights.end()}};
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < heights[reel]; ++row) {
            const int cell = kGrid.Cell(reel, row);
            HistoryCell& shown = board.cells.emplace_back();
            shown.sprite = cell < std::ssize(cells) ? PictureOf(cells[cell], level) : "";
            if (const double value = cash.Number(cell); value > 0) {
                shown.text = HistoryText(value);
            }
            if (const Stonegaze_Jackpot kind = JackpotAt(jackpots, cell); kind != Stonegaze_Jackpot::None) {
                shown.text = kJackpotNames[static_cast<int>(kind) - 2];
            }
        }
    }
    return board;
}

// The cash boxes' total writes its amount on the box; a ways win its reels and its ways.
HistoryLine ReadAward(const RecordText& entry, const HistoryRow& row) {
    const int code = entry.Int(kWaysKey);
    const double win = entry.Number(kWaysWin);
    if (code == kCashCode) {
        return {.icon = "CashBox", .label = HistoryText(win), .win = win};
    }
    if (code >= kMiniCode && code <= kMiniCode + 30) {
        return {.icon = "CashBox", .label = kJackpotNames[(code - kMiniCode) / 10], .win = win};
    }
    HistoryLine line = WaysRow(entry, row);
    line.label = fmt::format("x{}  NUM:{}", code % 10, entry.Int(kWaysCount));
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin{.board = BoardOf(parts)};
    // The awards are listed from the last written to the first: the cash and the jackpots above the ways.
    const std::vector<std::string> awards = SplitNonEmpty(parts[kAwardsPiece], ",");
    for (auto entry = awards.rbegin(); entry != awards.rend(); ++entry) {
        const RecordText fields(*entry, '_');
        spin.lines.push_back(fields.Has(kWaysKey) && fields.Has(kWaysWin) ? ReadAward(fields, row) : HistoryLine());
    }
    HistoryRound round{.steps = {spin}};
    const RecordText free = parts.Cut(kFreePiece, '_');
    if (free.Has(kFreeTotal + 1)) {
        NoteFreeSpin(round, free, kFreeTotal);
    }
    // A free game's round is drawn on the usual plate.
    round.free = false;
    if (free.Has(kFreeKind) && free[kFreeKind] == "2") {
        MarkBought(round, row.totalBet * Room().IndepGameBetMulti);
    }
    return round;
}

}  // namespace gh::stonegaze
