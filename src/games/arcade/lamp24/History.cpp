#include "games/arcade/lamp24/History.h"

#include <algorithm>

#include "games/arcade/lamp24/Boards.h"
#include "games/history/RecordText.h"

namespace gh::lamp24 {
namespace {

enum Part { kKind, kMainLamp, kFurther, kExtra, kAllPrizes, kDoubling };

// A plain round shows its main lamp; a special prize its emblem alone, the lightning with "+" and its extra, the super
// bonus with its extra bare, the flame with "X" and its doubling, each as the record writes it.
HistoryPainter ListPicture(GameType kind, int main, const RecordText& parts) {
    if (kind == GameType::Normal) {
        const std::string icon = IconOf(main);
        return PictureRow(icon.empty() ? std::vector<std::string>{} : std::vector{icon});
    }
    if (kind <= GameType::Normal) return PictureRow({});
    const std::string figure = kind == GameType::LightningBonus ? "+" + parts[kExtra]
                               : kind == GameType::SuperBonus   ? parts[kExtra]
                               : kind == GameType::FlameDoubled ? "X" + parts[kDoubling]
                                                                : "";
    return PictureRow({AwardOf(kind)}, Phrase(figure));
}

// The bet field a record's value names, or 0 for none.
int FieldNamed(const Lamp24Row& game, int value) {
    if (game.recordNamesFields) return value >= 1 && value <= kResultKeys ? value : 0;
    return IsLampResult24(value) ? FieldOf24(value) : 0;
}

}  // namespace

// A main result of the left half stands for the same field as its twin of the right, as the server pays it, where the
// record names results rather than fields (`Lamp24Row::recordNamesFields`). The odds shown are those paid, with the
// lightning's extra or the all-prizes multiplier, and times the flame's doubling; the further lamps win the same odds,
// undoubled.
HistoryRound ReadRecord(const Lamp24Row& game, const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const int prize = parts.Int(kKind);
    const GameType kind = prize >= 0 && prize < std::ssize(game.kinds) ? game.kinds[prize] : GameType::None;
    const int main = parts.Int(kMainLamp);
    const std::vector<int> further = parts.Cut(kFurther, ',').Ints();
    const int extra = parts.Int(kExtra), allPrizes = parts.Int(kAllPrizes),
              doubling = std::max(1, parts.Int(kDoubling));

    std::vector<std::string> pictures;
    if (kind > GameType::Normal) pictures.push_back(AwardOf(kind));
    if (IsLampResult24(main)) pictures.push_back(IconOf(main));
    std::string figure;
    if (game.recordMarksPrize || game.recordDetailMarksPrize) {
        if (kind == GameType::ShootLight) figure = std::to_string(further.size());
        if (kind == GameType::LightningBonus) figure = fmt::format("+{}", extra);
        if (kind == GameType::SuperBonus) figure = std::to_string(extra);
        if (kind == GameType::AllPrizes) figure = std::to_string(allPrizes);
        // The badge writes the doubling as the record gives it, 0 where it gives none.
        if (kind == GameType::FlameDoubled) figure = fmt::format("X{}", parts.Int(kDoubling));
    }
    HistoryStep step{.picture = PictureRow(pictures, Phrase(figure)),
                     .total = HistoryTotal{row.totalBet, row.totalWin}};
    HistoryPainter thumbnail;
    if (game.listShowsPrizeAlone) {
        thumbnail = ListPicture(kind, main, parts);
    } else if (game.recordDetailMarksPrize && (kind == GameType::ShootLight || kind == GameType::AllPrizes)) {
        thumbnail = PictureRow(pictures);
    }

    const RecordText odds(row.odds, ',');
    const RecordText bets(row.bet, ',');
    for (int field = 1; field <= std::min(odds.Count(), kResultKeys); ++field) {
        const int paid = allPrizes > 0 ? allPrizes : odds.Int(field - 1) + extra;
        // The flame's doubling is written with the odds, all prizes' too, though it pays only the main lamp.
        HistoryLine line{.icon = fmt::format("Icon{}", field),
                         .odds = std::to_string(paid * doubling),
                         .bet = bets.Number(field - 1)};
        double win = 0;
        const bool mainWins = FieldNamed(game, main) == field;
        if (allPrizes > 0 || mainWins) {
            line.lit = true;
            win = *line.bet * paid * (allPrizes > 0 ? 1 : doubling);
        }
        // A star for the main lamp, and one of the other kind for each shot that lights the field; stacked, a row has
        // room for two of the other kind.
        if (mainWins) line.badges.push_back("WinStarMain");
        line.badgesStacked = game.recordStarsStacked;
        const std::size_t stars = line.badges.size() + 2;
        for (const int shot : further) {
            if (FieldNamed(game, shot) != field) continue;
            line.lit = true;
            if (!game.recordStarsStacked || line.badges.size() < stars) line.badges.push_back("WinStarSide");
            win += *line.bet * paid;
        }
        if (line.lit) line.win = win;
        step.lines.push_back(std::move(line));
    }
    return {.steps = {std::move(step)}, .thumbnail = std::move(thumbnail)};
}

}  // namespace gh::lamp24
