#include "games/slots/Sirocco/History.h"

#include "core/Stores.h"
#include "games/history/SlotRecords.h"
#include "games/slots/Sirocco/Rules.h"

namespace gh::sirocco {
namespace {

enum Field { kCellsField = 0, kLinesField = 1, kRespinsField = 2, kFreeField = 3 };
enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
enum FreeField { kKind = 0, kSpins = 1, kMultiplier = 2 };
// A bought free game's board stands on a plate of its own.
constexpr Color kBoughtPlate = Rgb(0x1D3C8C, 0.9f);
// A row that writes its free game or respin lifts its miniature by this much.
constexpr float kNoteRise = 10;
constexpr float kDetailLine = 112;  // of the detail's table, for each line entry of the record

// In the detail a reel's tall lamp is drawn larger than the reels beside it, and higher: the round's page gives a
// lamp reel rows 23 high where the others have 21.5, its middle 3 higher; a respin's page 23 where they have 22, also
// 3 higher. The list's miniature keeps the lamp at the reel's size.
struct LampLook {
    float grows = 1;
    float rise = 0;  // of its middle, in rows
};
constexpr LampLook kLampOnRound{23.f / 21.5f, 3.f / 21.5f};
constexpr LampLook kLampOnRespin{23.f / 22.f, 3.f / 22.f};
constexpr const char* kLampSprite = "LampSprite";

// A grid of 20 symbols, a reel holding a lamp wild drawn as one tall lamp.
HistoryBoard ReadBoard(const RecordText& cells) {
    const Board board = CheckedBoard(cells, kGrid, None, Lamp);
    HistoryBoard drawn = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows());
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        if (std::ranges::none_of(cells, [&](int cell) { return board[cell] == LampWild; })) {
            continue;
        }
        for (const int cell : cells) drawn.cells[cell] = {};
        drawn.cells[cells.front()] = {.sprite = kLampSprite, .span = kGrid.MaxRows()};
    }
    return drawn;
}

// The lamps of a board as the detail draws them. True if it held one.
bool EnlargeLamps(HistoryBoard& board, LampLook look) {
    bool any = false;
    for (HistoryCell& cell : board.cells) {
        if (cell.sprite != kLampSprite) continue;
        cell.sprite.clear();
        cell.overlay = kLampSprite;
        cell.overlayScale = {look.grows, look.grows};
        cell.overlayShift = {0, look.rise};
        any = true;
    }
    return any;
}

// The odds are a whole number, written without a sign or leading zeros: "010" reads "10". A field that is no whole
// number is written as it stands.
std::string OddsText(const std::string& field) {
    const std::optional<int> odds = ParseInt(Trim(field));
    return odds ? std::to_string(*odds) : field;
}

// Both texts are lists split at ","; the lines end at an empty entry, and one that lacks a figure still takes its row,
// left empty, which adds nothing to the total. The table allows 112 for each entry, the empty one after a last "," too.
HistoryStep ReadStep(const std::string& cells, const std::string& lines, const HistoryRow& row) {
    const RecordText list(lines, ';');
    HistoryStep step{.tableLength = ListedLength(list, {0}, kDetailLine), .board = ReadBoard(RecordText(cells, ','))};
    for (const RecordText& entry : list.Entries(0)) {
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            step.lines.push_back({.blank = true});
            continue;
        }
        const int line = entry.Int(kNumber);
        if (line < 1 || line > std::ssize(kLines)) {
            throw std::invalid_argument("no such line");
        }
        step.lines.push_back(PayLineRow(kGrid, kLines, line, OddsText(entry[kOdds]), row, entry.Number(kWin)));
    }
    return step;
}

// The record with its lamps at the reels' size.
HistoryRound ReadPlainRecord(const HistoryRow& row);

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    HistoryRound round = ReadPlainRecord(row);
    const HistoryBoard listed = round.steps.front().board;
    const LampLook look = RecordText(row.result, ';').Has(kRespinsField) ? kLampOnRespin : kLampOnRound;
    bool lamps = false;
    for (HistoryStep& step : round.steps) lamps = EnlargeLamps(step.board, look) || lamps;
    if (lamps && !round.thumbnail) {
        round.thumbnail = [listed, free = round.free](Node& area) { DrawHistoryBoard(area, listed, free); };
    }
    return round;
}

