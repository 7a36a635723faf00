#include "games/arcade/EastwardTrek/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/store/PLGameData.h"
#include "core/store/SysPlayerController.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/lampring/LampRecord.h"

namespace gh::eastward_trek {
namespace {

enum Part { kKind, kOutcome, kMainLamp, kSubLamps, kBonus };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const LampRecord record(row, kMainLamp);
    const auto outcome = static_cast<EGameResultZXH>(record.result.Int(kOutcome));
    const int mainLamp = record.mainLamp;
    const int firstSub = record.subLamps.empty() ? 0 : record.subLamps.front();
    const auto serverKind = static_cast<EGameType>(record.kind);
    const bool namesNoCharacter = serverKind == EGameType::腳色全中 && !IsResultKey(firstSub);
    const GameType kind = namesNoCharacter ? GameType::None : TransEGameTypeToGameType(serverKind, firstSub);

    const auto shown = [](std::vector<std::string> pictures) {
        std::erase(pictures, "");
        return PictureRow(std::move(pictures));
    };
    const std::string lamp = IsResultKey(mainLamp) ? ArtSource::Lamp(mainLamp) : "";
    // The linked bonus has a line of its own, so the total is what the bet cells won.
    const double bonusWin = ParseDouble(row.bonusWin).value_or(0);
    HistoryStep step{.picture = shown({ArtSource::SpAward(kind), lamp, ArtSource::ZXH(outcome)}),
                     .total = HistoryTotal{row.totalBet, row.totalWin - bonusWin}};

    const RecordText& odds = record.odds;
    for (int field = 1; field <= record.FieldCount(kBetFieldCount); ++field) {
        HistoryLine line{
            .icon = ArtSource::Field(field), .odds = odds[field - 1], .bet = record.bets.Number(field - 1)};
        // A star for the main lamp, and one of the other kind, in its place, for a further lamp.
        if (std::ranges::count(record.subLamps, field) > 0) {
            line.badges.push_back("WinStarSide");
        } else if (field == mainLamp) {
            line.badges.push_back("WinStarMain");
        }
        line.lit = !line.badges.empty() || (IsOutcome(outcome) && field == FieldOf(outcome));
        if (line.lit) line.win = odds.Number(field - 1) * *line.bet;
        step.lines.push_back(std::move(line));
    }
    if (record.result.Number(kBonus) != 0) {
        step.lines.push_back({.icon = ArtSource::SpAward(GameType::連線彩金),
                              .label = Tr("trek.bonus"),
                              .odds = HistoryText(record.result.Number(kBonus)),
                              .win = bonusWin,
                              .lit = true});
    }
    HistoryRound round{.steps = {std::move(step)}};
    // The list shows a special award by its picture and the outcome alone; the detail has the main lamp between them.
    // An ordinary round without a main lamp has nothing in the list.
    if (serverKind != EGameType::一般獎) {
        round.thumbnail = shown({ArtSource::SpAward(kind), ArtSource::ZXH(outcome)});
    } else if (lamp.empty()) {
        round.thumbnail = shown({});
    }
    return round;
}

// The ring tables' records window; the mark over the list shows at its top only over more than four rows. A page whose
// only record is the round in play ends its query as a drawn one: its number is written, and the pages turn on at its
// size.
HistoryDescriptor RecordsWindow() {
    constexpr int kFewRows = 4;
    HistoryDescriptor records = RingRecordsWindow(ReadRecord);
    records.topMarkOverRows = kFewRows;
    records.heldPageWritesItsNumber = true;
    records.heldPageCountsAsDrawn = true;
    return records;
}

}  // namespace gh::eastward_trek
