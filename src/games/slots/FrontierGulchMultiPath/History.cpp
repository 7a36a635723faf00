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

HistoryBoard ReadBoard(const RecordText& reels) {
    std::vector<int> ids;
    std::vector<int> heights;
    for (int reel = 0; reel < kReels; ++reel) {
        const std::vector<int> cells = reels.Cut(reel, ',').Ints();
        heights.push_back(std::ssize(cells));
        ids.insert(ids.end(), cells.begin(), cells.end());
    }
    HistoryBoard board = HistoryBoard::Of(ids, heights);
    board.reelsFill = true;
    return board;
}

// The odds stand as the record writes them: they are not money, and no money rate applies to them.
HistoryLine ReadAward(const RecordText& award, const HistoryRow& row) {
    const int key = award.Int(kKey);
    const int symbol = key / 10;
    const int count = key % 10;
    if (symbol == Scatter) {
        return SymbolCountRow(Scatter, count, award[kOdds], award.Number(kWin));
    }
    return {.icon = fmt::format("Symbol{}", symbol),
            .label = fmt::format("X{}   Num：{}", count, award.Int(kWays)),
            .odds = award[kOdds],
            .bet = ParseDouble(row.bet),
            .win = award.Number(kWin)};
}

HistoryStep ReadSpin(const RecordText& parts, const HistoryRow& row) {
    HistoryStep spin{.board = ReadBoard(parts.Cut(kReelsPiece, '_'))};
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
    HistoryRound round;
    for (int index = 0; index < std::max(spins.Count(), 1); ++index) {
        round.steps.push_back(ReadSpin(spins.Cut(index, ';'), row));
    }
    NoteFreeSpin(round, free, kTotal);
    if (!round.note.empty()) {
        // Drawn as much smaller, so that it keeps within its row.
        round.listNoteRise = round.listInset = kFreeGridRise;
    }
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
