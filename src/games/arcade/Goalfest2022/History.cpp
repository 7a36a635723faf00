#include "games/arcade/Goalfest2022/History.h"

#include <algorithm>

#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/history/RecordText.h"

namespace gh::goalfest2022 {
namespace {

enum Part { kKind, kMainLamp, kSubLamps, kAllPrizesOdds };

// A lamp's bet field, or 0 for a lamp that isn't one.
int Field(int lamp) {
    return IsResult(lamp) ? FieldOf(lamp) : 0;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const auto kind = static_cast<GameType>(parts.Int(kKind));
    const int mainLamp = parts.Int(kMainLamp);
    const std::vector<int> subLamps = parts.Cut(kSubLamps, ',').Ints();
    const int allPrizes = parts.Int(kAllPrizesOdds);

    // One picture: the shoot light's or all prizes', or else the main lamp's.
    const std::string prize = ArtSource::Prize(kind);
    std::vector<std::string> picture = {prize.empty() ? ArtSource::Lamp(mainLamp) : prize};
    std::erase(picture, "");
    HistoryStep step{.picture = PictureRow(std::move(picture)), .total = HistoryTotal{row.totalBet, row.totalWin}};

    const RecordText odds(row.odds, ',');
    const RecordText bets(row.bet, ',');
    for (int field = 1; field <= std::min(odds.Count(), kResultKeys); ++field) {
        const int fieldOdds = allPrizes > 0 ? allPrizes : odds.Int(field - 1);
        HistoryLine line{
            .icon = ArtSource::Lamp(field), .odds = std::to_string(fieldOdds), .bet = bets.Number(field - 1)};
        const double fieldWin = fieldOdds * *line.bet;
        double win = 0;
        if (Field(mainLamp) == field) {
            line.label = Tr("goal.main_lamp");
            line.badges.push_back("StarMain");
            win = fieldWin;
        }
        for (const int lamp : subLamps) {
            if (Field(lamp) != field || allPrizes > 0) continue;
            if (line.label.IsEmpty()) line.label = Tr("goal.sub_lamp");
            line.badges.push_back("StarSide");
            win += fieldWin;
        }
        // All prizes pay every field.
        if (allPrizes > 0) win = fieldWin;
        line.lit = allPrizes > 0 || !line.badges.empty();
        if (line.lit) line.win = win;
        step.lines.push_back(std::move(line));
    }
    return {.steps = {std::move(step)}};
}

}  // namespace gh::goalfest2022
