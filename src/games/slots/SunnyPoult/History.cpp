#include "games/slots/SunnyPoult/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/SunnyPoult/Rules.h"
#include "games/slots/level_ways/Pages.h"

namespace gh::sunny_poult {
namespace {

enum Piece { kCellsPiece, kWinsPiece, kStraightPiece, kJackpotPiece, kFreePiece };
enum PairField { kKind, kAmount };
constexpr int kFirstScatterKey = AwardKey(SCATTER, 3);
constexpr float kDetailLine = 112;  // of the detail's rows
// A symbol's award picture stands left of and above the place of a straight's or a jackpot's.
constexpr Vec2 kSymbolAwardShift{-20, 10.4f};

int SymbolOfKey(int key) {
    return (key + 2) / 3;
}

// "x3", and the number of ways beside it when the record gives one.
Phrase ReelsAndNumber(int reels, int number) {
    return number < 1 ? Phrase(fmt::format("x{}", reels)) : Tr("sp.reels_number", reels, number);
}

// A way's odds in whole numbers, their thousands grouped: "1,000".
std::string OddsText(const std::string& odds) {
    const std::optional<double> value = ParseDouble(odds);
    return value ? FormatNumber(*value, "#,##0") : odds;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCellsPiece, kGrid);
    spin.lineHeight = kDetailLine;
    // A row for each line award's place, and one each for a straight and a jackpot that the record holds.
    const auto held = [&parts](int piece) {
        const RecordText pair = parts.Cut(piece, '_');
        return pair.Has(kKind) && pair[kKind] != "0" ? 1 : 0;
    };
    const int pairs = held(kStraightPiece) + held(kJackpotPiece);
    // An empty list of line awards is still a place of its own.
    const int wins = std::max(parts.Cut(kWinsPiece, ',').Count(), 1);
    spin.tableLength = static_cast<float>(wins + pairs) * kDetailLine;
    double total = ReadWaysWins(
        spin, parts, kWinsPiece, row, SymbolOfKey, [](int key) { return key < kFirstScatterKey; }, ReelsAndNumber);
    for (HistoryLine& line : spin.lines) {
        line.odds = OddsText(line.odds);
        line.iconShift = kSymbolAwardShift;
    }
    if (const RecordText straight = parts.Cut(kStraightPiece, '_'); straight.Int(kKind) > 0) {
        const bool big = straight.Int(kKind) != 1;
        spin.lines.push_back(
            {.icon = big ? "Straight1" : "Straight0", .odds = big ? "20" : "10", .win = straight.Number(kAmount)});
        total += straight.Number(kAmount);
    }
    if (const RecordText jackpot = parts.Cut(kJackpotPiece, '_'); jackpot.Int(kKind) > 0) {
        spin.lines.push_back({.icon = fmt::format("EggPrize{}", std::clamp(jackpot.Int(kKind) - 1, 0, 3)),
                              .win = jackpot.Number(kAmount)});
        total += jackpot.Number(kAmount);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    HistoryRound round{.steps = {spin}};
    // A count of 0 free games, as "0_0", is no free game. A free game is told by its label alone: its board keeps the
    // usual plate.
    if (const RecordText free = parts.Cut(kFreePiece, '_'); free[0] != "0") NoteFreeSpin(round, free);
    round.free = false;
    return round;
}

}  // namespace gh::sunny_poult
