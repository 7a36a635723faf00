#include "games/slots/MiserFrostHoard/History.h"

#include <array>

#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/MiserFrostHoard/BallFont.h"
#include "games/slots/MiserFrostHoard/Rules.h"

namespace gh::miser_frost_hoard {
namespace {

enum Piece { kBoards, kValues, kLineAwards, kBallAwards, kMode };
enum AwardField { kWhat, kOdds, kBet, kWin };

constexpr int kMostStars = 5;
constexpr float kCaptionedBoardRise = 10.7f;  // of the list's reel picture, beside the "Respin" caption

// The star picture of a star multiplier: the first for 2, and for any other value than 3, 5, 10 and 20.
std::string StarOf(double multiplier) {
    constexpr std::array<double, 5> kMultipliers{2, 3, 5, 10, 20};
    const auto found = std::ranges::find(kMultipliers, multiplier);
    return fmt::format("HistoryAllWinStar{}", found == kMultipliers.end() ? 1 : found - kMultipliers.begin() + 1);
}

// A row that the record leaves unfilled: no picture, no figures.
HistoryLine EmptyRow() {
    return {.blank = true};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText boards = parts.Cut(kBoards, '!');
    const RecordText values = parts.Cut(kValues, '!');
    HistoryRound round;
    for (int index = 0; index < std::max(boards.Count(), 1); ++index) {
        const RecordText cells = boards.Cut(index, ',');
        const RecordText cellValues = values.Cut(index, ',');
        HistoryStep step{.board = HistoryBoard::Of(cells.Ints(), kGrid.Reels(), kGrid.MaxRows())};
        const int stars = static_cast<int>(std::ranges::count(cells.Ints(), static_cast<int>(AllWinStar)));
        for (int cell = 0; cell < std::ssize(step.board.cells); ++cell) {
            // The round's own grid writes no value on a respin ball; the respin grid writes every value.
            const bool respinBall = cells.Int(cell) == Respin && index == 0;
            if (cellValues.Int(cell) > 0 && !respinBall) {
                step.board.cells[cell].text = fmt::format("x{}", cellValues.Int(cell));
                step.board.cells[cell].textColor = NumSelect(cellValues.Int(cell))->foot;
            }
            // The respin grid's stars show the star of their count.
            if (index > 0 && cells.Int(cell) == AllWinStar && stars >= 1 && stars <= kMostStars) {
                step.board.cells[cell].sprite = fmt::format("HistoryAllWinStar{}", stars);
            }
        }
        round.steps.push_back(std::move(step));
    }
    double won = 0;
    const RecordText lineAwards = parts.Cut(kLineAwards, '!');
    for (const RecordText& entry : lineAwards.Entries(0)) {
        // An entry that lacks its line, its third field or its win still takes a row, left empty.
        if (!entry.Has(kWhat) || !entry.Has(kBet) || !entry.Has(kWin)) {
            round.steps.front().lines.push_back(EmptyRow());
            continue;
        }
        won += entry.Number(kWin);
        const int number = entry.Int(kWhat);
        if (number < 1 || number > std::ssize(kLines)) {
            round.steps.front().lines.push_back(EmptyRow());
            continue;
        }
        // The line's picture alone names it.
        HistoryLine line =
            PayLineRow(kGrid, kLines, number, fmt::format("{}", entry.Number(kOdds)), row, entry.Number(kWin));
        line.bet.reset();
        line.winWidth = HistoryWinWidth(entry.Number(kWin));
        round.steps.front().lines.push_back(std::move(line));
    }
    const RecordText balls = parts.Cut(kBallAwards, '!').Cut(0, ',');
    for (int index = 0; index < std::min(balls.Count(), static_cast<int>(round.steps.size())); ++index) {
        if (!balls.Has(index)) continue;
        const RecordText entry = balls.Cut(index, '_');
        if (!entry.Has(kWhat) || !entry.Has(kBet) || !entry.Has(kWin)) {
            round.steps[index].lines.push_back(EmptyRow());
            continue;
        }
        // The odds are the ball total times the whole stars' multiplier.
        const int total = entry.Int(kWhat);
        const double multiplier = entry.Number(kOdds);
        HistoryLine ballRow{.icon = fmt::format("Symbol{}", static_cast<int>(Scatter)),
                            .label = fmt::format("x{}", total),
                            .odds = fmt::format("{}", total * static_cast<int>(multiplier)),
                            .win = entry.Number(kWin),
                            .winWidth = HistoryWinWidth(entry.Number(kWin))};
        const auto figures = ballRow.label.Str().size();
        ballRow.labelWidth = figures >= 5 ? 0.6f : figures == 4 ? 0.7f : 1;
        if (multiplier > 1) ballRow.badges.push_back(StarOf(multiplier));
        // Without a ball total the row has its ball and its star alone.
        if (total < 1) {
            ballRow.label = {};
            ballRow.odds.clear();
            ballRow.win.reset();
        }
        won += entry.Number(kWin);
        round.steps[index].lines.push_back(std::move(ballRow));
    }
    // One total for the round, under the respin grid's list when the line awards have a second section; the other
    // grid's list has none.
    const bool second = lineAwards.Count() >= 2;
    const std::size_t totalled = second && round.steps.size() >= 2 ? 1 : 0;
    for (std::size_t index = 0; index < round.steps.size(); ++index) {
        round.steps[index].untotalled = index != totalled || won <= 0;
    }
    if (won > 0) {
        round.steps.at(totalled).total =
            HistoryTotal{.bet = second ? 0 : row.totalBet, .win = won, .winWidth = HistoryWinWidth(won)};
    }
    const std::string mode = parts[kMode];
    round.free = !mode.empty();
    // The detail's grids keep their plate for a respin round and a bought one; a mode of another kind has its own.
    for (std::size_t index = 0; index < round.steps.size(); ++index) {
        round.steps[index].free = !mode.empty() && mode != "1" && mode != "2";
        if (index > 0 && !mode.empty()) round.steps[index].title = Tr("history.respin");
    }
    // The list shows the round's own grid bare: no values.
    round.thumbnail = [board = HistoryBoard::Of(boards.Cut(0, ',').Ints(), kGrid.Reels(), kGrid.MaxRows()),
                       free = round.free](Node& area) { DrawHistoryBoard(area, board, free); };
    // The bought marker stands on the row and over both grids; the row's caption reads "Respin", which over the detail
    // only the respin grid writes, as its title.
    if (mode == "2") round.marks.push_back(Tr("history.bought"));
    if (!mode.empty()) round.listNote = Tr("history.respin").Str();
    round.listNoteRise = kCaptionedBoardRise;
    // The pager has its two arrows alone.
    round.stepsUnnumbered = true;
    return round;
}

}  // namespace gh::miser_frost_hoard
