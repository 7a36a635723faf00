#include "games/slots/LadRegentHoard/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LadRegentHoard/Rules.h"

namespace gh::lad_regent_hoard {
namespace {

// The fields of a line's entry; from kWildCounts on, how many of each of the four wilds lie on it.
enum LineField { kNumber = 0, kPay = 2, kWin = 3, kWildCounts = 4 };
enum ScatterField { kKey = 0, kScatterWin = 2 };

constexpr float kNoteRise = 10;     // of the list's board over its place, when a free game's note is under it
constexpr float kDetailLine = 112;  // of the detail's rows, which have the wild badges under the line's picture

std::string Badge(int wild) {
    return fmt::format("Times{}", std::max<int>(wild, PharaohxX2));
}

// At most two badges: any number of plain pharaohs, alone or with one ×2, shows a single ×2; two of a kind, or two
// different ones, show both. Any other mix of wilds shows none.
std::vector<std::string> Badges(const std::array<int, 4>& counts) {
    const auto& [plain, x2, x3, x4] = counts;
    const auto only = [&](std::array<int, 4> wanted) { return counts == wanted; };
    if (plain + x2 + x3 + x4 == 0) return {};
    if (x3 == 0 && x4 == 0 && (plain > 0 || x2 == 1)) return {Badge(PharaohxX2)};
    if (only({0, 2, 0, 0})) return {Badge(PharaohxX2), Badge(PharaohxX2)};
    if (only({0, 0, 1, 0})) return {Badge(PharaohxX3)};
    if (only({0, 0, 0, 1})) return {Badge(PharaohxX4)};
    if (only({0, 1, 1, 0})) return {Badge(PharaohxX2), Badge(PharaohxX3)};
    if (only({0, 1, 0, 1})) return {Badge(PharaohxX2), Badge(PharaohxX4)};
    if (only({0, 0, 1, 1})) return {Badge(PharaohxX3), Badge(PharaohxX4)};
    if (x2 == 0 && x3 == 2 && x4 == 0) return {Badge(PharaohxX3), Badge(PharaohxX3)};
    if (x2 == 0 && x3 == 0 && x4 == 2) return {Badge(PharaohxX4), Badge(PharaohxX4)};
    return {};
}

HistoryLine ReadLine(const RecordText& entry, const HistoryRow& row) {
    HistoryLine line = PayLineRow(kGrid, kLines, entry.Int(kNumber), entry[kPay], row, entry.Number(kWin));
    std::array<int, 4> counts{};
    for (int wild = Pharaohx; wild <= PharaohxX4; ++wild) {
        counts.at(wild - Pharaohx) = std::clamp(entry.Int(kWildCounts + wild - Pharaohx), 0, kGrid.Reels());
    }
    line.badges = Badges(counts);
    line.badgesUnderIcon = true;
    return line;
}

HistoryLine ReadScatter(const RecordText& entry) {
    const int count = entry.Int(kKey) - PayKey(Cobra, 0);
    return SymbolCountRow(Cobra, count, FormatNumber(kPays.Pay(Cobra, count)), entry.Number(kScatterWin));
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {1, 2}, kDetailLine);
    for (const RecordText& entry : parts.Entries(1)) {
        spin.lines.push_back(entry.Has(kWin) ? ReadLine(entry, row) : HistoryLine());
    }
    for (const RecordText& entry : parts.Entries(2)) {
        spin.lines.push_back(entry.Has(kScatterWin) ? ReadScatter(entry) : HistoryLine());
    }

    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(3, '_'));
    if (!round.note.empty()) {
        round.listNoteUnder = true;
        round.listInset = kNoteRise;
    }
    return round;
}

}  // namespace gh::lad_regent_hoard
