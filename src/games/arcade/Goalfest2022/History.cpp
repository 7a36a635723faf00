#include "games/arcade/Goalfest2022/History.h"

#include <algorithm>

#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/arcade/lampring/LampRecord.h"

namespace gh::goalfest2022 {
namespace {

enum Part { kKind, kMainLamp, kSubLamps, kAllPrizesOdds };

// A lamp's bet field, or 0 for a lamp that isn't one.
int Field(int lamp) {
    return IsResult(lamp) ? FieldOf(lamp) : 0;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const LampRecord record(row);
    const auto kind = static_cast<GameType>(record.kind);
    const int allPrizes = record.result.Int(kAllPrizesOdds);

    // One picture: the shoot light's or all prizes', an ordinary prize's main lamp, and none for a kind of no other.
    const std::string prize = ArtSource::Prize(kind);
    std::vector<std::string> picture = {kind == GameType::Normal ? ArtSource::Lamp(record.mainLamp) : prize};
    std::erase(picture, "");
    HistoryStep step{.picture = PictureRow(std::move(picture)), .total = HistoryTotal{row.totalBet, row.totalWin}};

    for (int field = 1; field <= record.FieldCount(kResultKeys); ++field) {
        const int fieldOdds = allPrizes > 0 ? allPrizes : record.odds.Int(field - 1);
        HistoryLine line{
            .icon = ArtSource::Lamp(field), .odds = std::to_string(fieldOdds), .bet = record.bets.Number(field - 1)};
        const double fieldWin = fieldOdds * *line.bet;
        // All prizes pay every field once; the main lamp pays its field, and each further lamp its own again.
        const bool mainWins = Field(record.mainLamp) == field;
        double win = allPrizes > 0 || mainWins ? fieldWin : 0;
        int furtherHits = 0;
        for (const int lamp : record.subLamps) {
            if (Field(lamp) != field) continue;
            ++furtherHits;
            win += fieldWin;
        }
        AddLampStars(line, mainWins, furtherHits);
        line.lit = allPrizes > 0 || mainWins || furtherHits > 0;
        if (line.lit) line.win = win;
        step.lines.push_back(std::move(line));
    }
    return {.steps = {std::move(step)}};
}

// The detail of the record shown last, opened again, is shown as it was left, its lines scrolled where they were.
HistoryDescriptor Records() {
    HistoryDescriptor records = RingRecordsWindow(ReadRecord);
    records.detailKeepsItsRecord = true;
    return records;
}

}  // namespace gh::goalfest2022
