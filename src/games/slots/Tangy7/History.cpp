#include "games/slots/Tangy7/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Tangy7/Rules.h"

namespace gh::tangy7 {
namespace {

enum WinField { kKey = 0, kOdds = 1, kCount = 2, kWin = 3 };

std::vector<int> TwentyOf(const RecordText& round, int field) {
    std::vector<int> values = round.Cut(field, ',').Ints();
    if (std::ssize(values) != kCells) {
        throw std::runtime_error(fmt::format("a round has {} values, not {}", values.size(), kCells));
    }
    return values;
}

// The detail draws its cells at 0.4 of their pictures and a scatter at 0.5; a wild's mark at 0.5 and a fruit's at
// 0.3, both set off to the right. The list's row draws cells and marks at one size.
constexpr float kDetailCell = 0.4f;
constexpr float kDetailScatter = 0.5f;
constexpr float kDetailWildMark = 0.5f;
constexpr float kDetailFruitMark = 0.3f;
constexpr float kMarkShift = 0.06f;        // of a cell: 5 units of a symbol's picture
constexpr float kPotCountHeight = -0.45f;  // of a pot's picture: its number of pots stands under it
// A way's picture: a red 7's and a logo's are drawn at 1.2 where the other symbols' are at 1.6.
constexpr float kRed7AndLogoScale = 1.2f / 1.6f;

// A wild multiplier's mark has a picture of its own; the others are the pictures of their symbols.
std::string MarkPicture(int mark) {
    return IsWild(mark) ? fmt::format("WildMark{}", mark) : fmt::format("Symbol{}", mark);
}

bool SetOff(int mark) {
    return IsWild(mark) || IsFruit(mark);
}

// The detail's board: the scatters larger than the other cells, the marks at their own sizes.
HistoryBoard DetailBoard(HistoryBoard board, const std::vector<int>& cells, const std::vector<int>& marks) {
    for (int cell = 0; cell < kCells; ++cell) {
        HistoryCell& drawn = board.cells.at(cell);
        if (cells[cell] == Scatter) drawn.scale = Vec2(1, 1) * (kDetailScatter / kDetailCell);
        if (IsWild(marks[cell])) drawn.overlayScale = Vec2(1, 1) * (kDetailWildMark / kDetailCell);
        if (IsFruit(marks[cell])) drawn.overlayScale = Vec2(1, 1) * (kDetailFruitMark / kDetailCell);
    }
    return board;
}

// A way pays on the record's bet; a pot's row writes its number of pots after "x" under its picture, at no bet.
HistoryLine ReadWin(const RecordText& win, const HistoryRow& row) {
    const int key = win.Int(kKey);
    const int symbol = key / 10;
    if (IsPot(symbol)) {
        return {.icon = fmt::format("Symbol{}", symbol),
                .iconText = "x" + win[kCount],
                .iconTextHeight = kPotCountHeight,
                .odds = win[kOdds],
                .win = win.Number(kWin)};
    }
    if (symbol < J || symbol > Wildx4) {
        throw std::runtime_error(fmt::format("no symbol {}", symbol));
    }
    return {.icon = fmt::format("Symbol{}", symbol),
            .iconScale = symbol == Red7 || symbol == Logo ? kRed7AndLogoScale : 1,
            .label = fmt::format("x{}", key % 10),
            .count = "NUM:" + win[kCount],
            .odds = win[kOdds],
            .bet = ParseDouble(row.bet),
            .win = win.Number(kWin)};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText rounds(row.result, '?');
    const RecordText first(rounds[0], ';');
    HistoryRound record;
    NoteFreeSpin(record, first.Cut(3, '_'));
    for (int index = 0; index < rounds.Count(); ++index) {
        const RecordText round(rounds[index], ';');
        const std::vector<int> cells = TwentyOf(round, 0);
        const std::vector<int> marks = TwentyOf(round, 1);
        HistoryBoard board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows());
        for (int cell = 0; cell < kCells; ++cell) {
            if (marks[cell] >= 1) {
                board.cells.at(cell).overlay = MarkPicture(marks[cell]);
                if (SetOff(marks[cell])) board.cells.at(cell).overlayShift = {kMarkShift, 0};
            }
        }
        if (index == 0) {
            record.thumbnail = [board, free = record.free](Node& area) { DrawHistoryBoard(area, board, free); };
        }
        HistoryStep step{.title = record.note, .board = DetailBoard(board, cells, marks)};
        double sum = 0;
        for (const RecordText& win : round.Entries(2)) {
            // An entry without its key, odds or win has a row of its own, left blank, that adds nothing.
            if (!win.Has(kKey) || !win.Has(kOdds) || !win.Has(kWin)) {
                step.lines.push_back({.blank = true});
                continue;
            }
            step.lines.push_back(ReadWin(win, row));
            sum += win.Number(kWin);
        }
        if (sum > 0) {
            step.total = HistoryTotal{.bet = index == 0 ? row.totalBet : 0, .win = row.totalWin};
        }
        record.steps.push_back(std::move(step));
    }
    return record;
}

}  // namespace gh::tangy7
