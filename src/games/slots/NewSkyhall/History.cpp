#include "games/slots/NewSkyhall/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/NewSkyhall/Rules.h"

namespace gh::new_skyhall {
namespace {

enum Field { kCells, kLineWins, kChains, kFactor, kBought };

// In the list a bought game's round stands on its plate raised this much, the cells where they were.
constexpr float kFreePlateRise = 10;

// The chain's length, from its odds.
std::string ChainLabel(double odds) {
    for (int count = 2; count <= kGrid.Reels(); ++count) {
        if (kPays.Pay(Scatter, count) == odds) {
            return fmt::format("X{}", count);
        }
    }
    return "";
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    int factor = 1;
    if (parts.Has(kLineWins) || parts.Has(kChains)) {
        for (const RecordText& entry : parts.Entries(kFactor)) {
            factor = entry.Int(0);
        }
    }
    const auto withFactor = [factor](HistoryLine line) {
        // A line's factor stands alone beside its picture; a chain's after its count.
        if (factor != 1) {
            line.label =
                line.label.IsEmpty() ? Phrase(fmt::format("×{}", factor)) : Tr("nse.times", line.label, factor);
        }
        return line;
    };

    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        spin.lines.push_back(withFactor(PayLineRow(kGrid, kLines, win.Int(0), win[2], row, win.Number(3))));
    }
    for (const RecordText& chain : parts.Entries(kChains)) {
        HistoryLine line = SymbolCountRow(Scatter, 0, chain[1], chain.Number(2));
        line.label = ChainLabel(chain.Number(1));
        spin.lines.push_back(withFactor(std::move(line)));
    }

    HistoryRound round{.steps = {spin}};
    const RecordText bought = parts.Cut(kBought, '_');
    if (bought.Has(0)) {
        round.note = fmt::format("({}-{})", bought[1], bought[0]);
        round.free = true;
        round.thumbnail = [board = spin.board](Node& area) {
            DrawHistoryBoard(area, board, true);
            if (area.ChildCount() == 0) return;
            Node& plate = area.Child(area.ChildCount() - 1);
            plate.position.y += kFreePlateRise;
            for (int cell = 0; cell < plate.ChildCount(); ++cell) plate.Child(cell).position.y -= kFreePlateRise;
        };
        // The first round of a bought game is totalled at the bet it was bought for; the row says no more of it.
        if (bought.Int(0) == 1) {
            MarkBought(round, row.totalBet);
            round.marks.clear();
        }
    }
    return round;
}

}  // namespace gh::new_skyhall
