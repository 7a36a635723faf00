#include "games/slots/ThornChampionZ/History.h"

#include <algorithm>
#include <array>

#include "games/history/SlotRecords.h"
#include "games/slots/ThornChampionZ/Rules.h"

namespace gh::thorn_champion {
namespace {

enum Part { kCells, kFreeCells, kWays, kRoseCells, kRoseTotals };
enum WayField { kCode, kCount, kOdds, kWin };
enum RoseCellField { kCell, kCellCode, kValue };
enum RoseTotalField { kTotalCode, kTotalWin };
enum FreeField { kKind, kFirst, kSecond };
constexpr std::string_view kBoughtKind = "2";
constexpr Color kFreeGamesColor = Rgb(0x8CF58C);

bool IsJackpotCode(int code) {
    return code >= kMiniCode && code < kMiniCode + kJackpotLevels * kCodeStep && code % kCodeStep == 1;
}

// The codes whose value a rose's cell writes: every credit of a blue or red rose, and the orange rose's.
bool IsRoseCreditCode(int code) {
    constexpr std::array kCodes{132, 133, 134, 142, 143, kOrangeRoseCredit};
    return std::ranges::count(kCodes, code) > 0;
}

std::string JackpotSprite(int code) {
    constexpr std::array kNames{"Mini", "Minor", "Major", "Mega", "Grand"};
    return fmt::format("Jackpot{}", kNames.at((code - kMiniCode) / kCodeStep));
}

void MarkCells(HistoryBoard& board, const RecordText& parts) {
    const std::vector<std::string> free = Split(parts[kFreeCells], ',');
    for (std::size_t cell = 0; cell < std::min(free.size(), board.cells.size()); ++cell) {
        if (free[cell] != "0" && !free[cell].empty()) {
            // The free games a rose carries, in a colour of their own beside the credits' gold.
            board.cells[cell].text = free[cell];
            board.cells[cell].textColor = kFreeGamesColor;
        }
    }
    for (const RecordText& entry : parts.Entries(kRoseCells)) {
        const std::optional<int> cell = ParseInt(entry[kCell]);
        if (entry.Count() < 3 || !cell || *cell < 0 || *cell >= std::ssize(board.cells)) {
            continue;
        }
        const int code = entry.Int(kCellCode);
        if (IsRoseCreditCode(code)) {
            board.cells[*cell].text = UserInterfaceInfo().HistoryConvertRatioForText(entry.Number(kValue));
        } else if (IsJackpotCode(code)) {
            board.cells[*cell].overlay = JackpotSprite(code);
        }
    }
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText sections(row.result, ';');
    const RecordText parts(sections[0], '!');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    MarkCells(spin.board, parts);
    const RecordText free = sections.Cut(1, '_');
    const bool inFreeGame = free.Has(kKind) && free[kSecond] != "0";

    // The roses' totals come first, the last of the record at the top. An entry without both fields, such as the empty
    // one after a trailing ",", is passed over.
    const std::vector<RecordText> roseTotals = parts.Entries(kRoseTotals);
    for (const RecordText& entry : roseTotals | std::views::reverse) {
        const int code = entry.Int(kTotalCode);
        if (!entry.Has(kTotalCode) || !entry.Has(kTotalWin)) {
            continue;
        }
        spin.lines.push_back({.icon = IsJackpotCode(code) ? JackpotSprite(code) : fmt::format("Symbol{}", code / 10),
                              .win = entry.Number(kTotalWin)});
    }
    for (const RecordText& entry : parts.Entries(kWays)) {
        if (entry.Count() < 4) {
            break;
        }
        const int code = entry.Int(kCode);
        spin.lines.push_back({.icon = fmt::format("Symbol{}", code / 10),
                              .label = fmt::format("x{}   NUM:{}", code % 10, entry.Int(kCount)),
                              .odds = entry[kOdds],
                              .bet = inFreeGame ? std::nullopt : ParseDouble(row.bet),
                              .win = entry.Number(kWin)});
    }
    HistoryRound round{.steps = {spin}};
    if (free.Has(kKind)) {
        round.note = fmt::format("({}-{})", free[kFirst], free[kSecond]);
        round.free = true;
        if (free[kKind] == kBoughtKind) {
            round.marks.push_back(Tr("history.bought"));
        }
    }
    return round;
}

}  // namespace gh::thorn_champion
