#include "games/arcade/Rapidora/History.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "core/store/SysPlayerController.h"
#include "games/arcade/Rapidora/ArtSource.h"
#include "games/arcade/Rapidora/Rules.h"
#include "games/arcade/lampring/LampRecord.h"

namespace gh::rapidora {
namespace {

enum Part { kKind, kMainLamp, kSubLamps, kJackpot, kBonus };

std::vector<std::string> OneOrNone(const std::string& picture) {
    return picture.empty() ? std::vector<std::string>{} : std::vector{picture};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const LampRecord record(row);
    const auto kind = static_cast<GameType>(record.kind);
    const int jackpot = record.result.Int(kJackpot);
    // A multiple of 2 or more is written before each win, which is shown as the odds pay it.
    const std::string prefix = jackpot >= 2 ? fmt::format("{}X", jackpot) : "";

    // The detail shows the main lamp and the prize, the lucky seats' prizes all by the bonus's picture; the list a
    // plain round's lamp, or the prize alone.
    const std::string lamp = ArtSource::Lamp(record.mainLamp);
    std::vector<std::string> pictures = {ArtSource::AwardPicture(kind), lamp};
    std::erase(pictures, "");
    HistoryRound round{.steps = {{.picture = PictureRow(pictures), .total = HistoryTotal{row.totalBet, row.totalWin}}},
                       .thumbnail = PictureRow(OneOrNone(kind == GameType::Normal ? lamp : ArtSource::Prize(kind))),
                       .listBare = true};
    if (jackpot >= 1) round.marks.push_back(fmt::format("X{}", jackpot));
    HistoryStep& step = round.steps.front();

    // A field the main lamp won has the main star; one that a further lamp won has the other star in its place.
    for (int field = 1; field <= record.FieldCount(kResultKeys); ++field) {
        HistoryLine line{
            .icon = ArtSource::Lamp(field), .odds = record.odds[field - 1], .bet = record.bets.Number(field - 1)};
        if (field == record.mainLamp) line.badges = {"StarMain"};
        if (std::ranges::count(record.subLamps, field) > 0) line.badges = {"StarSide"};
        line.lit = !line.badges.empty();
        if (line.lit) {
            // The odds and the stake are read, and the win worked, in single precision.
            line.win = static_cast<float>(record.odds.Number(field - 1)) * static_cast<float>(*line.bet);
            line.winPrefix = prefix;
        }
        step.lines.push_back(std::move(line));
    }
    // The lucky seats' prizes, each a row of its own where it was won; the bonus writes its amount over its picture.
    const struct {
        const std::string& win;
        GameType kind;
    } kPrizes[] = {{row.bonusWin, GameType::Bonus}, {row.bingoWin, GameType::Bingo}, {row.lottoWin, GameType::Lottery}};
    for (const auto& prize : kPrizes) {
        const double win = ParseDouble(prize.win).value_or(0);
        if (win == 0) continue;
        step.lines.push_back(
            {.icon = ArtSource::Prize(prize.kind),
             .iconText = prize.kind == GameType::Bonus ? HistoryText(record.result.Number(kBonus)) : "",
             .odds = "-",
             .win = win,
             .winPrefix = prefix,
             .lit = true});
    }
    return round;
}

}  // namespace gh::rapidora
