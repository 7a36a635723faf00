#include "games/slots/super_wild/History.h"

#include <optional>

#include "base/Strings.h"
#include "core/Stores.h"
#include "games/history/RecordText.h"
#include "games/history/SlotRecords.h"
#include "games/slots/super_wild/Rules.h"

namespace gh::super_wild {
namespace {

enum Field { kCellsField, kAwardsField, kFreeField };
enum FreeField { kMode, kTotal, kPlayed };
enum AwardField { kLine, kKey, kOdds, kWin };
// The list's board stands this much higher, over its counters, in a row that has them; every board keeps one size.
constexpr float kNoteRise = 10;
// A detail table allows this much for each award item, the empty one after a last "," included, and the room more.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 336;

HistoryStep ReadRound(const std::string& text, const HistoryRow& row) {
    const RecordText fields(text, ';');
    const std::vector<int> cells = fields.Cut(kCellsField, ',').Ints();
    if (std::ssize(cells) != kCells ||
        std::ranges::any_of(cells, [](int symbol) { return symbol < N10 || symbol > Scatter; })) {
        throw std::runtime_error(fmt::format("not a board of {} cells: {}", kCells, fields[kCellsField]));
    }
    HistoryStep step{.board = HistoryBoard::Of(cells, kGrid.Reels(), kRows)};
    step.lineHeight = kDetailLine;
    step.tableLength = ListedLength(fields, {kAwardsField}, kDetailLine) + kRoomUnderAwards;
    for (const RecordText& award : fields.Entries(kAwardsField)) {
        // An award without its line, odds or win has a row of its own, left blank, that adds nothing.
        if (!award.Has(kLine) || !award.Has(kOdds) || !award.Has(kWin)) {
            step.lines.push_back({.blank = true});
            continue;
        }
        const int line = award.Int(kLine);
        if (line < 1 || line > std::ssize(kLines)) {
            throw std::runtime_error(fmt::format("no line {}", line));
        }
        // The odds are written as the whole number they are: "05" reads 5.
        const std::optional<int> odds = ParseInt(award[kOdds]);
        step.lines.push_back(
            PayLineRow(kGrid, kLines, line, odds ? std::to_string(*odds) : award[kOdds], row, award.Number(kWin)));
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row, bool plates) {
    HistoryRound round;
    const RecordText rounds(row.result, '~');
    for (int index = 0; index < rounds.Count(); ++index) {
        round.steps.push_back(ReadRound(rounds[index], row));
    }
    if (round.steps.empty()) {
        throw std::runtime_error("an empty record");
    }
    const RecordText free = RecordText(rounds[0], ';').Cut(kFreeField, '_');
    // Any mode shows its counters: only a bought spin's (2) and a free game's (1) are read further.
    const std::string mode = free[kMode];
    if (!mode.empty() && free.Count() < 3) {
        throw std::runtime_error(fmt::format("no counters in {}", free[kMode]));
    }
    round.note = mode.empty() ? "" : fmt::format("({}-{})", free[kTotal], free[kPlayed]);
    round.listNoteUnder = true;
    round.listInset = kNoteRise;
    round.free = plates && !mode.empty() && free[kPlayed] != "0";
    const bool freeBoards = plates && mode == "1" && free.Int(kPlayed) != 0;
    // A bought spin's total shows the bet it was played at, not its price.
    const double multiple = Room().IndepGameBetMulti;
    const double bet = mode == "2" && multiple > 0 ? row.totalBet / multiple : row.totalBet;

    // Every round is titled by the counters, and the respins by their number after them. Only the first round's
    // total shows the bet.
    for (int index = 0; index < std::ssize(round.steps); ++index) {
        HistoryStep& step = round.steps[index];
        step.free = freeBoards;
        step.title = index == 0 ? round.note : fmt::format("{} Respin {}", round.note, index);
        double win = 0;
        for (const HistoryLine& line : step.lines) win += line.win.value_or(0);
        if (win > 0) step.total = HistoryTotal{.bet = index == 0 ? bet : 0, .win = win};
    }
    return round;
}

}  // namespace gh::super_wild