namespace {

HistoryRound ReadPlainRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round{.listNoteRise = kNoteRise};
    // A record that went through respins holds them all, "cells|lines" a step after each "~"; the row shows the first.
    if (parts.Has(kRespinsField)) {
        const RecordText steps = parts.Cut(kRespinsField, '~');
        for (int index = 0; index < steps.Count(); ++index) {
            const RecordText step = steps.Cut(index, '|');
            round.steps.push_back(ReadStep(step[0], step[1], row));
        }
        // Only the first step's total shows the bet.
        for (int index = 1; index < std::ssize(round.steps); ++index) {
            HistoryStep& step = round.steps[index];
            step.title = fmt::format("Respin - {}", index);
            double win = 0;
            for (const HistoryLine& line : step.lines) win += line.win.value_or(0);
            if (win > 0) step.total = HistoryTotal{.win = win};
        }
    } else {
        round.steps.push_back(ReadStep(parts[kCellsField], parts[kLinesField], row));
    }

    // The free game: 1 won, 2 bought, 0 none; any other kind counts as one while its count is not 0.
    const RecordText free = parts.Cut(kFreeField, '_');
    const std::string kind = free[kKind];
    if (kind == "1" || kind == "2") {
        round.note = "Free - " + free[kSpins];
        round.free = true;
    } else if (kind == "0") {
        // None: the list writes nothing, but the detail's caption stands for any kind that is written.
        round.note = "Free - " + free[kSpins];
        round.listBare = true;
    } else if (!kind.empty()) {
        // The list writes the kind and the count; the detail's caption is the free game's as for the others.
        round.note = "Free - " + free[kSpins];
        round.listNote = fmt::format("({}-{})", kind, free[kSpins]);
        round.free = free.Int(kSpins) >= 1;
        for (HistoryStep& step : round.steps) step.free = free.Int(kSpins) != 0;
    }
    // The list writes only what the free game or the respin is; the multiplier and the purchase are the detail's.
    round.marksInDetail = true;
    // The list reads "Respin"; the detail pages through the steps, which carry their own captions, on the usual plate,
    // with neither the free game's multiplier nor its purchase, and the first step's total at the record's bet.
    if (parts.Has(kRespinsField)) {
        round.note.clear();
        round.listNote = "Respin";
        round.listBare = false;
        for (HistoryStep& step : round.steps) step.free = false;
        // The list's row keeps a bought game's plate.
        if (kind == "2") {
            HistoryBoard board = round.steps.front().board;
            board.freePlate = kBoughtPlate;
            round.thumbnail = [board = std::move(board)](Node& area) { DrawHistoryBoard(area, board, true); };
        }
        return round;
    }
    // The caption writes the multiplier as it stands, but not a 1; the lines only from 2 up, in a box of its own
    // under the odds.
    if (!kind.empty() && free[kMultiplier] != "1") {
        round.marks.push_back(free[kMultiplier] + "X");
    }
    if (!kind.empty() && free.Int(kMultiplier) > 1) {
        for (HistoryLine& line : round.steps.front().lines) {
            line.oddsTimes = fmt::format("{}X", free.Int(kMultiplier));
            line.oddsTimesUnder = true;
        }
    }
    // A bought game is marked, and the spin that bought it shows the bet it was played at, not its price.
    if (kind == "2") {
        round.marks.push_back(Tr("history.bought"));
        for (HistoryStep& step : round.steps) step.board.freePlate = kBoughtPlate;
    }
    HistoryStep& first = round.steps.front();
    double win = 0;
    for (const HistoryLine& line : first.lines) win += line.win.value_or(0);
    const int multiple = Room().IndepGameBetMulti;
    if (kind == "2" && free[kSpins] == "0" && win > 0 && multiple > 0) {
        first.total = HistoryTotal{.bet = row.totalBet / multiple, .win = win};
    }
    return round;
}

}  // namespace

// The marks over and under the list come only after a reply that held records, as the list counts them from the
// reply before, drawn or not (one that came while the window was closed counts too); an end's mark stays as the list is
// scrolled to the other end, both going only between the ends. Opened for the first time during a round, the window
// lists that round's record till the round is over.
HistoryDescriptor Records() {
    return {.read = ReadRecord,
            .snapping = true,
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = 55,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .resetButton = true,
            .resetDatesWithPeriodOnly = true,
            .detailNamesNoRecord = true,
            .rowHeight = 125,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .formerListIsTheLastReply = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3,
            .firstOpeningListsRoundInPlay = true};
}

}  // namespace gh::sirocco
