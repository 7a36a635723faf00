#include "games/slots/LinguineRosso/History.h"

#include "core/Stores.h"
#include "games/history/HistoryPictures.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LinguineRosso/Rules.h"

namespace gh::linguine_rosso {
namespace {

enum Part { kCellsPart, kLineAwards, kFeature };
enum LineField { kLine, kSymbol, kOdds, kWin, kLineFields };
enum FeatureField { kValues, kMultiple, kBoardCount };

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

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round;
    HistoryStep spin = BoardStep(parts, kCellsPart, kGrid);
    // An entry cut short ends the list; one with an empty field is left out.
    for (const RecordText& entry : parts.Entries(kLineAwards)) {
        if (entry.Count() < kLineFields) break;
        if (!entry.Has(kLine) || !entry.Has(kSymbol) || !entry.Has(kOdds) || !entry.Has(kWin)) continue;
        const int line = std::clamp(entry.Int(kLine) + 1, 1, static_cast<int>(std::ssize(kLines)));
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
    }
    const RecordText feature = parts.Cut(kFeature, '_');
    if (feature.Count() < 2) {
        round.steps.push_back(std::move(spin));
        return round;
    }
    const std::vector<int> values = feature.Cut(kValues, ',').Ints();
    const bool fourBoards = std::ssize(values) == kFourBoardCells;
    const std::string odds = feature[kMultiple];
    if (!odds.empty() && odds != "0") {
        spin.lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(Tomato_red)),
                              .label = Tr(fourBoards ? "lgr.four_boards" : "lgr.respin"),
                              .odds = odds,
                              .win = feature.Number(kMultiple) * row.totalBet});
    }
    // The feature is named over its boards alone; the list's row shows the round's cells only.
    HistoryStep respins{.title = Tr(fourBoards ? "lgr.history.four_boards" : "lgr.history.respin")};
    if (!spin.lines.empty() && spin.lines.back().icon == fmt::format("Symbol{}", static_cast<int>(Tomato_red))) {
        respins.lines.push_back(spin.lines.back());
    }
    round.steps.push_back(std::move(spin));
    // Four boards need their count of open ones; a feature's boards of any other size are not drawn.
    if (fourBoards && feature.Has(kBoardCount)) {
        respins.picture = FourBoards(values, std::max(feature.Int(kBoardCount), 1));
    } else if (std::ssize(values) == kCells) {
        respins.board = TomatoBoard(values, 0, false);
    }
    round.steps.push_back(std::move(respins));
    return round;
}

bool HidesFeatureInPlay(const std::vector<HistoryRow>& /*page*/, int index) {
    return index == 0 && Round().FreeGameAction && HistoryPage::Get().CurrentPage <= 1;
}

}  // namespace gh::linguine_rosso
