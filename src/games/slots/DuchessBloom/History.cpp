#include "games/slots/DuchessBloom/History.h"

#include "base/Numbers.h"
#include "games/history/ScreenRecord.h"
#include "games/history/SlotRecords.h"
#include "games/slots/DuchessBloom/Rules.h"

namespace gh::duchess_bloom {
namespace {

enum AwardField { kLine = 0, kOdds = 2, kWin = 3 };

// The rose awards' pictures stand in the place of a line's, drawn half as tall again.
constexpr Vec2 kRoseAwardStretch{1, 1.5f};
// Of the list's board over its place, when a free game's note is under it.
constexpr float kNoteRise = 10;
// Each page's table allows a row's height for each award entry of its screen, and this room below them.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 336;
constexpr int kAwardsPart = 2;  // of a screen, after its cells and multipliers

// The reels from the first that each hold a rose; a respin when a respin rose lies on three or more of them.
bool HaveRespin(const std::vector<int>& cells) {
    bool respinRose = false;
    int reels = 0;
    for (; reels < kGrid.Reels(); ++reels) {
        const auto first = cells.begin() + reels * 3;
        if (std::none_of(first, first + 3, IsRose)) break;
        respinRose = respinRose || std::find(first, first + 3, static_cast<int>(Respin)) != first + 3;
    }
    return respinRose && reels >= kFewestRoseReels;
}

// An award row is drawn by its picture alone, with its odds, bet and win: no caption beside it.
HistoryLine ReadAward(const RecordText& award, const HistoryRow& row) {
    const int line = award.Int(kLine);
    const double win = award.Number(kWin);
    if (line == kRoseAwardLine || line == kGoldAwardLine) {
        return {.icon = fmt::format("Symbol{}", line == kRoseAwardLine ? Hight : Hight_s),
                .iconStretch = kRoseAwardStretch,
                .odds = award[kOdds],
                .win = win};
    }
    if (line < 1 || line > std::ssize(kLines)) {
        throw std::runtime_error(fmt::format("no line {}", line));
    }
    return PayLineRow(kGrid, kLines, line, award[kOdds], row, win);
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const ScreenRecord record = ReadScreenRecord(row.result, kCellsPerScreen);
    HistoryRound round{.note = record.note, .free = record.free};
    // In a free game the list's board rises over the note.
    if (round.free) {
        round.listNoteUnder = true;
        round.listInset = kNoteRise;
    }
    const double jackpot = row.jpBonusWin.empty() ? 0 : ParseDouble(row.jpBonusWin).value_or(0);
    const RecordText screens = RecordText(row.result, ';').Cut(0, '?');
    for (int index = 0; index < std::ssize(record.screens); ++index) {
        const RecordScreen& screen = record.screens[index];
        // The detail's boards keep their plate in a free game too; only the list's row takes the free game's.
        HistoryStep step{
            .lineHeight = kDetailLine,
            .tableLength = ListedLength(screens.Cut(index, '!'), {kAwardsPart}, kDetailLine) + kRoomUnderAwards,
            .board = HistoryBoard::Of(screen.cells, kGrid.Reels(), kGrid.MaxRows()),
            .free = false};
        for (int cell = 0; cell < kCellsPerScreen; ++cell) {
            HistoryCell& shown = step.board.cells.at(cell);
            if (screen.cells[cell] == Respin) {
                shown.overlay = "RespinMark";
            } else if (screen.multipliers[cell] > 1) {
                shown.text = fmt::format("x{}", screen.multipliers[cell]);
            }
        }
        double sum = 0;
        bool roseAward = false;
        bool goldAward = false;
        for (const RecordText& award : screen.awards) {
            // An entry without its line, odds or win still takes its row, left unfilled, and adds nothing.
            if (!award.Has(kLine) || !award.Has(kOdds) || !award.Has(kWin)) {
                step.lines.push_back({.blank = true});
                continue;
            }
            step.lines.push_back(ReadAward(award, row));
            sum += award.Number(kWin);
            roseAward = roseAward || award.Int(kLine) == kRoseAwardLine;
            goldAward = goldAward || award.Int(kLine) == kGoldAwardLine;
        }
        std::string tag;
        if (HaveRespin(screen.cells)) {
            tag = " (R-0) ";
        } else if (index > 0 && roseAward) {
            tag = " (R-End) ";
        } else if (goldAward) {
            tag = " Gold ";
        }
        step.title = round.note + tag;
        if (sum > 0) {
            step.total = HistoryTotal{.bet = index == 0 ? row.totalBet : 0, .win = row.totalWin - jackpot};
        }
        round.steps.push_back(std::move(step));
    }
    return round;
}

}  // namespace gh::duchess_bloom
