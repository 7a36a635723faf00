// What the client and the dealer both know of EastwardTrek, beyond the results of the ring.
#pragma once

#include "games/arcade/lampring/rules/Results.h"

namespace gh::eastward_trek {

// The foe that guards a special prize.
constexpr EFighterlType FoeOf(GameType kind) {
    if (kind >= GameType::二連 && kind <= GameType::七十二變) return EFighterlType::Spider;
    if (kind == GameType::仙女散花 || kind == GameType::縱橫四海 || kind == GameType::四大天王)
        return EFighterlType::Princess;
    return kind == GameType::連線彩金 ? EFighterlType::Wolf : EFighterlType::Dragon;
}

// The practice server pays the linked bonus for each hundred staked.
constexpr double BonusRate(double bonus) {
    return bonus / 100;
}

}  // namespace gh::eastward_trek
