#include "games/slots/LeYunDaHao3/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LeYunDaHao3/Rules.h"

namespace gh::le_yun {
namespace {

enum Piece { kCellsPiece, kAwardsPiece, kValuesPiece, kCoinWinsPiece, kUnreadPiece, kBoughtPiece, kExtraBetPiece };
enum AwardField { kKey, kNumber, kOdds, kWin };
enum CoinField { kCount, kMoney };
constexpr int kJackpotPosition = 4;
constexpr int kCoinKinds = 4;  // red, green, gold, mirror

// What a collector of a free round holds; red coins and mirrors have their values printed.
std::string CellText(int symbol, const std::vector<int>& values, int cell) {
    const bool collector = symbol == Green_Scatter || symbol == Gold_Scatter;
    return collector && !values.empty() ? std::to_string(values.at(cell)) : "";
}

HistoryBoard BoardOf(const std::vector<int>& cells, const std::vector<int>& values) {
    const bool free = std::ssize(cells) >= kFreeCells;
    const Grid& grid = free ? kFreeGrid : kGrid;
    HistoryBoard board = HistoryBoard::Of(std::vector<int>(grid.CellCount(), 0), grid.Reels(), grid.MaxRows());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const int server = free ? stepReelDict.at(cell) : cell;
        const int symbol = cells.at(server);
        std::string text = CellText(symbol, free ? values : std::vector<int>{}, server);
        // A collector's value stands where its picture has its caption: a picture without one.
        const std::string picture = text.empty() ? "Symbol" : "ValuedCoin";
        board.cells.at(cell) = {.sprite = fmt::format("{}{}", picture, symbol), .text = std::move(text)};
    }
    return board;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const std::vector<int> cells = parts.Cut(kCellsPiece, ',').Ints();
    const std::vector<int> values = parts.Cut(kValuesPiece, ',').Ints();
    const bool free = std::ssize(cells) >= kFreeCells;
    HistoryStep spin{.board = BoardOf(cells, values)};
    const double unit = ParseDouble(row.betUnit).value_or(0);
    for (const RecordText& entry : parts.Entries(kAwardsPiece)) {
        const int key = entry.Int(kKey);
        spin.lines.push_back({.icon = fmt::format("Symbol{}", key / 10),
                              .label = Tr("history.reelsAndWays", key % 10, entry.Int(kNumber)),
                              .odds = entry[kOdds],
                              .bet = unit,
                              .win = entry.Number(kWin)});
    }
    const RecordText coins = parts.Cut(kCoinWinsPiece, ',');
    for (int kind = 0; kind < kCoinKinds; ++kind) {
        if (!coins.Has(kind) || coins[kind].empty()) continue;
        const RecordText entry(coins[kind], '_');
        spin.lines.push_back({.icon = fmt::format("CoinKind{}", kind),
                              .label = fmt::format("X{}", entry.Int(kCount)),
                              .odds = "-",
                              .bet = unit,
                              .win = entry.Number(kMoney)});
    }
    if (coins.Has(kJackpotPosition) && !coins[kJackpotPosition].empty()) {
        spin.lines.push_back(
            {.icon = "JackpotPlate", .label = Tr("ly.jackpot"), .win = coins.Number(kJackpotPosition)});
    }
    HistoryRound round{.steps = {spin}, .free = free};
    const std::vector<int> base(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(std::ssize(cells), kBaseCells));
    const bool bonusGame =
        std::ranges::count_if(base, [](int symbol) { return symbol >= Red_Scatter8; }) >= kScattersToStart;
    if (free) round.note = Tr("ly.step_by_step").Str();
    if (!free && bonusGame) round.note = Tr("ly.bonus_game").Str();
    if (parts.Has(kBoughtPiece) && !parts[kBoughtPiece].empty()) round.marks.push_back(Tr("history.bought"));
    if (parts.Has(kExtraBetPiece) && !parts[kExtraBetPiece].empty()) round.marks.push_back(Tr("history.extraBet"));
    return round;
}

}  // namespace gh::le_yun
