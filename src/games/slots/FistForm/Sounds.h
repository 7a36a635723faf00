// FistForm's clips.
#pragma once

#include "base/Enum.h"

namespace gh::fist_form {

// BonusGame_Start and BonusGame_End bracket the bonus: Play starts one in the intro and the other
// after the settlement, BonusGame in between.
GH_ENUM(FistForm_Song, JpGame, FreeGame, BonusGame, NormalGame, NormalGame_YouWin, OverAll_YouWin, BonusGame_Start,
        BonusGame_End);
GH_ENUM(FistForm_Sound, RollStart, RollStop, OtherBingo, BallHit, ThrowBall, Ready, GO, FreeGame_Start, FreeGame_End,
        JackPot_KnifeSword, JackPot_SpearHalberd, JackPot_AxeHammer, JpGame_YouWin);

}  // namespace gh::fist_form
