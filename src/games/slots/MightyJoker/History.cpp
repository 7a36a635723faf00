#include "games/slots/MightyJoker/History.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/RecordText.h"
#include "games/slots/MightyJoker/Rules.h"

namespace gh::mighty_joker {
namespace {

enum StepField { kCells, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };
enum FreeField { kKind, kTotal, kPlayed };
constexpr int kPaidKind = 0, kBoughtKind = 2;

HistoryStep ReadStep(const RecordText& fields, const HistoryRow& row) {
    HistoryStep step{.board = HistoryBoard::Of(fields.Cut(kCells, ',').Ints(), kReels, kRows)};
    const int multiplier = fields.Int(kMultiplier);
    const double lineBet = ParseDouble(row.bet).value_or(0);
    for (const RecordText& win : fields.Entries(kWins)) {
        const int key = win.Int(kKey);
        if (key < 1) continue;
        const std::string odds = FormatNumber(win.Number(kOdds));
        step.lines.push_back({.icon = fmt::format("Symbol{}", key / 10),
                              .label = fmt::format("x{}  NUM:{}", key % 10, FormatNumber(win.Number(kWays))),
                              .odds = multiplier > 1 ? fmt::format("{} × {}", odds, multiplier) : odds,
                              .bet = lineBet,
                              .win = win.Number(kAmount)});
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
    round.note = note;
    if (kind == kBoughtKind) {
        round.marks.push_back(Tr("history.bought"));
    }
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        HistoryStep& step = round.steps.emplace_back(ReadStep(RecordText(parts[index], '!'), row));
        if (index > 0) {
            step.title = fmt::format("{}R-{}", note, index);
        }
        double won = 0;
        for (const HistoryLine& line : step.lines) won += line.win.value_or(0);
        // The stake is the first screen's, and only a paid round's.
        step.total = HistoryTotal{.bet = index == 0 && row.totalBet > 0 ? row.totalBet : 0, .win = won};
        if (won <= 0) step.total.reset();
    }
    return round;
}

}  // namespace gh::mighty_joker
