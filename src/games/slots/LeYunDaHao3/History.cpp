#include "games/slots/LeYunDaHao3/History.h"

#include "base/Numbers.h"
#include "core/ui/Look.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LeYunDaHao3/Rules.h"

namespace gh::le_yun {
namespace {

enum Piece { kCellsPiece, kAwardsPiece, kValuesPiece, kCoinWinsPiece, kUnreadPiece, kBoughtPiece, kExtraBetPiece };
enum AwardField { kKey, kNumber, kOdds, kWin };
enum CoinField { kCount, kMoney };
constexpr int kJackpotPosition = 4;
constexpr int kCoinKinds = 4;     // red, green, gold, mirror
constexpr float kBonusLift = 10;  // the base board of a bonus game stands over its caption
constexpr float kCaptionHeight = 20;
constexpr float kDetailLine = 112;
// The board of a bought step-by-step game stands on a plate of its own.
constexpr Color kBoughtPlate = Rgb(0x1B2A5C, 0.9f);

// The picture of a way's award: its symbol's, for the keys of the eight symbols that pay (symbol x 10 + 3 to 5 reels).
std::string AwardIcon(int key) {
    const int symbol = key / 10;
    const int reels = key % 10;
    return symbol >= Ace && symbol <= LuckyBag && reels >= 3 && reels <= 5 ? fmt::format("Symbol{}", symbol)
                                                                           : "OtherAward";
}

// A free round prints every coin's and mirror's value on it, from the record, over the plain picture of its kind: a
// green or gold collector, a mirror, and a red coin for the rest.
std::string ValuedPicture(int symbol) {
    if (symbol == Green_Scatter) return "CoinKind1";
    if (symbol == Gold_Scatter) return "CoinKind2";
    if (symbol >= EightTrigramsMirror8) return "CoinKind3";
    return "CoinKind0";
}

// The base board draws every coin, collector, SpinAgain and mirror as the red coin, with a red coin's value printed
// on it: its own for a red one, else the smallest, 8.
std::string BaseValue(int symbol) {
    constexpr std::array kRedValues{8, 18, 38, 68, 88, 888};
    const bool red = symbol >= Red_Scatter8 && symbol <= Red_Scatter888;
    return std::to_string(red ? kRedValues.at(symbol - Red_Scatter8) : kRedValues.front());
}

// The four-row board has its top row locked unless the extra bet or the eight-spin game opened it: a bought game
// opens it only when it is the eight-spin one, else the extra-bet mark does.
bool TopRowLocked(const std::string& bought, const std::string& extraBet) {
    return bought.empty() ? extraBet.empty() : bought != "2";
}

HistoryBoard BoardOf(const std::vector<int>& cells, const std::vector<int>& values, bool topRowLocked) {
    const bool free = std::ssize(cells) >= kFreeCells;
    const Grid& grid = free ? kFreeGrid : kGrid;
    HistoryBoard board = HistoryBoard::Of(std::vector<int>(grid.CellCount(), 0), grid.Reels(), grid.MaxRows());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const int server = free ? stepReelDict.at(cell) : cell;
        const int symbol = cells.at(server);
        board.cells.at(cell) = {.sprite = fmt::format("Symbol{}", symbol)};
        if (symbol >= Red_Scatter8) {
            board.cells.at(cell) =
                free ? HistoryCell{.sprite = ValuedPicture(symbol), .text = std::to_string(values.at(server))}
                     : HistoryCell{.sprite = ValuedPicture(Red_Scatter8), .text = BaseValue(symbol)};
        }
        if (free && topRowLocked && server >= kTopRowCell)
            board.cells.at(cell) = {.sprite = "TopLock", .overlay = "RowLock"};
    }
    return board;
}

// The list's picture of a bonus game: its board lifted, the words under it.
HistoryPainter LiftedBoard(HistoryBoard board) {
    return [board = std::move(board)](Node& area) {
        Node& lifted = AddNode(area, "Lifted", {0, kBonusLift}, area.size - Vec2(0, 2 * kBonusLift));
        DrawHistoryBoard(lifted, board);
        look::AddLabel(area, "Caption", Tr("ly.bonus_game"), {0, (kCaptionHeight - area.size.y) / 2},
                       {area.size.x, kCaptionHeight}, look::kGoldValue.Sized(kCaptionHeight - 4));
    };
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const std::vector<int> cells = parts.Cut(kCellsPiece, ',').Ints();
    const std::vector<int> values = parts.Cut(kValuesPiece, ',').Ints();
    const bool free = std::ssize(cells) >= kFreeCells;
    const std::string bought = parts[kBoughtPiece];
    const std::string extraBet = parts[kExtraBetPiece];
    // The total row is written "Total", as the game writes it.
    HistoryStep spin{.board = BoardOf(cells, values, TopRowLocked(bought, extraBet)), .totalLabel = Phrase("Total")};
    const double unit = ParseDouble(row.betUnit).value_or(0);
    for (const RecordText& entry : parts.Entries(kAwardsPiece)) {
        // An entry draws its line only with all four of its fields.
        if (!std::ranges::all_of(std::array{kKey, kNumber, kOdds, kWin},
                                 [&entry](int field) { return entry.Has(field); })) {
            continue;
        }
        const int key = entry.Int(kKey);
        const int ways = entry.Int(kNumber);
        spin.lines.push_back({.icon = AwardIcon(key),
                              .label = ways >= 1 ? Tr("ly.history.reels_number", key % 10, ways) : Phrase(),
                              .odds = entry[kOdds],
                              .bet = unit,
                              .win = entry.Number(kWin)});
    }
    // A kind of coin that paid: how many, in the odds column, and their money.
    const RecordText coins = parts.Cut(kCoinWinsPiece, ',');
    for (int kind = 0; kind < kCoinKinds; ++kind) {
        const RecordText entry = coins.Cut(kind, '_');
        if (entry.Number(kCount) == 0 || entry.Number(kMoney) == 0) continue;
        spin.lines.push_back(
            {.icon = fmt::format("CoinKind{}", kind), .odds = entry[kCount], .bet = unit, .win = entry.Number(kMoney)});
    }
    if (coins.Has(kJackpotPosition)) {
        spin.lines.push_back({.icon = "JackpotPlate", .win = coins.Number(kJackpotPosition)});
    }
    // The detail scrolls a line's room for every award entry and every kind of coin with an entry, one that paid
    // nothing too; never less than its lines.
    int listed = parts.Cut(kAwardsPiece, ',').Count();
    for (int kind = 0; kind < kCoinKinds; ++kind) listed += coins.Has(kind) ? 1 : 0;
    spin.lineHeight = kDetailLine;
    spin.tableLength = static_cast<float>(listed) * kDetailLine;
    const std::vector<int> base(cells.begin(), cells.begin() + std::min<std::ptrdiff_t>(std::ssize(cells), kBaseCells));
    const bool bonusGame =
        std::ranges::count_if(base, [](int symbol) { return symbol >= Red_Scatter8; }) >= kScattersToStart;
    // A bonus game's total is the bet as it was played, the unit times the level, written plainly.
    if (!free && bonusGame) {
        double won = 0;
        for (const HistoryLine& line : spin.lines) won += line.win.value_or(0);
        if (won > 0) {
            spin.total =
                HistoryTotal{.bet = unit * ParseDouble(row.betLevel).value_or(0), .win = won, .plainBet = true};
        }
    }
    if (free && !bought.empty()) spin.board.freePlate = kBoughtPlate;
    // The list writes which game a round was, and the detail alone marks how it was played.
    HistoryRound round{.steps = {spin}, .free = free, .marksInDetail = true};
    if (free) round.listNote = Tr("ly.step_by_step").Str();
    if (!free && bonusGame) round.thumbnail = LiftedBoard(spin.board);
    if (!bought.empty()) round.marks.push_back(Tr("history.bought"));
    // The eight-spin game is played with the extra bet, the six-spin one without it.
    if (bought == "2" || (bought != "1" && !extraBet.empty())) round.marks.push_back(Tr("history.extraBet"));
    return round;
}

}  // namespace gh::le_yun
