// The twins' round decoders, history records and help pages.
#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/streak_line/StreakGame.h"
#include "rooms/DecoderSteps.h"
#include "slot/kit/HelpPages.h"

namespace gh::streak_line {
namespace {

// The record: "cells;lines;chests;free game". A line is "line_award_count_win", the chests "award_count_win" with
// the award under the server's key, and the free game "total_played".
enum RecordPart { kCells, kLineWins, kChestWins, kFreeSpins };
// The server keeps the chest award's keys where the lines of the chest would be.
constexpr int kServerChestKeys = 120;

void DecodePorpoiseLagoon(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort)) decode::LogStoredFreeGame();
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void DecodeQuiverCub(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort)) decode::LogStoredFreeGameShort();
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

bool IsChestKey(int award) {
    return award >= kServerChestKeys && award < kServerChestKeys + 10;
}

// A chest's award, under the server's key or its own, pays on no bet.
bool PaysOnNoBet(int award) {
    return award >= kServerChestKeys && award < kServerChestKeys + 20;
}

// The detail's rows, by the game: the scroll runs this far for each entry of the record.
constexpr float kQuiverCubDetailRow = 112;
constexpr float kPorpoiseLagoonDetailRow = 120;

enum LineField { kLineNumber, kLineAward, kLineCells, kLineWin };
enum StreakField { kStreakAward, kStreakCells, kStreakWin };

bool HasAll(const RecordText& entry, int fields) {
    for (int field = 0; field < fields; ++field) {
        if (!entry.Has(field)) return false;
    }
    return true;
}

// The detail's second column counts the cells of the win. A chest's win is paid on the total bet, and shows none; on
// a line, its picture stands in place of the line's. An entry that lacks a field has a row that shows and adds
// nothing; one that names no line has no drawing.
HistoryLine LineRow(const RecordText& entry, const HistoryRow& row) {
    if (!HasAll(entry, 4)) return {.odds = ""};
    const int number = entry.Int(kLineNumber);
    const std::string count = std::to_string(entry.Int(kLineCells));
    HistoryLine line = number >= 1 && number <= kLineCount
                           ? PayLineRow(kGrid, kLines, number, count, row, entry.Number(kLineWin))
                           : HistoryLine{.odds = count, .bet = ParseDouble(row.bet), .win = entry.Number(kLineWin)};
    if (IsChestKey(entry.Int(kLineAward))) {
        // The chest's picture takes the line's place.
        line.icon = fmt::format("Symbol{}", ChestAward);
        line.path.clear();
    }
    if (PaysOnNoBet(entry.Int(kLineAward))) line.bet.reset();
    return line;
}

// A streak row is paid on the bet per line times the lines played, a chest's again on none.
HistoryLine StreakRow(const RecordText& entry, const HistoryRow& row) {
    if (!HasAll(entry, 3)) return {.odds = ""};
    const bool chest = IsChestKey(entry.Int(kStreakAward));
    HistoryLine line{.icon = fmt::format("Symbol{}", chest ? ChestAward : Wild),
                     .odds = std::to_string(entry.Int(kStreakCells)),
                     .win = entry.Number(kStreakWin)};
    if (!PaysOnNoBet(entry.Int(kStreakAward))) {
        line.bet = ParseDouble(row.bet).value_or(0) * ParseDouble(row.lines).value_or(0);
    }
    return line;
}

PayTable LinePays() {
    const PayTable pays = PaysOf(Room().MagnificationForm);
    PayTable table;
    for (int symbol = kFirstSymbol; symbol <= kLastPlainSymbol; ++symbol) {
        for (int count = 2; count <= kReels; ++count) {
            if (const double odds = pays.Pay(symbol, count); odds > 0) table.Set(symbol, count, odds);
        }
    }
    return table;
}

// QuiverCub's list lifts a free-game row's miniature by this much, beside its "2-10"; PorpoiseLagoon's stays put.
constexpr float kQuiverCubNoteRise = 10;

HistoryRound ReadRecordAt(const HistoryRow& row, float detailRow) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& entry : parts.Entries(kLineWins)) spin.lines.push_back(LineRow(entry, row));
    for (const RecordText& entry : parts.Entries(kChestWins)) spin.lines.push_back(StreakRow(entry, row));
    spin.lineHeight = detailRow;
    spin.tableLength = ListedLength(parts, {kLineWins, kChestWins}, detailRow);
    HistoryRound round{.steps = {std::move(spin)}};
    // The detail writes the free game's progress as "( 2 - 10 )", the list as "2-10"; neither page changes its plate.
    const RecordText free = parts.Cut(kFreeSpins, '_');
    if (free.Has(0)) {
        round.note = fmt::format("( {} - {} )", free[0], free[1]);
        round.listNote = fmt::format("{}-{}", free[0], free[1]);
    }
    return round;
}

HistoryRound ReadQuiverCubRecord(const HistoryRow& row) {
    HistoryRound round = ReadRecordAt(row, kQuiverCubDetailRow);
    round.listNoteRise = kQuiverCubNoteRise;
    return round;
}

}  // namespace

std::function<void(const GameData& round)> DecoderOf(GameKind kind) {
    return kind == GameKind::QuiverCub ? DecodeQuiverCub : DecodePorpoiseLagoon;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    return ReadRecordAt(row, kPorpoiseLagoonDetailRow);
}

// The total row's bet is the list's bet read back as a plain number. Rows stand 125 apart; the round in play holds back
// the first record of every page; a busy reply, and a query out as the window closes, are waited out to the end of
// their five seconds, which stop while the window is closed; the close button starts the list again. The round in
// play's record leaves what its row had of the list's height beyond what the list takes off: 55 in QuiverCub, 5 in
// PorpoiseLagoon. The marks go by the ends of the scroll, the one over the list only over more than three rows; an
// end's mark stays as the list is scrolled to the other end, both going only between the ends. Opened for the first
// time during a round, the window lists that round's record till the round is over.
HistoryDescriptor Records(GameKind kind) {
    return {.read = kind == GameKind::QuiverCub ? ReadQuiverCubRecord : ReadRecord,
            .headings = {Phrase(), Tr("history.count"), Phrase(), Phrase()},
            .plainTotalBet = true,
            .totalBetAsListed = true,
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = kind == GameKind::QuiverCub ? 55.f : 5.f,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            // QuiverCub has no button that puts the filters back.
            .resetButton = kind == GameKind::PorpoiseLagoon,
            .resetDatesWithPeriodOnly = true,
            .detailNamesNoRecord = true,
            .rowHeight = 125,
            .pageSizeAtTheReply = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = 3,
            .firstOpeningListsRoundInPlay = true};
}

std::vector<HelpPage> Help(std::string_view texts) {
    const std::string prefix(texts);
    return {PayTablePage(LinePays, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr(prefix + ".wild")},
                          {{Chest}, Tr(prefix + ".chest_name"), Tr(prefix + ".chest")},
                          {{Wild, Wild}, Tr(prefix + ".streak_name"), Tr(prefix + ".streak")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace gh::streak_line
