#include "games/slots/JaguarNight/History.h"

#include <cmath>

#include "base/Numbers.h"
#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/JaguarNight/Rules.h"

namespace gh::jaguar_night {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3, kPanthers = 4 };
enum MoonField { kMoonKey = 0, kMoons = 1, kMoonWin = 2 };
enum Part { kCells, kLineAwards, kMoonAwards, kFreeGame };
constexpr int kTwoMoons = 2;
// The detail's list allows so much for each line and moon entry of the record, and once more for each moon entry of a
// free game's round.
constexpr float kDetailLine = 112;

// The figure written as a whole number, or none.
std::optional<int> WholeNumber(const std::string& text) {
    const std::optional<double> number = ParseDouble(text);
    if (!number || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(kFreeGame, '_');
    // A free round's odds read so, under the odds of its lines and moons.
    const std::string suffix = free.Has(0) && free[1] != "0" ? "\nFree × 3" : "";
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    spin.tableLength = ListedLength(parts, {kLineAwards, kMoonAwards}, kDetailLine);
    const auto endPage = [&spin, &free] {
        spin.untotalled = true;
        HistoryRound round{.steps = {spin}};
        NoteFreeSpin(round, free);
        return round;
    };
    // An entry cut short, or one whose figures are no numbers or whose line the game doesn't have, ends the page
    // there: the rows before it stay, and no total follows.
    bool unreadable = false;
    for (const RecordText& entry : parts.Entries(kLineAwards)) {
        // An entry cut short ends the list; one with an empty figure has no row, and the lines after it follow.
        if (entry.Count() <= kPanthers) {
            unreadable = entry.Count() > 1 || entry.Has(0);
            break;
        }
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin) || !entry.Has(kPanthers)) {
            continue;
        }
        const std::optional<int> line = WholeNumber(entry[kNumber]);
        const std::optional<int> odds = WholeNumber(entry[kOdds]);
        if (!line || !odds || !WholeNumber(entry[kPanthers]) || !ParseDouble(entry[kWin]) || *line < 1 ||
            *line > std::ssize(kLines)) {
            unreadable = true;
            break;
        }
        HistoryLine paid = PayLineRow(kGrid, kLines, *line, fmt::format("{}", *odds) + suffix, row, entry.Number(kWin));
        // The panther's picture and "X2" mark a line that it doubled.
        if (entry.Int(kPanthers) >= 1) {
            paid.label = Phrase("X2");
            paid.badges.push_back(fmt::format("Symbol{}", int{黑豹}));
        }
        spin.lines.push_back(std::move(paid));
    }
    if (unreadable) return endPage();
    // The moons' rows: in a round of a free game (or the one that won it), each entry that won, its second figure
    // under the odds and its count from its key; in any other round only a single entry of two moons, its second
    // figure as the count and its odds from the pay table. A single such entry in a free game's round has one row.
    // A figure that is read and is no number, or a win that is missing, ends the page there, as a line entry does.
    const std::vector<RecordText> moons = parts.Entries(kMoonAwards);
    const bool freeRound = free.Has(0) && free.Has(1);
    bool shown = false;
    for (const RecordText& entry : moons) {
        if (!freeRound) break;
        spin.tableLength += kDetailLine;
        const std::optional<int> count = WholeNumber(entry[kMoons]);
        const std::optional<double> win = ParseDouble(entry[kMoonWin]);
        if (!count || !win) return endPage();
        if (*count == 0 || *win == 0) continue;
        const std::optional<int> key = WholeNumber(entry[kMoonKey]);
        if (!key) return endPage();
        spin.lines.push_back(SymbolCountRow(月海, *key - PayKey(月海, 0), fmt::format("{}", *count) + suffix, *win));
        shown = true;
    }
    if (moons.size() == 1) {
        const std::optional<int> key = WholeNumber(moons[0][kMoonKey]);
        if (!key) return endPage();
        if (*key == PayKey(月海, kTwoMoons) && !shown) {
            const std::optional<int> count = WholeNumber(moons[0][kMoons]);
            const std::optional<double> win = ParseDouble(moons[0][kMoonWin]);
            if (!count || !win) return endPage();
            // The odds are those the game pays by in the room: its table from the server, where it sends one.
            const double odds = JaguarNight_WinCalculate(Room().MagnificationForm).Pays().Pay(月海, kTwoMoons);
            spin.lines.push_back(SymbolCountRow(月海, *count, FormatNumber(odds), *win));
        }
    }

    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    return round;
}

}  // namespace gh::jaguar_night
