#include "games/arcade/ApeRegent2/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/store/PLGameData.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/lampring/LampRecord.h"

namespace gh::ape_regent2 {
namespace {

enum Part { kKind, kMainLamp, kSubLamps, kMultiplier, kBonus };

// A lamp's bet field, or 0 for a lamp that isn't one.
int Field(int lamp) {
    return IsResult(lamp) ? FieldOf(lamp) : 0;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const LampRecord record(row);
    const std::vector<int>& subLamps = record.subLamps;
    const int multiplier = record.result.Int(kMultiplier);
    const double bonus = record.result.Number(kBonus);
    // The detail names the first character or colour where no further lamp tells which.
    const int firstSub = subLamps.empty() || !IsResult(subLamps.front()) ? 1 : subLamps.front();
    const GameType kind = TransEGameTypeToGameType(static_cast<EGameType>(record.kind), firstSub);
    // One character or one colour is told by the first further lamp; without a lamp that tells it, no prize picture is
    // shown: the detail shows the main lamp alone, the list nothing.
    const bool untold = (record.kind == ToInt(EGameType::腳色全中) || record.kind == ToInt(EGameType::顏色全中)) &&
                        (subLamps.empty() || !IsResult(subLamps.front()));

    std::vector<std::string> pictures = {untold ? "" : ArtSource::SpAward(kind), ArtSource::Lamp(record.mainLamp)};
    std::erase(pictures, "");
    // The list shows a special prize by its own picture alone, an ordinary one by its main lamp.
    std::vector<std::string> listed(pictures.begin(),
                                    pictures.begin() + (untold ? 0 : std::min<std::size_t>(pictures.size(), 1)));
    // The linked bonus has a line of its own, so the total is what the bet fields won.
    const double bonusWin = bonus != 0 ? ParseDouble(row.bonusWin).value_or(0) : 0;
    HistoryStep step{.picture = PictureRow(pictures), .total = HistoryTotal{row.totalBet, row.totalWin - bonusWin}};

    const RecordText& odds = record.odds;
    for (int field = 1; field <= record.FieldCount(kResultKeys); ++field) {
        HistoryLine line{.icon = ArtSource::Lamp(field), .odds = odds[field - 1], .bet = record.bets.Number(field - 1)};
        const double fieldWin = odds.Number(field - 1) * *line.bet;
        double win = 0;
        const bool mainWins = Field(record.mainLamp) == field;
        if (mainWins) {
            win = fieldWin;
            if (multiplier > 0) {
                line.odds = fmt::format("{} X {}", odds[field - 1], multiplier);
                win *= multiplier;
            }
        }
        // Every further hit pays, whether or not it has a star of its own.
        int furtherHits = 0;
        for (const int lamp : subLamps) {
            if (Field(lamp) != field) continue;
            ++furtherHits;
            win += fieldWin;
        }
        AddLampStars(line, mainWins, furtherHits);
        line.lit = mainWins || furtherHits > 0;
        if (line.lit) line.win = win;
        step.lines.push_back(std::move(line));
    }
    // The linked bonus's line writes the bonus where the odds stand, and what it won where the bet does; it carries
    // no mark of a win.
    if (bonus != 0) {
        // It stands under the total.
        step.untotalled = true;
        step.lines.push_back({.label = Tr("history.total"),
                              .bet = row.totalBet > 0 ? std::optional(row.totalBet) : std::nullopt,
                              .win = step.total->win,
                              .lit = true});
        step.lines.push_back({.icon = ArtSource::SpAward(GameType::連線彩金),
                              .label = Tr("ape.bonus"),
                              .odds = HistoryText(bonus),
                              .bet = bonusWin});
    }
    return {.steps = {std::move(step)}, .thumbnail = PictureRow(std::move(listed))};
}

// The detail of the record shown last, opened again, is shown as it was left, its lines scrolled where they were.
HistoryDescriptor Records() {
    HistoryDescriptor records = RingRecordsWindow(ReadRecord);
    records.detailKeepsItsRecord = true;
    return records;
}

}  // namespace gh::ape_regent2
