/*
 * Splits a cascade record at ";" and reads the last part as the round's mode and each part before
 * it as a step, through the game's own readStep.
 */
#include "games/history/CascadeRecord.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/text/Phrase.h"

namespace gh {
namespace {

enum ModeField { kMode, kTotalRounds, kRound };
constexpr int kBoughtMode = 2;

}  // namespace

HistoryRound ReadCascadeRecord(const HistoryRow& row,
                               const std::function<HistoryStep(const RecordText& step)>& readStep) {
    const std::vector<std::string> parts = SplitNonEmpty(row.result, ";");
    if (parts.empty()) {
        return {};
    }
    const RecordText mode(parts.back(), '_');
    HistoryRound round{.free = mode.Int(kMode) >= 1};
    if (round.free) {
        // A mode part of "1_10_3" gives "(10-3)".
        round.note = fmt::format("({}-{})", mode.Int(kTotalRounds), mode.Int(kRound));
    }
    if (mode.Int(kMode) == kBoughtMode) {
        round.marks.push_back(Tr("history.bought"));
    }
    if (ParseInt(row.extraInfo).value_or(0) > 0) {
        round.marks.push_back(Tr("history.extraBet"));
    }
    // Stops one short of the end, since the last part is the mode.
    for (std::size_t index = 0; index + 1 < parts.size(); ++index) {
        HistoryStep& step = round.steps.emplace_back(readStep(RecordText(parts[index], '!')));
        if (index > 0) {
            step.title = fmt::format("R-{}", index);
        }
        if (!step.lines.empty()) {
            // A free game bets only in its opening, round 0, and later steps pay on the same bet.
            const bool paid = index == 0 && (!round.free || mode.Int(kRound) == 0);
            step.total = HistoryTotal{.bet = paid ? row.totalBet : 0};
            for (const HistoryLine& line : step.lines) {
                // Each line from readStep must have its win set, as it is read without a check.
                step.total->win += *line.win;
            }
        }
    }
    return round;
}

}  // namespace gh
