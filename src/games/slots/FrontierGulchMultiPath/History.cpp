#include "games/slots/FrontierGulchMultiPath/History.h"

#include <ranges>
#include <utility>

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/FrontierGulchMultiPath/Rules.h"

namespace gh::frontier_gulch_multi_path {
namespace {

enum Piece { kReelsPiece, kAwardsPiece, kFreePiece };
enum AwardField { kKey, kWays, kOdds, kWin };
enum FreeField { kMode, kTotal, kPlayed };
constexpr int kBoughtMode = 2;
constexpr float kFreeGridRise = 10;  // a free game's board in the list, over its counts
// Every reel stands 204 high in cells 64 wide, its cells the flatter the more it has: 102 high at 2, 29 at 7.
constexpr float kWindowRows = 204.0f / 64.0f;
constexpr float kAwardPicture = 0.7f;  // of a ways row's picture
// A spin's table has rows 112 high, and scrolls over one for every award piece, one that won nothing too, and 336 more.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 336;

// A cell at its reel's height: the plain symbols on a free game's cell back while `freePictures`, the others always on
// the main game's.
HistoryCell CellOf(int code, int height, bool freePictures) {
    const bool plain = BaseOf(code) >= J && BaseOf(code) <= Purse;
    return {.sprite = fmt::format("{}{}", plain && freePictures ? "CellBackFree" : "CellBack", height),
            .overlay = fmt::format("Symbol{}", code)};
}

HistoryBoard ReadBoard(const RecordText& reels, bool freePictures) {
    HistoryBoard board{.reelsFill = true, .windowRows = kWindowRows};
    for (int reel = 0; reel < kReels; ++reel) {
        const std::vector<int> cells = reels.Cut(reel, ',').Ints();
        board.heights.push_back(static_cast<int>(std::ssize(cells)));
        for (const int code : cells) board.cells.push_back(CellOf(code, std::ssize(cells), freePictures));
    }
    return board;
}

// The odds are written as the history writes its amounts.
HistoryLine ReadAward(const RecordText& award, const HistoryRow& row) {
    const int key = award.Int(kKey);
    const int symbol = key / 10;
    const int count = key % 10;
    const std::string odds = UserInterfaceInfo().HistoryConvertRatioForText(award.Number(kOdds));
    if (symbol == Scatter) {
        HistoryLine line = SymbolCountRow(Scatter, count, odds, award.Number(kWin));
        line.iconScale = kAwardPicture;
        return line;
    }
    return {.icon = fmt::format("Symbol{}", symbol),
            .iconScale = kAwardPicture,
            .label = fmt::format("X{}", count),
            .count = fmt::format("Num：{}", award.Int(kWays)),
            .countUnder = true,
            .odds = odds,
            .bet = ParseDouble(row.bet),
            .win = award.Number(kWin)};
}

HistoryStep ReadSpin(const RecordText& parts, const HistoryRow& row, bool freePictures) {
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {kAwardsPiece}, kDetailLine) + kRoomUnderAwards,
                     .board = ReadBoard(parts.Cut(kReelsPiece, '_'), freePictures)};
    double total = 0;
    for (const RecordText& award : parts.Entries(kAwardsPiece)) {
        // An award that won nothing has no row.
        if (award.Number(kWin) == 0) continue;
        spin.lines.push_back(ReadAward(award, row));
        total += spin.lines.back().win.value_or(0);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    return spin;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText spins(row.result, '~');
    const RecordText free = spins.Cut(0, ';').Cut(kFreePiece, '_');
    // A free game's plain symbols have pictures of their own, unless its last count is 0.
    const bool freePictures = free.Has(kMode) && free[kPlayed] != "0";
    HistoryRound round;
    for (int index = 0; index < std::max(spins.Count(), 1); ++index) {
        round.steps.push_back(ReadSpin(spins.Cut(index, ';'), row, freePictures));
    }
    NoteFreeSpin(round, free, kTotal);
    // The pictures tell a free game; its board keeps the main game's plate.
    round.free = false;
    if (!round.note.empty()) round.listNoteRise = kFreeGridRise;
    if (free.Int(kMode) == kBoughtMode) {
        MarkBought(round, row.totalBet);
        // Marked in the detail; the list's row shows only its board and counts.
        round.detailMarks = std::exchange(round.marks, {});
    }
    // Each page is titled by the free game's counts, and a respin by its number after them; only the first page's
    // total gives a bet.
    for (int index = 0; index < std::ssize(round.steps); ++index) {
        HistoryStep& step = round.steps[index];
        step.title = index == 0 ? round.note : fmt::format("{} Respin {}", round.note, index);
        if (index > 0 && step.total) step.total->bet = 0;
    }
    return round;
}

}  // namespace gh::frontier_gulch_multi_path
