#include "games/slots/MightyDigger/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/MightyDigger/Rules.h"

namespace gh::mighty_digger {
namespace {

enum Part { kCells = 0, kWins = 1, kCarts = 2, kSuperBonus = 3, kFeatures = 4, kGrand = 5 };
enum LineField { kNumber = 0, kKey = 1, kLineOdds = 2, kLineWin = 3 };
enum CartField { kAward = 0, kCartOdds = 1, kCartWin = 2 };
enum FeatureField { kGranted = 0, kMultiplier = 1 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kLineWin)) {
            break;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(mighty_digger::kLines)));
        spin.lines.push_back(
            PayLineRow(kGrid, mighty_digger::kLines, line, entry[kLineOdds], row, entry.Number(kLineWin)));
    }
    // An empty list of cart awards shows none.
    for (const RecordText& entry : parts.Entries(kCarts)) {
        if (!entry.Has(kAward) || !entry.Has(kCartWin)) {
            break;
        }
        const int award = entry.Int(kAward);
        spin.lines.push_back({.icon = fmt::format("Award{}", std::clamp<int>(award, Ore, SuperBonus)),
                              .label = Tr(fmt::format("md.award.{}", std::clamp<int>(award, Ore, SuperBonus))),
                              .odds = entry[kCartOdds],
                              .win = entry.Number(kCartWin)});
    }
    const RecordText grand = parts.Cut(kGrand, ',');
    if (grand.Has(0)) {
        spin.lines.push_back({.icon = "AwardGrand", .label = Tr("md.grand"), .win = grand.Number(0)});
    }

    const RecordText super = parts.Cut(kSuperBonus, '_');
    const RecordText features = parts.Cut(kFeatures, '_');
    const bool freeSpin = super.Has(1) && super.Int(1) > 0;
    const bool respin = features.Has(kGranted);
    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        // The total of a free spin or a respin has no bet of its own.
        spin.total = HistoryTotal{.bet = freeSpin || respin ? 0 : row.totalBet, .win = won};
    }

    HistoryRound round{.steps = {spin}, .free = freeSpin};
    NoteFreeSpin(round, super);
    if (respin) {
        round.marks.push_back(Tr("md.respin"));
        if (features.Int(kMultiplier) > 1) {
            round.marks.push_back(fmt::format("X{}", features.Int(kMultiplier)));
        }
    }
    return round;
}

}  // namespace gh::mighty_digger
