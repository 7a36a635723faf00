// A record is "cells!multiplier!wins;" per step, and then "mode_free spins_played".
#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/CascadeRecord.h"
#include "games/slots/TopReelCascade/Scene.h"

namespace gh::top_reel_cascade {
namespace {

enum StepField { kCells, kMultiplier, kWins };
enum WinField { kKey, kOdds, kWays, kAmount };

HistoryStep ReadStep(const RecordText& fields, const HistoryRow& row, bool wildsInGold, const FigureSides& figures) {
    const Pieces board = DecodeSteps(fields.Cut(kCells, ',').Ints()).at(0);
    const int multiplier = fields.Int(kMultiplier);
    HistoryStep step{
        .picture = [board, wildsInGold, figures](Node& area) { DrawBoard(area, board, wildsInGold, figures); }};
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

HistoryRound ReadRecord(const HistoryRow& row, bool wildsInGold, const FigureSides& figures) {
    return ReadCascadeRecord(row, [&](const RecordText& step) { return ReadStep(step, row, wildsInGold, figures); });
}

}  // namespace gh::top_reel_cascade
