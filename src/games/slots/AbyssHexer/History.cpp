#include "games/slots/AbyssHexer/History.h"

#include "base/Numbers.h"
#include "games/history/ScreenRecord.h"
#include "games/history/SlotRecords.h"
#include "games/slots/AbyssHexer/Rules.h"
#include "games/slots/AbyssHexer/Shows.h"

namespace gh::abyss_hexer {
namespace {

enum AwardField { kLine = 0, kOdds = 2, kWin = 3 };
constexpr float kHundredScale = 0.17f / 0.24f;
constexpr float kOrbStretch = 1.5f;  // the orbs' award shows the orb alone, half as tall again
// A hundred also stands lower: at the row's base height, where the others are raised by a twelfth of a cell.
constexpr float kHundredDrop = 3.0f / 35;
// In the list's miniature, whose rows stand 29 apart: a figure of two digits is written at 0.2 where one of a single
// digit is at 0.3, and 5 lower; a hundred at 0.15, and 8 lower.
constexpr float kMiniatureRow = 29;
constexpr float kMiniatureTens = 0.2f / 0.3f;
constexpr float kMiniatureHundred = 0.15f / 0.3f;
constexpr float kMiniatureTensDrop = 5 / kMiniatureRow;
constexpr float kMiniatureHundredDrop = 8 / kMiniatureRow;
// A free game's row lifts its miniature by this much, beside the "(12-4)".
constexpr float kFreeNoteRise = 10;
// The detail's award rows stand 112 apart, and its table scrolls three rows' room further than its awards.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 3 * kDetailLine;

// An award without its line, odds or win is an empty row, which adds nothing to the total.
bool Unfilled(const RecordText& award) {
    return award[kLine].empty() || award[kOdds].empty() || award[kWin].empty();
}

HistoryLine ReadAward(const RecordText& award, const HistoryRow& row) {
    if (Unfilled(award)) {
        return {.blank = true};
    }
    const int line = award.Int(kLine);
    const std::string odds = fmt::format("{}", award.Int(kOdds));  // as a whole number, however the record writes it
    if (line == kOrbAwardLine || line == kPurpleAwardLine) {
        return {.icon = fmt::format("Symbol{}", line == kOrbAwardLine ? BBall : PBall),
                .iconStretch = {1, kOrbStretch},
                .odds = odds,
                .win = award.Number(kWin)};
    }
    if (line < 1 || line > std::ssize(kLines)) {
        throw std::runtime_error(fmt::format("no line {}", line));
    }
    return PayLineRow(kGrid, kLines, line, odds, row, award.Number(kWin));
}

// The entries of a round's awards, each "," counting, an empty one after the last too; none for no awards.
float AwardsListed(std::string_view result, int round) {
    const RecordText screen = RecordText(result, ';').Cut(0, '?').Cut(round, '!');
    return static_cast<float>(screen.Cut(2, ',').Count());
}

}  // namespace

HistoryBoard Miniature(HistoryBoard board) {
    const float plainHeight = HistoryCell{}.textHeight;
    for (HistoryCell& cell : board.cells) {
        if (cell.text.empty()) continue;
        const int multiplier = std::stoi(cell.text.substr(1));
        const bool hundred = multiplier == kLargestMultiplier;
        const bool tens = multiplier > 9;
        cell.textScale = hundred ? kMiniatureHundred : tens ? kMiniatureTens : 1;
        cell.textHeight = plainHeight - (hundred ? kMiniatureHundredDrop : tens ? kMiniatureTensDrop : 0);
    }
    return board;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const ScreenRecord record = ReadScreenRecord(row.result, kCells);
    // The list's plate is the free game's only for a free game of kind 1 or more; the detail's for any free game.
    const bool listedFree = RecordText(row.result, ';').Cut(1, '_').Int(0) >= 1;
    HistoryRound round{.note = record.note, .free = listedFree, .listNoteRise = kFreeNoteRise};
    const double jackpot = row.jpBonusWin.empty() ? 0 : ParseDouble(row.jpBonusWin).value_or(0);
    for (int index = 0; index < std::ssize(record.screens); ++index) {
        const RecordScreen& screen = record.screens[index];
        HistoryStep step{.title = round.note,
                         .lineHeight = kDetailLine,
                         .tableLength = AwardsListed(row.result, index) * kDetailLine + kRoomUnderAwards,
                         .board = HistoryBoard::Of(screen.cells, kGrid.Reels(), kGrid.MaxRows()),
                         .free = record.free};
        for (int cell = 0; cell < kCells; ++cell) {
            // Five looks by the size of the figure, a hundred drawn smaller to fit.
            const int multiplier = screen.multipliers[cell];
            if (multiplier >= 1) {
                HistoryCell& shown = step.board.cells.at(cell);
                shown.text = fmt::format("x{}", multiplier);
                shown.textColor = kMultiplierColors[TotalSizeClass(multiplier)];
                if (multiplier == kLargestMultiplier) {
                    shown.textScale = kHundredScale;
                    shown.textHeight -= kHundredDrop;
                }
            }
        }
        double sum = 0;
        for (const RecordText& award : screen.awards) {
            step.lines.push_back(ReadAward(award, row));
            sum += Unfilled(award) ? 0 : award.Number(kWin);
        }
        if (sum > 0) {
            step.total = HistoryTotal{.bet = index == 0 ? row.totalBet : 0, .win = row.totalWin - jackpot};
        }
        round.steps.push_back(std::move(step));
    }
    if (!round.steps.empty()) {
        round.thumbnail = [board = Miniature(round.steps.front().board), free = round.free](Node& area) {
            DrawHistoryBoard(area, board, free);
        };
    }
    return round;
}

// The marks over and under the list come only after a reply that held records, as the list counts them from the
// reply before, drawn or not (one that came while the window was closed counts too); an end's mark stays as the list is
// scrolled to the other end, both going only between the ends. Opened for the first time during a round, the window
// lists that round's record till the round is over. A query's five seconds stop while the window is closed: one out as
// it closes keeps the search busy, and one whose search a busy reply has freed still ends in the busy tip.
HistoryDescriptor Records() {
    return {.read = ReadRecord,
            .panels = true,
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .busyThroughClosing = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = 55,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .resetButton = true,
            .resetDatesWithPeriodOnly = true,
            .detailNamesNoRecord = true,
            .rowHeight = 125,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .formerListIsTheLastReply = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3,
            .firstOpeningListsRoundInPlay = true};
}

}  // namespace gh::abyss_hexer
