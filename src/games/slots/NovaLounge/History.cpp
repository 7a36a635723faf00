#include "games/slots/NovaLounge/History.h"

#include <ranges>
#include <utility>

#include "games/history/SlotRecords.h"
#include "games/slots/NovaLounge/Rules.h"

namespace gh::nova_lounge {
namespace {

enum Part { kMode = 0, kFree = 1, kSpins = 2 };
enum SpinPart { kCells = 0, kMultiplier = 1, kWins = 2 };
enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
enum FreeField { kTotal = 0, kPlayed = 1 };

constexpr std::string_view kBought = "2";
// The board of a bought game's free spins stands on a plate of its own.
constexpr Color kBoughtPlate = Rgb(0x1C4A5C, 0.9f);
// A spin's table has rows 112 high, and scrolls over one for every award piece, an empty one too, and 336 more.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 336;
// A free game's board in the list stands this much higher, over its counts. Every board keeps clear of its row's
// edges and stands a little low, so that one risen stays within its row, a board narrowed by the counts too.
constexpr float kFreeGridRise = 10;
constexpr float kListInset = 5;
constexpr float kListDrop = 4;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFree, '_');
    const bool inFreeGame = parts[kMode] != "0" && free.Int(kPlayed) >= 1;
    // A free spin's lines show its multiplier under their odds.
    const bool linesShowMultiplier = parts[kMode] != "0" && free.Has(kTotal) && free[kPlayed] != "0";
    HistoryRound round;
    NoteFreeSpin(round, free, kTotal);
    const RecordText spins = parts.Cut(kSpins, '~');
    for (int index = 0; index < spins.Count(); ++index) {
        const RecordText spin = spins.Cut(index, '|');
        HistoryStep step = BoardStep(spin, kCells, kGrid);
        step.lineHeight = kDetailLine;
        step.tableLength = ListedLength(spin, {kWins}, kDetailLine) + kRoomUnderAwards;
        // The detail draws the free game's board for a round of a free game alone; the list goes by the counts.
        step.free = inFreeGame;
        const std::string times = spin.Cut(kMultiplier, '_')[0];
        // A free spin's board carries its own multiplier.
        if (inFreeGame && !times.empty()) step.boardNote = times + "X";
        for (const RecordText& entry : spin.Entries(kWins)) {
            // An award that the record leaves part unfilled keeps its row, empty, and those after it follow.
            if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
                step.lines.push_back({.blank = true});
                continue;
            }
            const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
            HistoryLine& shown =
                step.lines.emplace_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
            // Raised, over the spin's multiplier on its badge.
            if (linesShowMultiplier) {
                shown.oddsTimes = times + "X";
                shown.oddsTimesUnder = true;
            }
        }
        // Each page is titled by the free game's counts, and a respin by its number after them.
        step.title = index == 0 ? round.note : fmt::format("{} Respin {}", round.note, index);
        if (index > 0) {
            // A respin was not staked: its total shows no bet.
            double won = 0;
            for (const HistoryLine& line : step.lines) {
                won += line.win.value_or(0);
            }
            if (won > 0) {
                step.total = HistoryTotal{.win = won};
            }
        }
        round.steps.push_back(std::move(step));
    }
    // Any round of a bought game is totalled at the bet it was played at, not at the price, on a plate of its own.
    if (parts[kMode] == kBought) {
        MarkBought(round, row.totalBet);
        // Marked in the detail; the list's row shows only its board and counts.
        round.detailMarks = std::exchange(round.marks, {});
        for (HistoryStep& step : round.steps) {
            step.board.freePlate = kBoughtPlate;
        }
        // Its respins were not staked, bought or not: their totals show no bet.
        for (HistoryStep& step : round.steps | std::views::drop(1)) {
            if (step.total) {
                step.total->bet = 0;
            }
        }
    }
    if (!round.note.empty()) round.listNoteRise = kFreeGridRise;
    round.listInset = kListInset;
    round.listRise = -kListDrop;
    return round;
}

}  // namespace gh::nova_lounge
