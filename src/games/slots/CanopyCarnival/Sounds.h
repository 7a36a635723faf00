// CanopyCarnival's clips.
#pragma once

#include "base/Enum.h"

namespace gh::canopy_carnival {

// Songs and sound effects are two separate enums, the same split that SoundsOf takes as its two
// type arguments where a slot describes itself with it.
GH_ENUM(CanopyCarnival_Song, JpGame, FreeGame, BonusGame, NormalGame, NormalGame_YouWin, OverAll_YouWin,
        BonusGame_Start);
GH_ENUM(CanopyCarnival_Sound, RollStart, RollStop, OtherBingo, BallHit, ThrowBall, Ready, GO, FreeGame_Start,
        FreeGame_End, JackPot_Ariplane, JackPot_Payout, JackPot_Payout_End, JpStart, BonusGame_End, RockDoor, Bonus01,
        BonusAward, BonusCoin, BonusBotton, MoneySound, Wild, Monkey, Leopard, Chameleon, Explorer);

}  // namespace gh::canopy_carnival
