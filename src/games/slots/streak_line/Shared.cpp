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

std::string OddsText(int award) {
    return FormatNumber(PaysOf(Room().MagnificationForm).Pay(award / 10, award % 10), "#,##0.##");
}

HistoryLine ChestRow(const RecordText& entry) {
    const int award = entry.Int(0);
    const bool chest = award >= kServerChestKeys && award < kServerChestKeys + 10;
    return {.icon = fmt::format("Symbol{}", chest ? ChestAward : Wild),
            .label = fmt::format("X{}", entry.Int(1)),
            .odds = chest ? OddsText(award + 10) : "-",
            .win = entry.Number(2)};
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
    for (const RecordText& entry : parts.Entries(kLineWins)) {
        spin.lines.push_back(PayLineRow(kGrid, kLines, entry.Int(0), OddsText(entry.Int(1)), row, entry.Number(3)));
    }
    for (const RecordText& entry : parts.Entries(kChestWins)) spin.lines.push_back(ChestRow(entry));
    HistoryRound round{.steps = {std::move(spin)}};
    NoteFreeSpin(round, parts.Cut(kFreeSpins, '_'));
    return round;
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
