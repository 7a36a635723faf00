#include "games/slots/TabbyRanger/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/TabbyRanger/Manager.h"
#include "games/slots/TabbyRanger/Rules.h"

namespace gh::tabby_ranger {
namespace {

enum Field { kBoard, kLineWins, kSpinGame, kJackpot, kFree };
enum SpinField { kLevels, kValues, kSpinWin };
enum FreeField { kBought, kPlayed, kTotal };

constexpr Color kBoughtPlate = Rgb(0x6B3A12, 0.9f);
// The list's small reels stand higher beside a free game's count.
constexpr float kNotedBoardRise = 10;
// Of the detail's rows; the table allows one for every entry of the line wins.
constexpr float kDetailLine = 112;

// An empty cell shows a wild spinning by; a boots cell carries its value, in the colour of its level.
HistoryBoard SpinBoard(const RecordText& levels, const RecordText& values) {
    std::vector<int> ids;
    for (int cell = 0; cell < kCells; ++cell) {
        const int level = levels.Int(cell);
        ids.push_back(IsBoots(level) ? level : -1);
    }
    HistoryBoard board = HistoryBoard::Of(ids, kGrid.Reels(), kGrid.MaxRows());
    for (int cell = 0; cell < kCells; ++cell) {
        if (ids[cell] > 0) {
            board.cells[cell].text = values[cell];
            board.cells[cell].textColor = LevelColor(LevelOf(ids[cell]));
        } else {
            board.cells[cell].sprite = fmt::format("Symbol{}_Blur", static_cast<int>(Wild));
        }
    }
    return board;
}

}  // namespace

HistoryBoard SpinGameBoard(const HistoryRow& row) {
    const RecordText game = RecordText(row.result, ';').Cut(kSpinGame, '_');
    return game.Has(kLevels) ? SpinBoard(game.Cut(kLevels, ','), game.Cut(kValues, ',')) : HistoryBoard{};
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const double lineBet = ParseDouble(row.bet).value_or(0);
    HistoryStep spin = BoardStep(parts, kBoard, kGrid);
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kLineWins}, kDetailLine);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        if (win.Has(0) && win.Has(1) && win.Has(2) && win.Has(3)) {
            HistoryLine line = PayLineRow(kGrid, kLines, win.Int(0), std::to_string(win.Int(2)), row, win.Number(3));
            spin.lines.push_back(std::move(line));
        }
    }

    HistoryRound round;
    const RecordText free = parts.Cut(kFree, '_');
    if (free.Has(kBought)) {
        round.note = fmt::format("({}-{})", free[kPlayed], free[kTotal]);
        round.listNoteRise = kNotedBoardRise;
        // A bought game's reels have a background of their own, a free game's another.
        round.free = free[kBought] != "0" || free[kTotal] != "0";
        if (free[kBought] != "0") {
            spin.board.freePlate = kBoughtPlate;
        }
        round.hidden = free[kPlayed] == "0";
        if (free[kBought] == "1") {
            round.detailMarks.push_back(Tr("history.bought"));
        }
    }

    const RecordText game = parts.Cut(kSpinGame, '_');
    if (game.Has(kLevels)) {
        // Its mark alone, with no words.
        HistoryLine boots{.icon = fmt::format("Symbol{}", static_cast<int>(Boots_spinL3))};
        if (game.Has(kSpinWin)) {
            const double win = game.Number(kSpinWin);
            const double perLine = lineBet * std::ssize(kLines);
            boots.odds = perLine > 0 ? FormatNumber(win / perLine) : "-";
            boots.win = win;
        }
        spin.lines.push_back(boots);
        // The list's row shows the round's cells alone.
        const HistoryBoard cells = spin.board;
        const bool plate = round.free;
        round.thumbnail = [cells, plate](Node& area) { DrawHistoryBoard(area, cells, plate); };
        spin.picture = [cells, plate, last = SpinGameBoard(row)](Node& area) {
            const Vec2 half{area.size.x / 2, area.size.y};
            DrawHistoryBoard(AddNode(area, "RoundBoard", {-half.x / 2, 0}, half * 0.96f), cells, plate);
            DrawHistoryBoard(AddNode(area, "SpinBoard", {half.x / 2, 0}, half * 0.96f), last);
        };
    }
    round.steps.push_back(std::move(spin));
    return round;
}

}  // namespace gh::tabby_ranger
