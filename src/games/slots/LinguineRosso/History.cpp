#include "games/slots/LinguineRosso/History.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LinguineRosso/Rules.h"

namespace gh::linguine_rosso {
namespace {

enum Part { kCellsPart, kLineAwards, kFeature };
enum LineField { kLine, kSymbol, kOdds, kWin, kLineFields };
enum FeatureField { kValues, kMultiple, kBoardCount };
constexpr float kDetailLine = 112;  // what the detail's list allows for each line entry of the record

// A tomato where the feature left one, with its value written on it when that is above 1; an empty plate elsewhere.
HistoryBoard TomatoBoard(const std::vector<int>& values, int first, bool closed) {
    HistoryBoard board{.heights = std::vector<int>(kGrid.Reels(), kGrid.MaxRows())};
    for (int cell = 0; cell < kCells; ++cell) {
        const int value = first + cell < std::ssize(values) ? values[first + cell] : 0;
        HistoryCell shown{.sprite = "PlateEmpty"};
        if (value >= 1) {
            shown.sprite = fmt::format("Symbol{}", static_cast<int>(Tomato_red));
            if (value >= 2) shown.text = fmt::format("{}", value);
        }
        shown.dim = closed;
        board.cells.push_back(std::move(shown));
    }
    return board;
}

// The four boards in a square, those that did not open dimmed and covered, as in the game.
HistoryPainter FourBoards(const std::vector<int>& values, int open) {
    std::vector<HistoryBoard> boards;
    for (int number = 0; number < kBoards; ++number)
        boards.push_back(TomatoBoard(values, number * kCells, number >= open));
    return BoardSquare(std::move(boards), open, Tr("lgr.scatter_opens"));
}

}  // namespace

std::optional<HistoryStep> FeatureStep(const HistoryRow& row) {
    const RecordText feature = RecordText(row.result, ';').Cut(kFeature, '_');
    if (feature.Count() < 2) return std::nullopt;
    const std::vector<int> values = feature.Cut(kValues, ',').Ints();
    const bool fourBoards = std::ssize(values) == kFourBoardCells;
    // Boards of any other size have no name either.
    HistoryStep step;
    if (fourBoards || std::ssize(values) == kCells) {
        step.title = Tr(fourBoards ? "lgr.history.four_boards" : "lgr.history.respin");
    }
    const std::string odds = feature[kMultiple];
    // The feature's row is its icon alone, with no words beside it. Odds that are no number give none.
    if (!odds.empty() && odds != "0" && ParseDouble(odds)) {
        step.lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(Tomato_red)),
                              .odds = odds,
                              .win = feature.Number(kMultiple) * row.totalBet});
    }
    // Four boards need their count of open ones; a feature's boards of any other size are not drawn.
    if (fourBoards && feature.Has(kBoardCount)) {
        step.picture = FourBoards(values, std::max(feature.Int(kBoardCount), 1));
    } else if (std::ssize(values) == kCells) {
        step.board = TomatoBoard(values, 0, false);
    }
    return step;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round;
    HistoryStep spin = BoardStep(parts, kCellsPart, kGrid);
    spin.tableLength = ListedLength(parts, {kLineAwards}, kDetailLine);
    // The list ends at an empty entry. An entry cut short, one whose figures are no numbers or whose line the game
    // doesn't have, ends the page there: the rows before it stay, and neither the feature's row nor the total follows.
    // One with an empty field is left out.
    bool unreadable = false;
    for (const RecordText& entry : parts.Entries(kLineAwards)) {
        if (entry.Count() < kLineFields) {
            unreadable = entry.Count() > 1 || entry.Has(0);
            break;
        }
        if (!entry.Has(kLine) || !entry.Has(kSymbol) || !entry.Has(kOdds) || !entry.Has(kWin)) continue;
        const std::optional<double> index = ParseDouble(entry[kLine]);
        const int line = index ? static_cast<int>(*index) + 1 : 0;
        if (!index || !ParseDouble(entry[kOdds]) || !ParseDouble(entry[kWin]) || *index != line - 1 || line < 1 ||
            line > std::ssize(kLines)) {
            unreadable = true;
            break;
        }
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
    }
    std::optional<HistoryStep> feature = FeatureStep(row);
    if (feature) {
        // Feature odds that are no number end the page before its row, and before the total.
        const RecordText fields = RecordText(row.result, ';').Cut(kFeature, '_');
        const std::string odds = fields[kMultiple];
        if (!odds.empty() && odds != "0" && !ParseDouble(odds)) unreadable = true;
        if (unreadable) feature->lines.clear();
        // Four boards without their count of open ones end the page as their name is written, before the boards and
        // before any row: the round's cells and the name alone.
        if (std::ssize(fields.Cut(kValues, ',').Ints()) == kFourBoardCells && !fields.Has(kBoardCount)) {
            unreadable = true;
            spin.lines.clear();
            feature->lines.clear();
        }
        // One page: the round's cells, and beside them what the feature left under its name, over one table. The
        // list's row shows the round's cells alone.
        spin.lines.insert(spin.lines.end(), feature->lines.begin(), feature->lines.end());
        const HistoryBoard cells = spin.board;
        round.thumbnail = [cells](Node& area) { DrawHistoryBoard(area, cells); };
        spin.picture = [cells, boards = std::move(*feature)](Node& area) {
            const Vec2 half{area.size.x / 2, area.size.y};
            DrawHistoryBoard(AddNode(area, "RoundBoard", {-half.x / 2, 0}, half * 0.96f), cells);
            Node& side = AddNode(area, "FeatureBoards", {half.x / 2, 0}, half * 0.96f);
            // The name stands just over the boards, which are as wide as the round's five reels of three.
            constexpr float kTitle = 44;
            const float boardsHeight = std::min(side.size.y - kTitle, side.size.x * kGrid.MaxRows() / kGrid.Reels());
            look::AddLabel(side, "FeatureTitle", boards.title, {0, boardsHeight / 2}, {side.size.x, kTitle},
                           look::kGoldValue.Sized(26));
            DrawStep(AddNode(side, "Boards", {0, -kTitle / 2}, {side.size.x, boardsHeight}), boards, false);
        };
    }
    spin.untotalled = unreadable;
    round.steps.push_back(std::move(spin));
    return round;
}

bool FeatureInPlay() {
    return Round().FreeGameAction;
}

}  // namespace gh::linguine_rosso
