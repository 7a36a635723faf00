#include "slot/jackpot/Prizes.h"

#include <algorithm>

#include "core/Stores.h"

namespace gh {

double MoneyOf(JP prize) {
    const double whole = SpRank().JpMoneyList.at(ToInt(JP::Money04) - ToInt(prize));
    return MainUser().JPAllOut ? whole : whole / 2;
}

JP WonPrize() {
    if (MainUser().JPKind != JpAward::BONUS) return static_cast<JP>(MainUser().JPKind);
    for (const JP prize : {JP::Money01, JP::Money02, JP::Money03, JP::Money04}) {
        if (MoneyOf(prize) == MainUser().JPWinCredit) return prize;
    }
    return JP::None;
}

PrizeDeal DealPrizes(JP won, int picked, Chance& chance) {
    using enum JP;
    constexpr PrizeDeal kPool{Super,   Major,   Mega,    Minor,   Money01, Money01,
                              Money02, Money02, Money03, Money03, Money04, Money04};
    PrizeDeal deal = kPool;
    chance.Shuffle(deal);
    const auto found = std::ranges::find(deal, won);
    if (found != deal.end()) {
        std::swap(*found, deal.at(picked));
    } else {
        // An amount that is no prize of the pool: the picked one keeps a face of its own deal, the others are dealt
        // from the whole pool.
        deal.at(picked) = chance.Pick(kPool);
    }
    return deal;
}

}  // namespace gh
