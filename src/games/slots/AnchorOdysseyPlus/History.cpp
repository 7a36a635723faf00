#include "games/slots/AnchorOdysseyPlus/History.h"

#include <map>

#include "games/history/SlotRecords.h"
#include "games/slots/AnchorOdysseyPlus/GridZoom.h"
#include "games/slots/AnchorOdysseyPlus/Rules.h"

namespace gh::anchor_odyssey_plus {
namespace {

enum Part { kCells, kAwards, kWatches, kBought };
// The fields of a line award.
enum AwardField { kAwardLine, kAwardUnread, kAwardOdds, kAwardWin };
// The fields of a watch game's watches.
enum GameField { kRows, kGameWin, kGridKinds, kGridValues, kCredits };

constexpr int kEmptyKind = 0;
// The board of a bought watch game stands on a plate of its own, apart from a watch game that the reels gave.
constexpr Color kBoughtPlate = Rgb(0x1E4E6E, 0.9f);
constexpr int kFirstJackpotKind = 2;
constexpr int kLastJackpotKind = 5;
// In the list every board is drawn at one size, which leaves a watch game's caption room over its board: that board
// stands 10 higher in its row than a plain round's, and no smaller.
constexpr float kBonusBoardRise = 10;
constexpr float kBoardInset = 26;
// The caption of a watch game in the list and the title of its page in the detail, written as it stands in every
// language.
constexpr std::string_view kBonusCaption = "Bonus Game";

bool IsJackpotKind(int kind) {
    return kind >= kFirstJackpotKind && kind <= kLastJackpotKind;
}

// A credit watch shows its value on it; a jackpot its face; a kind the game doesn't know only the watch.
void Dress(HistoryCell& cell, int kind, const std::string& value) {
    cell.sprite = IsJackpotKind(kind) ? fmt::format("WatchKind{}", kind) : fmt::format("Symbol{}", int{Watch});
    cell.text = kind == kCreditWatch ? value : "";
}

// The grid as the watch game ended, its cells from the bottom row: an empty cell is left out.
HistoryBoard FinalGrid(int rows, const RecordText& kinds, const RecordText& values) {
    HistoryBoard grid{.heights = std::vector<int>(kColumns, rows)};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = rows - 1; row >= 0; --row) {
            HistoryCell& cell = grid.cells.emplace_back();
            if (const int at = row * kColumns + column; kinds.Int(at) != kEmptyKind) {
                Dress(cell, kinds.Int(at), values[at]);
            }
        }
    }
    return grid;
}

// A row for the credit watches together, at the lines' bet, and one for each jackpot caught with its count; then the
// game's total, with no bet.
void AddKindRows(HistoryStep& page, const RecordText& game, int cells, double betPerLine, int lines) {
    const RecordText kinds = game.Cut(kGridKinds, ',');
    const RecordText values = game.Cut(kGridValues, ',');
    int credits = 0;
    std::map<int, std::pair<int, int>> jackpots;  // kind: count, odds
    for (int at = 0; at < cells; ++at) {
        if (const int kind = kinds.Int(at); kind == kCreditWatch) {
            ++credits;
        } else if (IsJackpotKind(kind)) {
            auto& [count, odds] = jackpots[kind];
            ++count;
            odds = values.Int(at);
        }
    }
    if (credits > 0) {
        page.lines.push_back({.icon = fmt::format("Symbol{}", int{Watch}),
                              .odds = game[kCredits],
                              .bet = betPerLine,
                              .win = betPerLine * game.Number(kCredits)});
    }
    for (const auto& [kind, jackpot] : jackpots) {
        const auto [count, odds] = jackpot;
        page.lines.push_back({.icon = fmt::format("WatchKind{}", kind),
                              .label = fmt::format("X{}", count),
                              .odds = std::to_string(odds),
                              .win = betPerLine * count * odds * lines});
    }
    page.total = HistoryTotal{.bet = 0, .win = game.Number(kGameWin)};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText watches = parts.Cut(kWatches, '_');
    const bool watchGame = watches.Int(0) >= kWatchesForFreeGame;
    HistoryRound round{.steps = {BoardStep(parts, kCells, kGrid)}, .listInset = kBoardInset};
    HistoryStep& board = round.steps.front();

    // The board's watches: in a plain round a kind and a value each, in cell order; in a watch game those its reel's
    // watch fell to, on the grid's bottom row.
    const std::vector<int> cells = parts.Cut(kCells, ',').Ints();
    const RecordText gridKinds = watches.Cut(kGridKinds, ',');
    const RecordText gridValues = watches.Cut(kGridValues, ',');
    int k = 0;
    for (std::size_t cell = 0; cell < cells.size() && cell < board.board.cells.size(); ++cell) {
        if (cells[cell] != Watch) {
            continue;
        }
        if (watchGame) {
            const int at = ColumnOf(FreeCellOf(static_cast<int>(cell)));
            Dress(board.board.cells[cell], gridKinds.Int(at), gridValues[at]);
        } else {
            Dress(board.board.cells[cell], watches.Int(2 * k + 1), watches[2 * k + 2]);
        }
        ++k;
    }
    for (const RecordText& award : parts.Entries(kAwards, '_', ',')) {
        const bool whole = award.Has(kAwardLine) && award.Has(kAwardUnread) && award.Has(kAwardOdds) &&
                           award.Has(kAwardWin) && award.Int(kAwardLine) >= 1 &&
                           award.Int(kAwardLine) <= std::ssize(kLines);
        // An award with a field missing is a row left empty. The award's cell holds the line's picture alone, and its
        // odds are written as the whole number they are.
        const std::optional<int> odds = ParseInt(award[kAwardOdds]);
        HistoryLine line =
            whole ? PayLineRow(kGrid, kLines, award.Int(kAwardLine), odds ? std::to_string(*odds) : award[kAwardOdds],
                               row, award.Number(kAwardWin))
                  : HistoryLine{.blank = true};
        board.lines.push_back(std::move(line));
    }
    if (!watchGame) {
        return round;
    }
    round.free = true;
    round.listNote = kBonusCaption;
    round.listNoteOver = true;
    round.listRise = kBonusBoardRise;
    const int rows = std::clamp(watches.Int(kRows), kRowsAtStart, kMostRows);
    HistoryStep page{.title = kBonusCaption, .board = FinalGrid(rows, gridKinds, gridValues)};
    page.picture = GridZoom::Painter(page.board);
    AddKindRows(page, watches, rows * kColumns, ParseDouble(row.bet).value_or(0), ParseInt(row.lines).value_or(0));
    if (parts.Has(kBought)) {
        // The first page's total shows the bet that was played, when its lines won.
        MarkBought(round, row.totalBet);
        // The list tells a bought game by its board's plate alone; the detail marks it.
        round.marksInDetail = true;
        board.board.freePlate = kBoughtPlate;
    }
    round.steps.push_back(std::move(page));
    round.pageButtons = {Tr("aop.history_main_game"), kBonusCaption};
    return round;
}

bool& HistorySpoiler() {
    static bool spoiler = false;
    return spoiler;
}

HistoryDescriptor Records() {
    return {.read = ReadRecord,
            .snapping = true,
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .holdsNewest = [] { return HistorySpoiler(); },
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .filtersResetOnOpen = true,
            .detailNamesNoRecord = true,
            .rowHeight = 125,
            .pageSizeAtTheReply = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3,
            .firstOpeningListsRoundInPlay = true};
}

}  // namespace gh::anchor_odyssey_plus
