#include "games/history/SlotRecords.h"
#include "games/slots/riches_sage/SageGame.h"

namespace gh::riches_sage {
namespace {

enum Part { kBoard, kLeft, kRight, kBags };
enum WinField { kLine, kKey, kWin };
constexpr std::size_t kLionsCount = 2;

// "line_key_win": the odds are the game's own, grouped by thousands; an award off the lines, line 0, shows its
// symbol and no bet. An entry that lacks a field still takes its row, left blank.
HistoryLine WinRow(const RecordText& entry, const HistoryRow& row) {
    if (!entry.Has(kLine) || !entry.Has(kKey) || !entry.Has(kWin)) return {};
    const int line = entry.Int(kLine);
    const int key = entry.Int(kKey);
    const std::string odds = FormatNumber(kPays.Pay(key / 10, key % 10), "N0");
    if (line == 0) {
        return {.icon = fmt::format("Symbol{}", key / 10), .odds = odds, .win = entry.Number(kWin)};
    }
    if (line < 1 || line > std::ssize(kLines)) throw std::invalid_argument("no such line");
    return PayLineRow(kGrid, kLines, PathOf(line), odds, row, entry.Number(kWin));
}

}  // namespace

// "board;wins from the left;from the right;[bags;]lions;free"
HistoryRound ReadRecord(const HistoryRow& row, bool luckyBags) {
    const RecordText parts(row.result, ';');
    const int lionsPart = luckyBags ? kBags + 1 : kBags;
    const Board board = CheckedBoard(parts.Cut(kBoard, ','), kGrid, RichesSage, 紫發);
    HistoryStep spin{.board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    for (const int side : {kLeft, kRight}) {
        for (const RecordText& entry : parts.Entries(side)) spin.lines.push_back(WinRow(entry, row));
    }
    if (luckyBags) {
        // "multiple_win"; a text of one field has no row, one that lacks a field a blank one.
        const RecordText bags = parts.Cut(kBags, '_');
        if (bags.Count() > 1 && bags.Has(0) && bags.Has(1)) {
            spin.lines.push_back({.icon = "LuckyBag",
                                  .label = fmt::format("×{}", FormatNumber(bags.Int(0), "N0")),
                                  .win = bags.Number(1)});
        } else if (bags.Count() > 1) {
            spin.lines.emplace_back();
        }
    }
    // The lions counted, "S_4", bring the total row even when nothing paid. The count is the text's third character:
    // a text of two characters or fewer counts none.
    if (const std::string lions = parts[lionsPart]; lions.size() > 2) {
        spin.lines.push_back(
            {.icon = fmt::format("Symbol{}", static_cast<int>(舞獅)), .label = fmt::format("*{}", lions[kLionsCount])});
    }
    // The total row, when something paid or lions were counted, gives the bet as the list's row writes it, read back
    // as a plain number: "12.50" there is 12.5 here.
    double win = 0;
    for (const HistoryLine& line : spin.lines) win += line.win.value_or(0);
    if (win > 0 || parts[lionsPart].size() > 2) {
        std::string shown = UserInterfaceInfo().HistoryConvertRatioForText(row.totalBet);
        std::erase(shown, ',');
        spin.total = HistoryTotal{.bet = ParseDouble(shown).value_or(0), .win = win, .plainBet = true};
    }
    // The table scrolls 120 for each entry of the two award lists, the empty one after a last "," included, and for
    // each "_" field of the bags' text; the rows stand as far apart.
    constexpr float kDetailLine = 120;
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kLeft, kRight}, kDetailLine);
    if (luckyBags) spin.tableLength += static_cast<float>(parts.Cut(kBags, '_').Count()) * kDetailLine;
    HistoryRound round{.steps = {spin}};
    // The list notes "2-10", the detail "( 2 - 10 )". A text whose first field is empty is noted in the detail alone.
    if (const RecordText free = parts.Cut(lionsPart + 1, '_'); free.Has(0)) {
        NoteFreeSpin(round, free);
        // The boards keep their one background in a free game too.
        round.free = false;
        round.listNote = fmt::format("{}-{}", free[0], free[1]);
        round.note = fmt::format("( {} - {} )", free[0], free[1]);
    } else if (!parts[lionsPart + 1].empty()) {
        round.note = fmt::format("( {} - {} )", free[0], free[1]);
        round.listBare = true;
    }
    return round;
}

}  // namespace gh::riches_sage
