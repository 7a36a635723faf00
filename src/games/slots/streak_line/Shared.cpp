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
    decode::Cells(round);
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

// The detail's second column counts the cells of the win. A chest's win is paid on the total bet, and shows none.
HistoryLine LineRow(const RecordText& entry, const HistoryRow& row) {
    HistoryLine line = PayLineRow(kGrid, kLines, entry.Int(0), std::to_string(entry.Int(2)), row, entry.Number(3));
    if (IsChestKey(entry.Int(1))) {
        line.icon = fmt::format("Symbol{}", ChestAward);
        line.bet.reset();
    }
    return line;
}

// A streak row is paid on the bet per line times the lines played, a chest's again on none.
HistoryLine StreakRow(const RecordText& entry, const HistoryRow& row) {
    const bool chest = IsChestKey(entry.Int(0));
    HistoryLine line{.icon = fmt::format("Symbol{}", chest ? ChestAward : Wild),
                     .odds = std::to_string(entry.Int(1)),
                     .win = entry.Number(2)};
    if (!chest) line.bet = ParseDouble(row.bet).value_or(0) * ParseDouble(row.lines).value_or(0);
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

}  // namespace

std::function<void(const GameData& round)> DecoderOf(GameKind kind) {
    return kind == GameKind::QuiverCub ? DecodeQuiverCub : DecodePorpoiseLagoon;
}

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& entry : parts.Entries(kLineWins)) spin.lines.push_back(LineRow(entry, row));
    for (const RecordText& entry : parts.Entries(kChestWins)) spin.lines.push_back(StreakRow(entry, row));
    HistoryRound round{.steps = {std::move(spin)}};
    NoteFreeSpin(round, parts.Cut(kFreeSpins, '_'));
    return round;
}

HistoryDescriptor Records() {
    return {.read = ReadRecord, .headings = {Phrase(), Tr("history.count"), Phrase(), Phrase()}};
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
