#include "games/slots/GalleryCaper/History.h"

#include <algorithm>

#include "games/history/SlotRecords.h"
#include "games/slots/GalleryCaper/Rules.h"

namespace gh::gallery_caper {
namespace {

enum Field { kCellsField, kRubiesField, kWindowsField, kLinesField, kFreeGameField };

// The values that the ruby art is drawn for.
// In the list a main-game spin's board sits lower in its row than a free spin's, drawn a little smaller to stay in it.
constexpr float kMainBoardDrop = 10;
constexpr float kMainBoardInset = 10;
// The detail's rows, the lines', the rubies' and the total's.
constexpr float kDetailRow = 112;

constexpr int kRubyValues[] = {1, 2, 3, 5, 6, 9, 10, 15, 20, 25, 30, 50, 60, 90, 100, 150, 200, 250, 300, 500, 1000};

bool HasRubyArt(int value) {
    return std::ranges::find(kRubyValues, value) != std::end(kRubyValues);
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep step = BoardStep(parts, kCellsField, kGrid);
    const RecordText rubies = parts.Cut(kRubiesField, '_');
    const std::vector<int> values = rubies.Cut(0, ',').Ints();
    const std::vector<int> cells = parts.Cut(kCellsField, ',').Ints();
    // The board is drawn reel by reel from the top, as the cells are numbered.
    for (std::size_t cell = 0; cell < cells.size() && cell < step.board.cells.size(); ++cell) {
        const int value = cell < values.size() ? values[cell] : 0;
        if (cells[cell] == ruby && HasRubyArt(value)) {
            step.board.cells[cell].text = fmt::format("×{}", value);
        }
    }
    for (const RecordText& line : parts.Entries(kLinesField)) {
        if (line.Has(0) && line.Int(0) >= 1 && line.Int(0) <= std::ssize(kLines)) {
            step.lines.push_back(PayLineRow(kGrid, kLines, line.Int(0), line[2], row, line.Number(3)));
        }
    }
    if (rubies.Number(2) > 0) {
        // The rubies' row is their picture alone, with their count as its odds.
        step.lines.push_back({.icon = fmt::format("Symbol{}", int{ruby}), .odds = rubies[1], .win = rubies.Number(2)});
    }
    step.totalLabel = Phrase("Total");
    step.lineHeight = kDetailRow;
    HistoryRound round{.steps = {std::move(step)}};
    NoteFreeSpin(round, parts.Cut(kFreeGameField, '_'), 1, false);
    // Any free-game field puts the board on the free game's plate, whatever its counts.
    round.free = !parts[kFreeGameField].empty();
    if (!round.free) {
        round.listRise = -kMainBoardDrop;
        round.listInset = kMainBoardInset;
    }
    return round;
}

HistoryDescriptor Records() {
    constexpr float kRowHeight = 125;
    HistoryDescriptor records = MachineHallRecords(ReadRecord, kRowHeight);
    records.filtersResetOnOpen = true;
    records.goldWins = true;
    // The detail shows the spin alone; its row in the list names the record.
    records.detailNamesNoRecord = true;
    return records;
}

}  // namespace gh::gallery_caper
