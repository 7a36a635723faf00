#include "games/slots/VenomFruit/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/VenomFruit/Rules.h"

namespace gh::venom_fruit {
namespace {

enum Field { kCells, kLineWins, kFree, kBought, kReverse, kRespin, kApples };

constexpr double kBoughtPriceToBet = 100;
// The list's small reels stand higher beside a free game's count.
constexpr float kNotedBoardRise = 10;
// The line numbers of the apples' rows, which have the apple's mark in place of a line and no bet.
constexpr int kAppleRows[] = {505, 506};
// Of the detail's rows; the table allows one for every entry of the line wins, the free game, the bought game and the
// apples alike.
constexpr float kDetailLine = 112;
constexpr Color kGreyed = Gray(0.5f);

// The apples' multipliers, "*12", on their cells; with `lit`, every other cell greyed, at full opacity.
HistoryBoard BoardOf(const std::vector<int>& cells, const RecordText& odds, bool lit) {
    HistoryBoard board = HistoryBoard::Of(cells, kGrid.Reels(), kGrid.MaxRows());
    for (int cell = 0; cell < std::ssize(board.cells) && cell < std::ssize(cells); ++cell) {
        const bool apple = cells[cell] == Apple;
        if (apple && odds.Has(cell)) {
            board.cells[cell].text = "*" + odds[cell];
        }
        if (lit && !apple) {
            board.cells[cell].tint = kGreyed;
        }
    }
    return board;
}

// The apple's mark alone, with no words.
HistoryLine AppleRow(int odds, double win) {
    return {.icon = fmt::format("Symbol{}", static_cast<int>(Apple)),
            .odds = odds == 0 ? "-" : std::to_string(odds),
            .win = win};
}

double LinesWin(const HistoryStep& step) {
    double won = 0;
    for (const HistoryLine& line : step.lines) {
        won += line.win.value_or(0);
    }
    return won;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText apples = parts.Cut(kApples, '_');
    const RecordText odds(apples[2], ',');

    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {kLineWins, kFree, kBought, kApples}, kDetailLine),
                     .board = BoardOf(parts.Cut(kCells, ',').Ints(), odds, false)};
    for (const RecordText& win : parts.Entries(kLineWins)) {
        if (win.Has(0) && ParseInt(win[1]) && win.Has(2) && win.Has(3)) {
            const int line = win.Int(0);
            const int odds = win.Int(2);
            if (std::ranges::count(kAppleRows, line) > 0) {
                spin.lines.push_back(AppleRow(odds, win.Number(3)));
                continue;
            }
            spin.lines.push_back(
                PayLineRow(kGrid, kLines, line, odds == 0 ? "-" : std::to_string(odds), row, win.Number(3)));
        }
    }
    // The apples' win is in the total whatever their odds; it has a row of its own only when the odds are not 0.
    double unlisted = 0;
    if (apples.Has(0) && apples.Int(0) != 0) {
        spin.lines.push_back(AppleRow(apples.Int(0), apples.Number(1)));
    } else if (apples.Has(0)) {
        unlisted = apples.Number(1);
    }

    // The list's row takes a free game's colour in a free game; the detail's first board only in a bought game or
    // with an apple respin, and its second board always.
    HistoryRound round;
    const RecordText free = parts.Cut(kFree, '_');
    // The detail writes the count once, as its first page's title.
    if (free.Has(0)) {
        round.listNote = fmt::format("({}-{})", free[0], free[1]);
        round.listNoteRise = kNotedBoardRise;
        round.free = true;
        spin.title = round.listNote;
    }
    // The first of its entries tells the purchase.
    const RecordText bought = parts.Cut(kBought, ',').Cut(0, '_');
    spin.free = parts.Has(kBought) || parts.Has(kRespin);
    const double won = unlisted + LinesWin(spin);
    if (unlisted > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = won};
    }
    round.steps.push_back(spin);

    // Its title follows the first's: "(3-10)R-Respin".
    const int second = parts.Has(kRespin) ? kRespin : parts.Has(kReverse) ? kReverse : -1;
    if (second >= 0) {
        // The words are the game's own in every language.
        const std::string_view game = parts.Has(kReverse) ? "R-Respin" : "Respin";
        round.steps.push_back({.title = Phrase(round.listNote + std::string(game)),
                               .board = BoardOf(parts.Cut(second, ',').Ints(), odds, true),
                               .free = true});
    }

    // A bought game is marked in the detail, unless a reverse game came. Its purchase totals at a hundredth of the
    // price paid, and its later rounds without a bet.
    if (parts.Has(kBought)) {
        if (!parts.Has(kReverse)) {
            round.detailMarks.push_back(Tr("history.bought"));
        }
        HistoryStep& first = round.steps.front();
        if (won > 0) {
            first.total = HistoryTotal{.bet = bought.Int(1) == 0 ? row.totalBet / kBoughtPriceToBet : 0, .win = won};
        }
    }
    // The table is the round's: the second page lists the same rows under its board.
    if (round.steps.size() == 2) {
        round.steps[1].lines = round.steps[0].lines;
        round.steps[1].total = round.steps[0].total;
        round.steps[1].lineHeight = kDetailLine;
        round.steps[1].tableLength = round.steps[0].tableLength;
    }
    return round;
}

}  // namespace gh::venom_fruit
