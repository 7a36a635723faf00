#include "games/slots/MightyJoker/History.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/store/SysPlayerController.h"
#include "games/history/RecordText.h"
#include "games/history/SlotRecords.h"
#include "games/slots/MightyJoker/Rules.h"

namespace gh::mighty_joker {
namespace {

enum StepField { kCells, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };
enum FreeField { kKind, kTotal, kPlayed };
constexpr int kPaidKind = 0, kFreeKind = 1, kBoughtKind = 2;
// The list's small board stands higher beside a free or a bought game's counts; every board leaves room above and
// below in its row, so that a raised one stays within it.
constexpr float kNotedBoardRise = 10;
constexpr float kBoardInset = 6;
// The boards of a bought game stand on a plate of their own.
constexpr Color kBoughtPlate = Rgb(0x1C4A5C, 0.9f);

// A total's text is drawn narrower, across only, the larger it is; a win's the longer it is written (HistoryWinWidth).
float TotalWidth(double win) {
    return win >= 1e6 ? 0.7f : win >= 1e5 ? 0.8f : win >= 1e4 ? 0.9f : 1;
}

HistoryStep ReadStep(const RecordText& fields, const HistoryRow& row) {
    HistoryStep step{.board = HistoryBoard::Of(fields.Cut(kCells, ',').Ints(), kReels, kRows)};
    const int multiplier = fields.Int(kMultiplier);
    const double lineBet = ParseDouble(row.bet).value_or(0);
    for (const RecordText& win : fields.Entries(kWins)) {
        if (win.Count() <= kAmount) break;
        // One without its code, count or win takes its row and writes nothing on it.
        if (!win.Has(kKey) || !win.Has(kWays) || !win.Has(kAmount)) {
            step.lines.push_back({.blank = true});
            continue;
        }
        const int key = win.Int(kKey);
        // A win without a symbol still counts towards the page's total, on a row of its amount alone.
        if (key < 1) {
            step.lines.push_back(
                {.odds = "", .win = win.Number(kAmount), .winWidth = HistoryWinWidth(win.Number(kAmount))});
            continue;
        }
        // The step's multiplier stands apart after the odds, as a sign and its number.
        step.lines.push_back({.icon = fmt::format("Symbol{}", key / 10),
                              .label = fmt::format("x{}  NUM:{}", key % 10, FormatNumber(win.Number(kWays))),
                              .odds = FormatNumber(win.Number(kOdds)),
                              .oddsTimes = multiplier > 1 ? fmt::format("×{}", multiplier) : "",
                              .bet = lineBet,
                              .win = win.Number(kAmount),
                              .winWidth = HistoryWinWidth(win.Number(kAmount))});
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const std::vector<std::string> parts = Split(row.result, ';');
    const RecordText free(parts.empty() ? "" : parts.back(), '_');
    const int kind = free.Int(kKind);
    HistoryRound round{.free = kind != kPaidKind};
    const std::string note = kind != kPaidKind ? fmt::format("({}-{})", free[kTotal], free[kPlayed]) : "";
    // The list gives the free game's counts beside the round; on the detail's pages the titles carry them.
    round.listNote = note;
    round.listInset = kBoardInset;
    if (kind == kFreeKind || kind == kBoughtKind) {
        round.listNoteRise = kNotedBoardRise;
    }
    if (kind == kBoughtKind) {
        round.marks.push_back(Tr("history.bought"));
    }
    const bool cascade = parts.size() > 2;
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        const RecordText fields(parts[index], '!');
        HistoryStep& step = round.steps.emplace_back(ReadStep(fields, row));
        // A later step is titled by its number; each screen of a cascade by the multiplier it was paid at when that
        // is above 1, the first too in a free round.
        std::string title = index == 0 ? note : fmt::format("{}R-{}", note, index);
        if (const int multiplier = fields.Int(kMultiplier); cascade && multiplier > 1) {
            title += fmt::format("   ×{}", multiplier);
        }
        step.title = title;
        if (kind == kBoughtKind) step.board.freePlate = kBoughtPlate;
        double won = 0;
        for (const HistoryLine& line : step.lines) won += line.win.value_or(0);
        // The stake is the first screen's, and only a paid round's.
        step.total = HistoryTotal{
            .bet = index == 0 && row.totalBet > 0 ? row.totalBet : 0, .win = won, .winWidth = TotalWidth(won)};
        if (won <= 0) step.total.reset();
    }
    return round;
}

}  // namespace gh::mighty_joker
