#include "games/slots/Strongroom/History.h"

#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Strongroom/Rules.h"

namespace gh::strongroom {
namespace {

enum Field { kCells, kLineWins, kBonusBoards, kBonusLines, kBought };
enum LineWin { kMainLine, kMainUnread, kMainOdds, kMainWin };
enum BonusLine { kLine, kKey, kOdds, kWin, kWilds };
enum BonusBoard { kBoardUnread, kBoardCells, kBoardKind };

// The wheel's awards as a bonus board notes them: the four wild multipliers, both wins doubled, and a spin more.
constexpr int kWinsDoubled = 5;
constexpr int kSpinAgain = 6;

std::string Odds(double odds) {
    return FormatNumber(odds, "N0");
}

// An entry fills its line only when its first two fields and its win are there; otherwise its line stands empty, and
// adds nothing to the total.
bool Fills(const RecordText& entry, int first, int second, int win) {
    return entry.Has(first) && entry.Has(second) && entry.Has(win);
}

// A bonus line that its wilds made, or that the doubled wins paid, is marked by the wheel's award and priced by the
// game's own table; the wilds' award is counted by its wilds.
HistoryLine BonusLineRow(const RecordText& win, int kind, const HistoryRow& row) {
    if (!Fills(win, kLine, kKey, kWin)) {
        return {.blank = true};
    }
    HistoryLine line = PayLineRow(kGrid, kLines, win.Int(kLine), Odds(win.Number(kOdds)), row, win.Number(kWin));
    if (win.Int(kWilds) <= 0 && kind != kWinsDoubled) {
        return line;
    }
    const int key = win.Int(kKey);
    line.odds = Odds(kPays.Pay(key / 10, key % 10));
    if (kind >= 1 && kind < kWinsDoubled) {
        line.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Wildx2) + kind - 1));
        line.label = Tr("sr.history_wild_line", win.Int(kLine), win.Int(kWilds));
    } else if (kind == kWinsDoubled) {
        line.badges.push_back("HistoryWinsDoubled");
    }
    return line;
}

// A bought record's total bet is its price, a hundred total bets, whatever the room's multiple.
constexpr double kPriceInTotalBets = 100;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const bool bought = parts.Cut(kBought, '_').Count() > 1;
    HistoryStep base = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        base.lines.push_back(
            Fills(win, kMainLine, kMainUnread, kMainWin)
                ? PayLineRow(kGrid, kLines, win.Int(kMainLine), Odds(win.Number(kMainOdds)), row, win.Number(kMainWin))
                : HistoryLine{.blank = true});
    }
    HistoryRound round;
    round.steps.push_back(std::move(base));

    const RecordText boards = parts.Cut(kBonusBoards, '/');
    const RecordText lines = parts.Cut(kBonusLines, '/');
    for (int spin = 0; spin < boards.Count(); ++spin) {
        const RecordText board = boards.Cut(spin, ':');
        if (!board.Has(kBoardCells)) {
            continue;
        }
        const int kind = std::clamp(board.Int(kBoardKind), 0, kSpinAgain);
        HistoryStep step{.title = fmt::format("Wheel_{}", spin + 1),
                         .board = HistoryBoard::Of(board.Cut(kBoardCells, ',').Ints(), kGrid.Reels(), kGrid.MaxRows())};
        for (const RecordText& win : lines.Cut(spin, ':').Entries(1)) {
            step.lines.push_back(BonusLineRow(win, kind, row));
        }
        round.steps.push_back(std::move(step));
    }
    // With wheels, a bought game's main board is titled too; without, the detail draws it on the usual background.
    if (bought && round.steps.size() > 1) {
        round.steps[0].title = "Wheel";
    } else if (bought) {
        round.steps[0].free = false;
    }
    if (bought) {
        round.free = true;
        MarkBought(round, row.totalBet, kPriceInTotalBets);
    }
    // The list shows the main board and the wheels' together.
    if (round.steps.size() > 1) {
        std::vector<HistoryBoard> boards;
        for (const HistoryStep& step : round.steps) boards.push_back(step.board);
        round.thumbnail = BoardSquare(std::move(boards), static_cast<int>(round.steps.size()), {}, bought);
    }
    // A wheel's list ends in a total of its own when it won, without a bet, in a bought game too.
    for (auto wheel = round.steps.begin() + 1; wheel != round.steps.end(); ++wheel) {
        double win = 0;
        for (const HistoryLine& line : wheel->lines) {
            win += line.win.value_or(0);
        }
        wheel->total = win > 0 ? std::optional(HistoryTotal{.win = win}) : std::nullopt;
    }
    return round;
}

}  // namespace gh::strongroom
