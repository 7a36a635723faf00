// A record is "cells!multiplier!wins;" per step, and then "mode_free spins_played".
#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/RecordText.h"
#include "games/slots/TopReelCascade/Scene.h"

namespace gh::top_reel_cascade {
namespace {

enum StepField { kCells, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };
enum ModeField { kMode, kTotalRounds, kRound };
constexpr int kBoughtMode = 2;

HistoryStep ReadStep(const RecordText& fields, const HistoryRow& row) {
    const Pieces board = DecodeSteps(fields.Cut(kCells, ',').Ints()).at(0);
    const int multiplier = fields.Int(kMultiplier);
    HistoryStep step{.picture = [board](Node& area) { DrawBoard(area, board); }};
    for (const RecordText& win : fields.Entries(kWins)) {
        const int symbol = win.Int(kKey) / PayKey(1, 0);
        const int reels = win.Int(kKey) - PayKey(symbol, 0);
        const std::string odds = FormatNumber(win.Number(kOdds));
        step.lines.push_back({.icon = fmt::format("Symbol{}", symbol),
                              .label = fmt::format("X {}  NUM = {}", reels, win.Int(kWays)),
                              .odds = multiplier > 1 ? fmt::format("{} X {}", odds, multiplier) : odds,
                              .bet = ParseDouble(row.bet).value_or(0),
                              .win = win.Number(kAmount)});
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const std::vector<std::string> parts = SplitNonEmpty(row.result, ";");
    const RecordText mode(parts.at(parts.size() - 1), '_');
    HistoryRound round{.free = mode.Int(kMode) >= 1};
    if (round.free) {
        round.note = fmt::format("({}-{})", mode.Int(kTotalRounds), mode.Int(kRound));
    }
    if (mode.Int(kMode) == kBoughtMode) {
        round.marks.push_back(Tr("history.bought"));
    }
    if (ParseInt(row.extraInfo).value_or(0) > 0) {
        round.marks.push_back(Tr("history.extraBet"));
    }

    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        HistoryStep& step = round.steps.emplace_back(ReadStep(RecordText(parts[index], '!'), row));
        if (index > 0) {
            step.title = fmt::format("R-{}", index);
        }
        if (!step.lines.empty()) {
            const bool paid = index == 0 && (!round.free || mode.Int(kRound) == 0);
            step.total = HistoryTotal{.bet = paid ? row.totalBet : 0};
            for (const HistoryLine& line : step.lines) {
                step.total->win += *line.win;
            }
        }
    }
    return round;
}

}  // namespace gh::top_reel_cascade
