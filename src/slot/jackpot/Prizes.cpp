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
    PrizeDeal deal{Super, Major, Mega, Minor, Money01, Money01, Money02, Money02, Money03, Money03, Money04, Money04};
    chance.Shuffle(deal);
    if (const auto found = std::ranges::find(deal, won); found != deal.end()) std::swap(*found, deal.at(picked));
    deal.at(picked) = won;
    return deal;
}

}  // namespace gh
