#include "games/slots/ThornChampionZ/History.h"

#include <algorithm>
#include <array>

#include "core/store/SysPlayerController.h"
#include "games/history/SlotRecords.h"
#include "games/slots/ThornChampionZ/Rules.h"

namespace gh::thorn_champion {
namespace {

enum Part { kCells, kFreeCells, kWays, kRoseCells, kRoseTotals };
enum WayField { kCode, kCount, kOdds, kWin };
enum RoseCellField { kCell, kCellCode, kValue };
enum RoseTotalField { kTotalCode, kTotalWin };
enum FreeField { kKind, kFirst, kSecond };
constexpr int kWayFields = 4;
constexpr int kRoseCellFields = 3;
constexpr int kFreeFields = 3;
constexpr std::string_view kBoughtKind = "2";
constexpr Color kFreeGamesColor = Rgb(0x8CF58C);
// A rose's value of more than four characters is drawn narrower on the detail's board.
constexpr std::size_t kLongRoseValue = 4;
constexpr float kLongRoseValueWidth = 0.7f;
// The detail's rows stand this far apart, and its table scrolls on for three more beyond the record's entries.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderLines = 3 * kDetailLine;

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

// In characters, not bytes: a currency sign counts once.
std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// A long win is drawn narrower: from ten characters at 0.9 of its width, eleven at 0.8, twelve at 0.7.
float WinWidth(double win) {
    const std::size_t length = Length(HistoryText(win));
    return length > 11 ? 0.7f : length > 10 ? 0.8f : length > 9 ? 0.9f : 1.f;
}

// The codes whose row the detail paints as a rose's: every rose but the blue rose's half credit, which is painted as
// a way.
bool IsRoseLineCode(int code) {
    constexpr std::array kCodes{131, 132, 133, 141, 142, 143, 151, kOrangeRoseCredit};
    return std::ranges::count(kCodes, code) > 0;
}

// The odds as the number they read, "0.5" for "0.50"; one that doesn't read is 0.
std::string OddsText(const std::string& odds) {
    return fmt::format("{}", ParseDouble(odds).value_or(0));
}

// The free games the roses carry, in a colour of their own beside the credits' gold; then the roses' credits and the
// jackpots, a credit putting out a jackpot's mark and a jackpot the cell's text.
void MarkCells(HistoryBoard& board, const RecordText& parts) {
    const std::vector<std::string> free = Split(parts[kFreeCells], ',');
    for (std::size_t cell = 0; cell < std::min(free.size(), board.cells.size()); ++cell) {
        if (free[cell] != "0" && !free[cell].empty()) {
            board.cells[cell].text = free[cell];
            board.cells[cell].textColor = kFreeGamesColor;
        }
    }
    for (const RecordText& entry : parts.Entries(kRoseCells)) {
        if (entry.Count() < kRoseCellFields) {
            break;
        }
        const std::optional<int> cell = ParseInt(entry[kCell]);
        if (!cell || *cell < 0 || *cell >= std::ssize(board.cells)) {
            continue;
        }
        HistoryCell& view = board.cells[*cell];
        const int code = entry.Int(kCellCode);
        if (IsRoseCreditCode(code)) {
            view.text = UserInterfaceInfo().HistoryConvertRatioForText(entry.Number(kValue));
            view.textColor.reset();
            view.overlay.clear();
        } else if (IsJackpotCode(code)) {
            view.overlay = JackpotSprite(code);
            view.text.clear();
        }
    }
}

// The list's picture writes the roses' free games only when the record gives the first cell's; its rose values keep
// their width.
HistoryBoard ListBoard(HistoryBoard board, const RecordText& parts) {
    const std::vector<std::string> free = Split(parts[kFreeCells], ',');
    const bool freeCells = !free.empty() && !free.front().empty();
    for (HistoryCell& cell : board.cells) {
        cell.textWidth = 1;
        if (!freeCells && cell.textColor) {
            cell.text.clear();
            cell.textColor.reset();
        }
    }
    return board;
}

// A row of the detail, by its code: a rose's or a jackpot's has neither odds nor bet, a way gives its reels after "x"
// and its count after "NUM:", and the code 0 writes nothing. The bet is none in a free game.
HistoryLine Line(int code, const std::string& count, const std::string& odds, double win, std::optional<double> bet) {
    if (code == 0) {
        return {.blank = true};
    }
    if (IsRoseLineCode(code) || IsJackpotCode(code)) {
        return {.icon = IsJackpotCode(code) ? JackpotSprite(code) : fmt::format("Symbol{}", code / 10),
                .win = win,
                .winWidth = WinWidth(win)};
    }
    return {.icon = fmt::format("Symbol{}", code / 10),
            .label = fmt::format("x{}   NUM:{}", code % 10, ParseInt(count).value_or(0)),
            .odds = OddsText(odds),
            .bet = bet,
            .win = win,
            .winWidth = WinWidth(win)};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText sections(row.result, ';');
    const RecordText parts(sections[0], '!');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    MarkCells(spin.board, parts);
    const HistoryBoard listBoard = ListBoard(spin.board, parts);
    for (HistoryCell& cell : spin.board.cells) {
        if (!cell.textColor && Length(cell.text) > kLongRoseValue) {
            cell.textWidth = kLongRoseValueWidth;
        }
    }
    const RecordText free = sections.Cut(1, '_');
    const bool inFreeGame = free.Has(kKind) && free[kSecond] != "0";
    const std::optional<double> bet = inFreeGame ? std::nullopt : ParseDouble(row.bet);

    // The roses' totals come first, the last of the record at the top, as far back as the first empty entry: a
    // trailing "," leaves none. An entry without both fields takes its row and writes nothing on it.
    double total = 0;
    const RecordText roseTotals(parts[kRoseTotals], ',');
    for (int index = roseTotals.Count() - 1; index >= 0 && roseTotals.Has(index); --index) {
        const RecordText entry = roseTotals.Cut(index, '_');
        if (!entry.Has(kTotalCode) || !entry.Has(kTotalWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const double win = entry.Number(kTotalWin);
        total += win;
        spin.lines.push_back(Line(entry.Int(kTotalCode), "", "", win, bet));
    }
    // Then the ways, up to the first entry short of a field. One without its code, odds or win takes its row and
    // writes nothing on it; the code 0's win still counts in the total.
    for (const RecordText& entry : parts.Entries(kWays)) {
        if (entry.Count() < kWayFields) {
            break;
        }
        if (!entry.Has(kCode) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const double win = entry.Number(kWin);
        total += win;
        spin.lines.push_back(Line(entry.Int(kCode), entry[kCount], entry[kOdds], win, bet));
    }
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kWays, kRoseTotals}, kDetailLine) + kRoomUnderLines;
    if (total > 0) {
        spin.total = HistoryTotal{.bet = std::max(row.totalBet, 0.0), .win = total, .winWidth = WinWidth(total)};
    } else {
        spin.untotalled = true;
    }
    HistoryRound round{.steps = {spin}};
    if (free.Has(kKind)) {
        round.free = true;
        if (free[kKind] == kBoughtKind) {
            round.marks.push_back(Tr("history.bought"));
        }
        // A free game's information short of its two numbers writes no note.
        if (free.Count() >= kFreeFields) {
            round.note = fmt::format("({}-{})", free[kFirst], free[kSecond]);
        }
    }
    round.thumbnail = [listBoard, inFree = round.free](Node& area) { DrawHistoryBoard(area, listBoard, inFree); };
    return round;
}

}  // namespace gh::thorn_champion
