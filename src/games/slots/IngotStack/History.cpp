#include "games/slots/IngotStack/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/IngotStack/Rules.h"

namespace gh::ingot_stack {
namespace {

enum Part { kCells, kMarks, kLines, kBonusPart, kRespinCells, kRespinLines, kIngotAwards, kGoldBoard, kGroupAwards };
enum LineField { kLine, kKey, kUnread, kWin, kWild };
constexpr int kFirstIngotAward = 91;

std::vector<HistoryLine> LineRows(const RecordText& parts, int part, const HistoryRow& row) {
    std::vector<HistoryLine> rows;
    for (const RecordText& entry : parts.Entries(part)) {
        // An entry that lacks a field still takes its row, left blank.
        if (!entry.Has(kLine) || !entry.Has(kKey) || !entry.Has(kWin) || !entry.Has(kWild)) {
            rows.emplace_back();
            continue;
        }
        const int key = entry.Int(kKey);
        HistoryLine line = PayLineRow(classic::ThreeByThree(), Lines(), entry.Int(kLine),
                                      FormatNumber(kPays.Pay(key / 10, key % 10), "N0"), row, entry.Number(kWin));
        // A line that a wild took part in is drawn in the wild line's frame.
        if (entry.Int(kWild) == 1) line.iconFrame = "WildLineFrame";
        rows.push_back(std::move(line));
    }
    return rows;
}

// A group of the gold board, "area_codes_win": the codes 1 to 5 name its lines by their place in the group, and the
// row lights them on a grid of the group's nine cells.
HistoryLine GroupRow(const RecordText& award) {
    constexpr int kGroupSide = 3;
    HistoryLine group{.path = std::vector<int>(kGroupSide, -1),
                      .label = fmt::format("{}  Frame", award.Int(0)),
                      .win = award.Number(2),
                      .pathRows = kGroupSide,
                      .pathPictures = {fmt::format("Symbol{}", static_cast<int>(IngotStack)),
                                       fmt::format("Symbol{}", static_cast<int>(None))}};
    // "2  Frame" stands on one line, however narrow its room.
    group.labelOneLine = true;
    bool first = true;
    for (const int code : RecordText(award[1], ',').Ints()) {
        if (code < 1 || code > kGroupLines) continue;
        std::vector<int> path(kGroupSide, -1);
        for (const int cell : GoldLines()[code - 1]) path.at(GoldGrid().ReelOf(cell)) = GoldGrid().RowOf(cell);
        (first ? group.path : group.alsoPaths.emplace_back()) = std::move(path);
        first = false;
    }
    return group;
}

// Each table's total row, when its rows won something, gives the bet as the list's row writes it, read back as a plain
// number: "12.50" there is 12.5 here.
void AddTotal(HistoryStep& step, const HistoryRow& row) {
    double win = 0;
    for (const HistoryLine& line : step.lines) win += line.win.value_or(0);
    if (win <= 0) return;
    std::string shown = UserInterfaceInfo().HistoryConvertRatioForText(row.totalBet);
    std::erase(shown, ',');
    step.total = HistoryTotal{.bet = ParseDouble(shown).value_or(0), .win = win, .plainBet = true};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    // A record without the spin's board draws no board for it, but still lists its lines and the other boards.
    const bool spun = parts.Has(kCells);
    HistoryStep spin;
    if (spun) {
        const Board cells = parts.Cut(kCells, ',').Ints();
        if (std::ssize(cells) != kCellCount) throw std::invalid_argument("not a board of nine cells");
        spin = BoardStep(parts, kCells, classic::ThreeByThree());
        const RecordText marks = parts.Cut(kMarks, ',');
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (marks.Int(cell) == Scatter) spin.board.cells.at(cell).overlay = "ScatterMark";
        }
    }
    spin.lines = LineRows(parts, kLines, row);
    if (const RecordText bonus = parts.Cut(kBonusPart, '_'); bonus.Has(1)) {
        spin.lines.push_back(
            {.icon = "RouletteIcon", .odds = FormatNumber(bonus.Number(0), "N0"), .win = bonus.Number(1)});
    }
    AddTotal(spin, row);
    // The detail keeps the three tables side by side, the spin's, the respin's and the gold board's, each with its
    // own total row, and shows over them every board that the record used.
    HistoryRound round{.steps = {spin}, .stepsInARow = true};
    if (!spun) round.thumbnail = [](Node&) {};
    HistoryStep respin;
    if (parts.Has(kRespinCells)) respin = BoardStep(parts, kRespinCells, classic::ThreeByThree());
    respin.title = Tr("ingot.respin");
    respin.lines = LineRows(parts, kRespinLines, row);
    for (const RecordText& award : parts.Entries(kIngotAwards)) {
        if (!award.Has(1)) break;
        // Each award has a picture of its own: the codes 91 to 99 show pictures 0 to 8.
        respin.lines.push_back(
            {.icon = fmt::format("IngotStack9Award{}", award.Int(0) % kFirstIngotAward), .win = award.Number(1)});
    }
    AddTotal(respin, row);
    round.steps.push_back(std::move(respin));
    HistoryStep gold;
    if (parts.Has(kGoldBoard)) gold = BoardStep(parts, kGoldBoard, GoldGrid());
    gold.title = Tr("ingot.gold_board");
    for (const RecordText& award : parts.Entries(kGroupAwards, ':', '_')) {
        if (!award.Has(2)) break;
        gold.lines.push_back(GroupRow(award));
    }
    AddTotal(gold, row);
    round.steps.push_back(std::move(gold));
    return round;
}

}  // namespace gh::ingot_stack
