// Where the jackpot page of a game's help writes its figures: the bets that win half and the whole of a jackpot,
// each beside its share, and the bet that starts the jackpots. Places are from the middle of the page.
#pragma once

#include "base/Math.h"
#include "core/text/TargetLanguage.h"
#include "net/protocol/GameKind.h"

namespace gh {

struct JackpotBetPlaces {
    Vec2 half, whole;            // "@" and the bet
    Vec2 halfShare, wholeShare;  // the words of each share
};

JackpotBetPlaces JackpotBetPlacesOf(GameKind kind);
Vec2 StartBetPlaceOf(GameKind kind, TargetLanguage language);

}  // namespace gh
