#include "games/slots/SunnyShoreFiesta/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/SunnyShoreFiesta/Rules.h"

namespace gh::sunny_shore_fiesta {
namespace {

enum SetField { kKind, kFreeText, kFirstBet };
enum WinField { kSymbol, kCount, kOdds, kMultiplier, kWin };
constexpr int kFreeKind = 1;
constexpr int kBoughtKind = 2;
constexpr int kScatterOddsPerBet = 25;  // a scatter's odds are written in line bets
constexpr float kFreeGridScale = 0.85f;
constexpr float kFreeGridRise = 9;
// The board of a bought game stands on a plate of its own.
constexpr Color kBoughtPlate = Rgb(0x1C4A5C, 0.9f);

// The picture of a cell code: 8 and 9 share the scatter's and the wild's.
std::string PictureOf(int code) {
    const int picture = code == 8 ? Scatter : code == 9 || IsWild(code) ? Wild : code;
    return code <= 0 ? "" : fmt::format("Symbol{}", picture);
}

// The window drawn as the reels are: column by column, each from its top row. Only the list's small board writes a
// wild's multiplier on it; the detail gives it in the win's row.
HistoryBoard ReadBoard(const std::vector<int>& codes, bool multipliers) {
    HistoryBoard board{.heights = std::vector<int>(kSize, kSize)};
    for (int column = 0; column < kSize; ++column) {
        for (int row = kSize - 1; row >= 0; --row) {
            const int code = codes.at(CellOf(row, column));
            board.cells.push_back({.sprite = PictureOf(code),
                                   .text = multipliers && IsWild(code) ? std::to_string(WildMultiplier(code)) : ""});
        }
    }
    return board;
}

// A multiplied win gives its odds before the multiplier, with the multiplier on its badge under them.
HistoryLine ReadWin(const RecordText& win, const HistoryRow& row) {
    const int symbol = win.Int(kSymbol);
    const int multiplier = win.Int(kMultiplier);
    const int odds = win.Int(kOdds);
    HistoryLine line{.icon = PictureOf(symbol), .label = fmt::format("X{}", win.Int(kCount)), .win = win.Number(kWin)};
    if (multiplier >= 1) {
        line.odds = std::to_string(odds / multiplier);
        line.oddsTimes = fmt::format("X{}", multiplier);
        line.oddsTimesUnder = true;
    } else {
        line.odds = std::to_string(symbol == Scatter ? odds / kScatterOddsPerBet : odds);
    }
    if (symbol != Scatter) line.bet = ParseDouble(row.bet);
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText whole(row.result, '|');
    const RecordText set = whole.Cut(0, ';');
    const RecordText steps = whole.Cut(1, ';');
    const int kind = set.Int(kKind);
    const bool freeKind = kind == kFreeKind || kind == kBoughtKind;
    const RecordText free = set.Cut(kFreeText, '_');
    const std::string counts = free.Has(0) ? fmt::format("{}-{}", free[0], free[1]) : "";
    HistoryRound round;
    for (int index = 0; index < steps.Count(); ++index) {
        const RecordText step = steps.Cut(index, '_');
        HistoryStep page{.board = ReadBoard(step.Cut(0, ',').Ints(), false)};
        // A free game's steps are titled by its "(total-played)", the later ones with their number after it.
        if (freeKind) {
            page.title = index == 0 ? fmt::format("({})", counts) : fmt::format("({}) R-{}", counts, index);
        } else if (index > 0) {
            page.title = fmt::format("R-{}", index);
        }
        // A won free game's first step stands on the main game's plate, its later ones on the free game's.
        if (kind == kFreeKind) page.free = index > 0;
        if (kind == kBoughtKind) page.board.freePlate = kBoughtPlate;
        // A step that won nothing has no rows, not even a total.
        if (step.Has(1)) {
            double sum = 0;
            for (const RecordText& win : step.Entries(1, '~', ',')) {
                page.lines.push_back(ReadWin(win, row));
                sum += page.lines.back().win.value_or(0);
            }
            double bet = index == 0 ? set.Number(kFirstBet) : 0;
            if (kind == kBoughtKind && Room().IndepGameBetMulti > 0) bet /= Room().IndepGameBetMulti;
            page.total = HistoryTotal{.bet = bet, .win = sum};
            page.totalLabel = Phrase("Total");
        }
        round.steps.push_back(std::move(page));
    }
    // The list gives the free game's counts beside the round; the detail's titles carry them.
    if (freeKind && !counts.empty()) round.listNote = fmt::format("({})", counts);
    round.free = kind == kBoughtKind || (kind == kFreeKind && free.Has(1) && free[1] != "0");
    // A bought game is marked over its detail; its row in the list says so by its plate alone.
    if (kind == kBoughtKind) round.detailMarks.push_back(Tr("history.bought"));
    if (!round.steps.empty() && steps.Count() > 0) {
        HistoryBoard small = ReadBoard(steps.Cut(0, '_').Cut(0, ',').Ints(), true);
        small.freePlate = round.steps.front().board.freePlate;
        const bool plate = round.free;
        // A free game's grid stands a little smaller and higher in its row.
        const bool held = freeKind;
        round.thumbnail = [small = std::move(small), plate, held](Node& area) {
            if (!held) {
                DrawHistoryBoard(area, small, plate);
                return;
            }
            Node& holder = AddNode(area, "FreeGrid", {0, kFreeGridRise}, area.size);
            holder.scale = Vec3(kFreeGridScale, kFreeGridScale, 1);
            DrawHistoryBoard(holder, small, plate);
        };
    }
    return round;
}

}  // namespace gh::sunny_shore_fiesta
