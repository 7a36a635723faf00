#include "games/slots/AnchorOdysseyPlus/History.h"

#include <cmath>
#include <map>

#include "games/history/SlotRecords.h"
#include "games/slots/AnchorOdysseyPlus/Rules.h"

namespace gh::anchor_odyssey_plus {
namespace {

enum Part { kCells, kLineWins, kKinds, kScores, kGame, kGameWin };
enum GamePart { kPerRound, kGameCells, kBought };

constexpr int kFirstJackpotKind = 2;
constexpr int kLastJackpotKind = 5;

bool IsJackpotKind(int kind) {
    return kind >= kFirstJackpotKind && kind <= kLastJackpotKind;
}

int RoundToEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The record's watches: kinds and scores in the order they came, the board's own first.
struct Watches {
    std::vector<int> kinds;
    std::vector<double> scores;
    double betPerLine = 0;
    int lines = 0;

    int Kind(std::size_t k) const { return k < kinds.size() ? kinds[k] : 0; }
    // A credit in bets per line; a jackpot's odds, in multiples of the lines' bet.
    int Value(std::size_t k) const {
        if (k >= scores.size() || betPerLine <= 0) {
            return 0;
        }
        return Kind(k) == kCreditWatch ? RoundToEven(scores[k] / betPerLine)
                                       : RoundToEven(scores[k] / (betPerLine * std::max(lines, 1)));
    }
};

// A credit watch shows its value on it; a jackpot its face; a kind the game doesn't know only the watch.
void Dress(HistoryCell& cell, const Watches& watches, std::size_t k) {
    const int kind = watches.Kind(k);
    cell.sprite = IsJackpotKind(kind) ? fmt::format("WatchKind{}", kind) : fmt::format("Symbol{}", int{Watch});
    if (kind == kCreditWatch && k < watches.scores.size()) {
        cell.text = std::to_string(watches.Value(k));
    }
}

// The grid as the watch game ended: as many rows as were open, a watch on every cell that caught one.
HistoryBoard FinalGrid(const std::vector<int>& cells, const Watches& watches) {
    std::array<int, kFreeCells> watchAt{};
    watchAt.fill(-1);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] >= 0 && cells[k] < kFreeCells) {
            watchAt[cells[k]] = static_cast<int>(k);
        }
    }
    int fullRows = 0;
    while (fullRows < kMostRows && std::all_of(
                                       watchAt.begin() + fullRows * kColumns,
                                       watchAt.begin() + (fullRows + 1) * kColumns, [](int k) { return k >= 0; })) {
        ++fullRows;
    }
    const int rows = kRowsAtStart + std::min(fullRows, kGrowingRows);
    HistoryBoard grid{.heights = std::vector<int>(kColumns, rows)};
    for (int column = 0; column < kColumns; ++column) {
        for (int row = rows - 1; row >= 0; --row) {
            HistoryCell& cell = grid.cells.emplace_back();
            if (const int k = watchAt[row * kColumns + column]; k >= 0) {
                Dress(cell, watches, static_cast<std::size_t>(k));
            }
        }
    }
    return grid;
}

// A row for each kind of watch that the game caught: the credits together, at the lines' bet, then each jackpot with
// its count; and the game's total, with no bet.
void AddKindRows(HistoryStep& page, const Watches& watches, double gameWin) {
    int credits = 0;
    int units = 0;
    std::map<int, std::pair<int, int>> jackpots;  // kind: count, odds
    for (std::size_t k = 0; k < watches.kinds.size(); ++k) {
        const int kind = watches.Kind(k);
        if (kind == kCreditWatch) {
            ++credits;
            units += watches.Value(k);
        } else if (IsJackpotKind(kind)) {
            auto& [count, odds] = jackpots[kind];
            ++count;
            odds = watches.Value(k);
        }
    }
    if (credits > 0) {
        page.lines.push_back({.icon = fmt::format("Symbol{}", int{Watch}),
                              .odds = std::to_string(units),
                              .bet = watches.betPerLine,
                              .win = watches.betPerLine * units});
    }
    for (const auto& [kind, jackpot] : jackpots) {
        const auto [count, odds] = jackpot;
        page.lines.push_back({.icon = fmt::format("WatchKind{}", kind),
                              .label = fmt::format("X{}", count),
                              .odds = std::to_string(odds),
                              .win = watches.betPerLine * count * odds * watches.lines});
    }
    page.total = HistoryTotal{.bet = 0, .win = gameWin};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const Watches watches{.kinds = parts.Cut(kKinds, ',').Ints(),
                          .scores = parts.Cut(kScores, ',').Numbers(),
                          .betPerLine = ParseDouble(row.bet).value_or(0),
                          .lines = ParseInt(row.lines).value_or(0)};
    HistoryRound round{.steps = {BoardStep(parts, kCells, kGrid)}};
    HistoryStep& board = round.steps.front();
    const std::vector<int> cells = parts.Cut(kCells, ',').Ints();
    std::size_t k = 0;
    for (std::size_t cell = 0; cell < cells.size() && cell < board.board.cells.size(); ++cell) {
        if (cells[cell] == Watch) {
            Dress(board.board.cells[cell], watches, k++);
        }
    }
    for (const RecordText& win : parts.Entries(kLineWins)) {
        board.lines.push_back(PayLineRow(kGrid, kLines, win.Int(0), win[2], row, win.Number(3)));
    }
    const RecordText game = parts.Cut(kGame, '_');
    if (!game.Has(kGameCells)) {
        return round;
    }
    round.free = true;
    round.listNote = Tr("aop.bonus_game").Str();
    HistoryStep page{.title = Tr("aop.bonus_game"),
                     .board = FinalGrid(RecordText(game[kGameCells], ',').Ints(), watches)};
    AddKindRows(page, watches, parts.Number(kGameWin));
    const bool bought = game.Int(kBought) == 1;
    if (bought) {
        // The main page's total shows the bet that was played, when its lines won.
        MarkBought(round, row.totalBet);
    }
    round.steps.push_back(std::move(page));
    return round;
}

}  // namespace gh::anchor_odyssey_plus
