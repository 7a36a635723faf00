#include "games/slots/RetroDarling/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/RetroDarling/Rules.h"

namespace gh::retro_darling {
namespace {

enum Field { kBoard, kLanding, kLineWins, kFree, kStampAwards };
enum LineField { kLine, kUnread, kOdds, kFactor, kWin };

// Above the lips' caption.
constexpr float kStampTextHeight = 0.22f;

// A stamp's award as its cell shows it: "3*", "1*"; none for "0".
std::string AwardText(const std::string& award) {
    return award == "0" ? std::string() : award + "*";
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kBoard, kGrid);
    // The list's miniature is the board alone: the stamps' awards are the detail's. The lips that stay through the free
    // game are drawn as those lips there too, never as the sports car.
    const HistoryBoard miniature = spin.board;
    const RecordText awards = parts.Cut(kStampAwards, ',');
    for (int stamp = 0; stamp < kStamps && awards.Has(stamp); ++stamp) {
        const int cell = kFirstStampCell + stamp;
        if (cell < std::ssize(spin.board.cells)) {
            spin.board.cells[cell].text = AwardText(awards[stamp]);
            spin.board.cells[cell].textHeight = kStampTextHeight;
        }
    }
    for (const RecordText& win : parts.Entries(kLineWins)) {
        // An entry without its line, its second field or its win leaves its line empty, and adds nothing.
        if (!win.Has(kLine) || !win.Has(kUnread) || !win.Has(kWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        HistoryLine line =
            PayLineRow(kGrid, kLines, win.Int(kLine), FormatNumber(win.Number(kOdds), "N0"), row, win.Number(kWin));
        // The lips' factor stands on a badge in the odds cell, under the odds.
        const int factor = win.Int(kFactor);
        if (factor >= 2) {
            line.oddsTimes = fmt::format("{}×", factor);
            line.oddsTimesUnder = true;
        }
        spin.lines.push_back(std::move(line));
    }

    HistoryRound round;
    const RecordText free = parts.Cut(kFree, '_');
    if (free.Has(0) && free[0] == "1") {
        round.note = fmt::format("{}-{}", free[1], free[2]);
        round.free = true;
    }
    round.thumbnail = [miniature, free = round.free](Node& area) { DrawHistoryBoard(area, miniature, free); };
    round.steps.push_back(std::move(spin));
    return round;
}

}  // namespace gh::retro_darling
