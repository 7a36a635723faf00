// Wendimere's songs and sounds; the names are those of its clips.
#pragma once

#include "base/Enum.h"

namespace gh::wendimere {

// The wheel's settlement starts NormalGame again as it begins to leave, before the feature ends.
GH_ENUM(Wendimere_Song, NormalGame, FreeGame, QuickGame, WheelGame, NormalGame_YouWin, Menu, Heart);
// WheelSpinLoop runs until TurnWheel stops it, once the wheel has settled. WheelPayout1 and
// WheelPayout2 are likewise stopped by WheelAward, which then plays the matching End sound.
GH_ENUM(Wendimere_Sound, Welcome, RollStart, RollStop, OtherBingo, CatTransition, ScatterHit, HeartAward, ReelSpinDelay,
        MenuOpening, FreespinOpening, RespinOpening, FreespinEnding, FreespinEndTransition, QuickPrizeOpening,
        QuickPrizePayout, QuickPrizeRise, QuickPrizeEnding1, QuickPrizeEnding2, WheelEnding, WheelOpening, WheelPayout1,
        WheelPayout1End, WheelPayout2, WheelPayout2End, WheelSpinStart, WheelSpinLoop, WheelSpinStop1, WheelSpinStop2,
        WheelTransition, WheelTwinkle, Logo, Wendimere, Rabbit, HeartHit, CatHit1, CatHit2, CatHit3, CatHit4, CatHit5,
        CatDelay, HeartFix, BlueCount, RedCount, DiamondCount, BarAppear, SpinCount1, SpinCount2, SpinCount3, Time5);

}  // namespace gh::wendimere
