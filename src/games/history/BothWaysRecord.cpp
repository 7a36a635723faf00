#include "games/history/BothWaysRecord.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"

namespace gh {
namespace {

constexpr int kLeftLines = 1;
constexpr int kRightLines = 2;
constexpr int kLeftChain = 3;
constexpr int kRightChain = 4;

void MarkWilds(HistoryLine& line, int wild, const BothWaysRecord& form) {
    if (wild < 1) {
        return;
    }
    line.badges.push_back(fmt::format("Symbol{}", form.wild));
    if (form.wildFactor) {
        line.label =
            line.label.IsEmpty() ? Tr("history.oddsFactor", wild) : Tr(form.wildFactorPhrase, line.label, wild);
    }
}

}  // namespace

HistoryRound ReadBothWaysRecord(const HistoryRow& row, const BothWaysRecord& form) {
    const RecordText parts(row.result, ';');
    std::vector<std::pair<int, HistoryLine>> lines;
    for (const int side : {kLeftLines, kRightLines}) {
        for (const RecordText& win : parts.Entries(side)) {
            if (form.blankLineOnMissingFigure && !(win.Has(0) && win.Has(1) && win.Has(2) && win.Has(3))) {
                lines.emplace_back(0, HistoryLine{});
                continue;
            }
            HistoryLine line = PayLineRow(form.grid, form.lines, win.Int(0), FormatNumber(form.awardOf(win.Int(1)).pay),
                                          row, win.Number(3));
            if (form.sideArrows) line.badges = {side == kLeftLines ? "Icon_Right" : "Icon_Left"};
            if (!form.lineCaption) line.label = {};
            MarkWilds(line, win.Int(2), form);
            lines.emplace_back(win.Int(0), std::move(line));
        }
    }
    if (!form.sidesInTurn && parts.Has(kLeftLines) && parts.Has(kRightLines)) {
        if (form.exchangeOrder) {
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
            const Win prize = form.awardOf(win.Int(0));
            HistoryLine chain = SymbolCountRow(form.scatter, prize.count, FormatNumber(prize.pay), win.Number(2));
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
