#include "games/slots/Wendimere/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/Wendimere/Rules.h"

namespace gh::wendimere {
namespace {

enum Field { kCells, kLineWins, kFeature };
enum LineField { kLine, kKey, kOdds, kWin, kFactor };
// A feature round's: its kind, the wheel's award, and the rounds of the wheel or the free spins.
enum FeatureField { kKind, kAward, kTotal, kPlayed };

constexpr std::array kAwardNames{"wm.history_wheel", "wm.history_wheel_100", "wm.history_wheel_max",
                                 "wm.history_wheel_20", "wm.history_wheel_min"};

// The wheel's award, or the quick prize, as one row that carries the round's win.
void NoteFeature(HistoryRound& round, HistoryStep& step, const RecordText& feature, const HistoryRow& row) {
    switch (static_cast<WendimereBonusGameKind>(feature.Int(kKind))) {
        case WendimereBonusGameKind::PocketWatchWheel: {
            const int award = feature.Int(kAward);
            round.marks.push_back(Tr("wm.wheel"));
            round.note = fmt::format("({}-{})", feature[kTotal], feature[kPlayed]);
            step.lines.push_back({.icon = "MenuWheel",
                                  .label = Tr(kAwardNames[award >= 1 && award <= 4 ? award : 0]),
                                  .win = row.totalWin});
            break;
        }
        case WendimereBonusGameKind::QuickPrize:
            round.marks.push_back(Tr("wm.quick_prize"));
            step.lines.push_back({.icon = "MenuQuick", .label = Tr("wm.quick_prize"), .win = row.totalWin});
            break;
        case WendimereBonusGameKind::FreeSpins: NoteFreeSpin(round, feature, kTotal); break;
        default: break;
    }
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        HistoryLine line = PayLineRow(kGrid, kLines, win.Int(kLine), win[kOdds], row, win.Number(kWin));
        const int factor = win.Has(kFactor) ? win.Int(kFactor) : 1;
        if (factor >= 2) {
            line.badges.push_back("Symbol" + std::to_string(Wildx2));
            line.label = Tr("wm.line_wilds", win.Int(kLine), factor);
        }
        spin.lines.push_back(std::move(line));
    }
    HistoryRound round;
    if (parts.Has(kFeature)) {
        NoteFeature(round, spin, parts.Cut(kFeature, '_'), row);
    }
    round.steps.push_back(std::move(spin));
    return round;
}

}  // namespace gh::wendimere
