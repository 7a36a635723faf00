#include "games/slots/GhostRover/History.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/GhostRover/TireFace.h"

namespace gh::ghost_rover {
namespace {

enum Part { kCells, kWins, kType, kRespin };
enum TypeField { kKind, kPlayed, kTotal };
enum RoundKind { kPlain, kWithRespins, kBought = 5 };
enum RespinSection { kBoard, kPots, kPotWins };
enum PotField { kMult, kJackpot, kScore };
enum PotWinField { kWinJackpot, kWinMult, kWinAmount };
// The lines' table allows this much for each win entry of the spin and of the hold-and-spin game.
constexpr float kDetailLine = 112;

std::string TireSprite(int jackpot) {
    return fmt::format("Symbol{}", TirePicture(static_cast<BigAward>(jackpot)));
}

HistoryStep ReadRespins(const RecordText& sections) {
    // The board stands on its page without a title.
    HistoryStep step = BoardStep(sections, kBoard, kGrid);
    const std::vector<RecordText> pots = sections.Entries(kPots, ',', '+');
    for (std::size_t cell = 0; cell < std::min(pots.size(), step.board.cells.size()); ++cell) {
        const Pot pot{static_cast<BigAward>(pots[cell].Int(kJackpot)), pots[cell].Number(kScore),
                      pots[cell].Int(kMult)};
        // A cell without a tire keeps its symbol as it landed, undimmed.
        HistoryCell& shown = step.board.cells[cell];
        if (!pot.IsEmpty()) {
            shown.sprite = TireSprite(pots[cell].Int(kJackpot));
            shown.text =
                TireText(pot, [](double money) { return UserInterfaceInfo().HistoryConvertRatioForText(money); });
        }
    }
    // The money of all tires together is a lone amount. A jackpot's multiplier is its bare figure, as on the board.
    for (const RecordText& win : sections.Entries(kPotWins)) {
        const bool lone = win.Count() == 1;
        const int mult = lone ? 0 : win.Int(kWinMult);
        const double amount = win.Number(lone ? 0 : kWinAmount);
        if (mult != 0 || amount != 0) {
            step.lines.push_back({.icon = TireSprite(lone ? 0 : win.Int(kWinJackpot)),
                                  .label = mult > 1 ? std::to_string(mult) : "",
                                  .win = amount});
        }
    }
    return step;
}

bool HasAZero(const RecordText& entry) {
    return std::ranges::any_of(std::array{kWaysKey, kWaysOdds, kWaysCount, kWaysWin},
                               [&entry](int field) { return entry[field] == "0"; });
}

// "X3   Number:12": three reels, twelve ways.
HistoryLine ReadWays(const RecordText& entry, const HistoryRow& row) {
    HistoryLine line = WaysRow(entry, row);
    line.label = fmt::format("X{}   Number:{}", entry.Int(kWaysKey) % 10, entry.Int(kWaysCount));
    line.odds = FormatNumber(entry.Number(kWaysOdds));
    return line;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, '!');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    spin.tableLength = ListedLength(parts, {kWins}, kDetailLine);
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!HasAZero(entry)) {
            spin.lines.push_back(ReadWays(entry, row));
        }
    }
    HistoryRound round{.steps = {spin}};
    const RecordText type = parts.Cut(kType, '_');
    if (parts.Has(kRespin)) {
        // One table for the whole round, under either board: the ways, then the hold-and-spin game's wins. A plain
        // round keeps to its one page, the board of the spin.
        const RecordText sections = parts.Cut(kRespin, ';');
        HistoryStep respins = ReadRespins(sections);
        round.steps[0].tableLength += ListedLength(sections, {kPotWins}, kDetailLine);
        respins.tableLength = round.steps[0].tableLength;
        round.steps[0].lines.insert(round.steps[0].lines.end(), respins.lines.begin(), respins.lines.end());
        respins.lines = round.steps[0].lines;
        if (type.Int(kKind) != kPlain) round.steps.push_back(std::move(respins));
    }

    if (type.Int(kKind) == kBought) {
        round.marks.push_back(Tr("history.bought"));
    } else if (type.Int(kKind) != kPlain && type.Int(kKind) != kWithRespins) {
        round.note = fmt::format("({}-{})", type[kTotal], type[kPlayed]);
    }
    return round;
}

}  // namespace gh::ghost_rover
