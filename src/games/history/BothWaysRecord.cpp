/*
 * Turns one stored record of a slot that pays from both ends into a round with a single step: the
 * board, then the pay lines, then the scatter chains. ReadBothWaysRecord gathers the lines of both
 * sides with their numbers, orders them as the game's form asks, and only then moves them into the
 * step. The numbers serve the ordering and are dropped afterwards. The helpers share no state;
 * each decision comes from the record's text and the settings in the form.
 */
#include "games/history/BothWaysRecord.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"

namespace gh {
namespace {

// Places of the fields in the record, cut at ";". Field 0, the board's cells, is read by
// BoardStep.
constexpr int kLeftLines = 1;
constexpr int kRightLines = 2;
constexpr int kLeftChain = 3;
constexpr int kRightChain = 4;

constexpr int kLineFigures = 4;   // number, award, wild, win
constexpr int kChainFigures = 3;  // award, wild, win

// Checks fields 0 to figures - 1, so a gap in the middle counts as much as a record that breaks
// off early.
bool HasFigures(const RecordText& entry, int figures) {
    for (int figure = 0; figure < figures; ++figure) {
        if (!entry.Has(figure)) return false;
    }
    return true;
}

// A side's lines up to its first empty entry; or all of them, empty ones included, to be passed over one by one.
std::vector<RecordText> LinesOf(const RecordText& parts, int side, bool everyEntry) {
    if (!everyEntry) return parts.Entries(side);
    const RecordText entries = parts.Cut(side, ',');
    std::vector<RecordText> all;
    for (int index = 0; index < entries.Count(); ++index) all.push_back(entries.Cut(index, '_'));
    return all;
}

// Needs the label in place beforehand: with wildFactor on, it is worked into the phrase, and an
// empty one gives way to the factor alone. A wild figure below 1 adds neither badge nor factor.
void MarkWilds(HistoryLine& line, int wild, const BothWaysRecord& form) {
    if (wild < 1) {
        return;
    }
    line.badges.push_back(fmt::format("Symbol{}", form.wild));
    if (form.wildFactor) {
        if (!line.label.IsEmpty()) {
            line.label = Tr(form.wildFactorPhrase, line.label, wild);
        } else {
            line.label = form.bareWildFactor ? Phrase(fmt::format("X{}", wild)) : Tr("history.oddsFactor", wild);
        }
    }
}

}  // namespace

HistoryRound ReadBothWaysRecord(const HistoryRow& row, const BothWaysRecord& form) {
    const RecordText parts(row.result, ';');
    const bool joined = parts.Has(kLeftLines) && parts.Has(kRightLines);
    std::vector<std::pair<int, HistoryLine>> lines;
    for (const int side : {kLeftLines, kRightLines}) {
        for (const RecordText& win : LinesOf(parts, side, joined && form.leavesOutShortLinesWhenJoined)) {
            if (!HasFigures(win, kLineFigures)) {
                if (form.leavesOutShortLinesWhenJoined && joined) {
                    continue;
                }
                if (form.blankLineOnMissingFigure || form.leavesOutShortLinesWhenJoined) {
                    // The number 0 matters only where both sides are sorted: there a blank row
                    // goes before every line of a higher number.
                    lines.emplace_back(0, HistoryLine{});
                    continue;
                }
            }
            HistoryLine line = PayLineRow(form.grid, form.lines, win.Int(0), FormatNumber(form.awardOf(win.Int(1)).pay),
                                          row, win.Number(3));
            // Assigns the whole badge list, so it has to come before MarkWilds, which appends the
            // wild's badge behind the arrow.
            if (form.sideArrows) line.badges = {side == kLeftLines ? "Icon_Right" : "Icon_Left"};
            MarkWilds(line, win.Int(2), form);
            lines.emplace_back(win.Int(0), std::move(line));
        }
    }
    if (!form.sidesInTurn && joined) {
        if (form.exchangeOrder) {
            // With lines numbered 5, 5, 3, the 3 changes places with the first 5, which lands
            // behind the second. The stable sort below would keep the two in the record's order.
            for (std::size_t j = 0; j < lines.size(); ++j) {
                for (std::size_t k = j + 1; k < lines.size(); ++k) {
                    if (lines[k].first < lines[j].first) std::swap(lines[j], lines[k]);
                }
            }
        } else {
            std::ranges::stable_sort(lines, {}, &std::pair<int, HistoryLine>::first);
        }
    }
    HistoryStep spin = BoardStep(parts, 0, form.grid);
    for (auto& [number, line] : lines) {
        spin.lines.push_back(std::move(line));
    }
    for (const int side : {kLeftChain, kRightChain}) {
        for (const RecordText& win : parts.Entries(side)) {
            if (form.leavesOutShortLinesWhenJoined && !HasFigures(win, kChainFigures)) {
                spin.lines.emplace_back();
                continue;
            }
            const Win prize = form.awardOf(win.Int(0));
            HistoryLine chain = SymbolCountRow(form.scatter, prize.count, FormatNumber(prize.pay), win.Number(2));
            // A factor of 1 is not written: a count of 3 reads "X3" with the default mark, and "X3
            // X2" once the factor is 2.
            const bool factor = form.chainFactor && win.Int(1) >= 2;
            chain.label =
                fmt::format("{}{}{}", form.countMark, prize.count, factor ? fmt::format(" X{}", win.Int(1)) : "");
            if (form.chainBet) chain.bet = ParseDouble(row.bet);
            MarkWilds(chain, win.Int(1), form);
            spin.lines.push_back(std::move(chain));
        }
    }
    return {.steps = {spin}};
}

}  // namespace gh
