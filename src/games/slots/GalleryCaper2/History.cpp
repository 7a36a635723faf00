#include "games/slots/GalleryCaper2/History.h"

#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/GalleryCaper2/Rules.h"

namespace gh::gallery_caper2 {
namespace {

enum Field { kBoards, kCredits, kAwards, kFreeGame };
enum AwardPart { kLine, kPrize, kOdds, kWin };

// A cell's credit of this many line bets or more is written in gold, a smaller one in silver; shortened with "k"
// from 10000, and narrower from six characters. It stands left of the cell's middle: 12.25 on the detail's cells of
// 88, and a narrower one 9.11.
constexpr double kGoldFromBets = 3;
constexpr double kShortenFrom = 10'000;
constexpr std::size_t kNarrowFrom = 6;
constexpr float kNarrow = 0.5f / 0.7f;  // across; the height stays
constexpr float kDetailCell = 88;
constexpr float kCreditLeft = -12.25f / kDetailCell;
constexpr float kNarrowCreditLeft = -9.11f / kDetailCell;
constexpr Color kSilver = Rgb(0xE8EDF2);
// On a respin's board the symbols below the thieves are drawn grey, at full opacity; their credits stay as they are.
constexpr Color kGreyedSymbol = Gray(0.5f);
constexpr float kDetailLine = 112;      // of the detail's rows
constexpr float kRoomUnderLines = 336;  // of the detail's table, past a row for each award entry

// An amount of nine characters in the player's money is drawn a little narrower, one of ten or more narrower still, at
// its height.
float WinWidth(double amount) {
    constexpr std::size_t kLong = 9;
    constexpr std::size_t kLonger = 10;
    const std::size_t length = DecodeUtf8(UserInterfaceInfo().HistoryConvertRatioForText(amount)).size();
    return length >= kLonger ? 0.8f : length == kLong ? 0.9f : 1;
}

HistoryCell CreditOn(HistoryCell cell, double credit, double lineBet) {
    if (credit <= 0) {
        return cell;
    }
    cell.text = UserInterfaceInfo().CreditConvertRatioForText_Symbol(credit, false, true, kShortenFrom);
    if (credit < kGoldFromBets * lineBet) {
        cell.textColor = kSilver;
    }
    const bool narrow = DecodeUtf8(cell.text).size() >= kNarrowFrom;
    cell.textWidth = narrow ? kNarrow : 1;
    cell.textAcross = narrow ? kNarrowCreditLeft : kCreditLeft;
    return cell;
}

// Of a row's picture, in the detail's room of 86 x 58 for one: a pay line stands 75 x 75, a thief 128 x 128. Each keeps
// its left edge where the room's is.
constexpr float kPictureRoom = 58;
constexpr float kPictureRoomWidth = 86;
constexpr float kLinePicture = 75;
constexpr float kThiefPicture = 128;

void SizePicture(HistoryLine& award, float side) {
    award.iconScale = side / kPictureRoom;
    award.iconShift.x = (side - kPictureRoomWidth) / 2;
}

// A pay line at the line bet, or a thief's take without a bet; an entry without its line, odds or win is a blank row.
// A row of no line has its win alone, and one past the pay lines no picture.
HistoryLine ReadAward(const RecordText& entry, double lineBet) {
    if (!entry.Has(kLine) || !entry.Has(kOdds) || !entry.Has(kWin)) {
        return {};
    }
    const int line = entry.Int(kLine);
    const double win = entry.Number(kWin);
    HistoryLine award{.odds = FormatNumber(entry.Number(kOdds)), .win = win, .winWidth = WinWidth(win)};
    if (line == kBlueAwardLine || line == kRedAwardLine) {
        award.icon = fmt::format("Symbol{}", line == kBlueAwardLine ? BlueHeist : RedHeist);
        SizePicture(award, kThiefPicture);
        award.oddsWidth = WinWidth(entry.Number(kOdds));  // as long as the odds would be in money
    } else if (line >= 1) {
        if (line <= std::ssize(heist::kLines)) {
            award.path = RowsOf(heist::kGrid, heist::kLines.at(line - 1));
            SizePicture(award, kLinePicture);
        }
        award.bet = lineBet;
    } else {
        award.odds.clear();
    }
    return award;
}

}  // namespace

// The spin's board and each respin board is a page of its own, under "(R-n)"; on the respin boards only the thieves
// and the strongrooms stay bright. The awards stand under every page, and the list shows the first board alone.
HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const std::vector<int> ids = parts.Cut(kBoards, ',').Ints();
    const RecordText credits = parts.Cut(kCredits, ',');
    const RecordText freeGame = parts.Cut(kFreeGame, '_');
    const double lineBet = ParseDouble(row.bet).value_or(0);
    if (ids.empty()) {
        throw std::runtime_error("a record without a board");
    }
    const int boards = std::max<int>(std::ssize(ids) / heist::kCells, 1);

    std::vector<HistoryLine> awards;
    double won = 0;
    for (const RecordText& entry : parts.Entries(kAwards)) {
        awards.push_back(ReadAward(entry, lineBet));
        won += awards.back().win.value_or(0);
    }
    std::optional<HistoryTotal> total;
    if (won > 0) total = HistoryTotal{.bet = row.totalBet, .win = won, .winWidth = WinWidth(won)};
    // The table scrolls a row's length for each award entry, the empty one after a last "," too, and three more.
    const float tableLength = ListedLength(parts, {kAwards}, kDetailLine) + kRoomUnderLines;
    HistoryRound round;
    for (int page = 0; page < boards; ++page) {
        std::vector<int> board(heist::kCells, -1);
        for (int cell = 0; cell < heist::kCells && page * heist::kCells + cell < std::ssize(ids); ++cell) {
            board[cell] = ids[page * heist::kCells + cell];
        }
        HistoryStep step{.lineHeight = kDetailLine,
                         .tableLength = tableLength,
                         .board = HistoryBoard::Of(board, heist::kGrid.Reels(), heist::kGrid.MaxRows()),
                         .lines = awards,
                         .total = total};
        for (int cell = 0; cell < heist::kCells; ++cell) {
            const int index = page * heist::kCells + cell;
            HistoryCell& shown = step.board.cells[cell];
            shown = CreditOn(shown, credits.Number(index), lineBet);
            if (page >= 1 && board[cell] < BlueHeist) shown.tint = kGreyedSymbol;
        }
        round.steps.push_back(std::move(step));
    }
    HistoryBoard plain =
        HistoryBoard::Of(std::vector(ids.begin(), ids.begin() + std::min<int>(std::ssize(ids), heist::kCells)),
                         heist::kGrid.Reels(), heist::kGrid.MaxRows());
    round.thumbnail = [plain](Node& area) { DrawHistoryBoard(area, plain); };
    constexpr float kRise = 10;  // of a free spin's picture in the list, over its place
    round.listInset = kRise;
    // Each page's label tells the free spin's place, "(played-total)", and on a respin the board's number after it;
    // the list's row tells the place alone, under its picture, which rises to make room. A free spin's board lies on
    // the same background as any other.
    if (freeGame.Has(0)) {
        NoteFreeSpin(round, freeGame, 1);
        round.listNote = std::exchange(round.note, {});
        round.listNoteUnder = true;
        round.free = false;
    }
    for (int page = 0; page < boards; ++page) {
        round.steps[page].title = round.listNote + (boards > 1 ? fmt::format("(R-{})", page) : "");
    }
    return round;
}

}  // namespace gh::gallery_caper2
