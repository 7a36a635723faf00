#include "games/slots/BambooCubFortune/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/BambooCubFortune/Rules.h"

namespace gh::bamboo_cub {
namespace {

enum Part { kCells = 0, kWins = 1, kJackpots = 2, kSmallGame = 3, kFree = 4 };
enum LineField { kNumber = 0, kKey = 1, kOdds = 2, kWin = 3, kWild = 4, kFreeLine = 5 };
enum CoinField { kCoinKey = 0, kCoinWin = 1 };
enum SmallField { kLevel = 0, kSmallWin = 1 };
constexpr int kJackpotKey = JPWin * 10;
// The jackpot's coins and the small game's level are counted beside the same award picture.
constexpr char kAwardIcon[] = "Symbol16";

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    const RecordText free = parts.Cut(kFree, '_');
    const bool freeSpin = free.Has(1) && free.Int(1) > 0;
    // An item up to the first empty one takes its row; one that lacks any of its first four fields, or a jackpot's
    // code or win, is left unfilled.
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        // The odds in general form, whatever the record's digits: "5.00" is written "5".
        HistoryLine paid = PayLineRow(kGrid, kLines, line, FormatNumber(entry.Number(kOdds)), row, entry.Number(kWin));
        // A free game's line that its centre wild multiplied.
        const int wild = WILDx1 + entry.Int(kWild) / 2;  // multipliers 1, 3 and 5
        if (freeSpin && entry.Int(kFreeLine) == 1 && IsFreeWild(wild)) {
            paid.badges.push_back(fmt::format("Symbol{}", wild));
        }
        spin.lines.push_back(std::move(paid));
    }
    for (const RecordText& entry : parts.Entries(kJackpots)) {
        if (!entry.Has(kCoinKey) || !entry.Has(kCoinWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        spin.lines.push_back({.icon = kAwardIcon,
                              .label = fmt::format("X{}", entry.Int(kCoinKey) - kJackpotKey),
                              .win = entry.Number(kCoinWin)});
    }
    const RecordText small = parts.Cut(kSmallGame, '_');
    if (small.Has(kLevel)) {
        spin.lines.push_back(
            {.icon = kAwardIcon, .label = fmt::format("X{}", small.Int(kLevel)), .win = small.Number(kSmallWin)});
    }
    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = won};
    }
    // Rows 112 high; the table scrolls as far as 112 for each line and coin item, the empty one after a last ","
    // included, and 112 more for the small game.
    constexpr float kDetailLine = 112;
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kWins, kJackpots}, kDetailLine) + (parts.Has(kSmallGame) ? kDetailLine : 0);
    HistoryRound round{.steps = {spin}, .free = freeSpin};
    // The counters are read as whole numbers: the list writes "8-2", the detail "( 8 - 2 )".
    if (free.Has(0)) {
        round.note = fmt::format("( {} - {} )", free.Int(0), free.Int(1));
        round.listNote = fmt::format("{}-{}", free.Int(0), free.Int(1));
    }
    if (small.Has(kLevel)) {
        round.detailMarks.push_back(Tr("bc.blessings"));
    }
    return round;
}

}  // namespace gh::bamboo_cub
