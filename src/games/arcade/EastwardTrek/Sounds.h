// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

// Numbers 6 to 9 are the songs that a duel picks from.
GH_ENUM(EastwardTrek_Song, BetMusic2 = 1, FightMusic1 = 6, FightMusic2, FightMusic3, FightMusic4);

// The vocals of the results stand in key order, those of the characters in theirs, and those of the prizes in the
// order of GameType.
GH_ENUM(EastwardTrek_Sound, None, Bet, Bet0, Bet1, Time0, Time5, Vocal_PleaseBet, Vocal_StopBet, LampRunNomal,
        LampRunSp, LampStopNomal, LampStopSp, MainLight, Award_Rotation, Scene_Wukoun01, Scene_Wukoun02, Scene_Wukoun03,
        Vocal_RedWukoun, Vocal_GreenWukoun, Vocal_YellowWukoun, Vocal_RedPig, Vocal_GreenPig, Vocal_YellowPig,
        Vocal_RedSa, Vocal_GreenSa, Vocal_YellowSa, Vocal_RedCow, Vocal_GreenCow, Vocal_YellowCow, Char_Wukoun_Win,
        Char_Pig_Win, Char_Sa_Win, Char_Cow_Win, Vocal_2Peat, Vocal_3Peat, Vocal_4Peat, Vocal_Seal, Vocal_72,
        Vocal_AllBabyLamp, Vocal_FourSea, Vocal_Ocean, Vocal_FourKing, Vocal_AllWukounLight, Vocal_AllPigLight,
        Vocal_AllWuGinLight, Vocal_AllCowLight, Vocal_AllRedLight, Vocal_AllGreenLight, Vocal_AllYellowLight,
        Vocal_Connet, Fight_Roll, Fight_VS, Fight_NomaAtk_01, Fight_NomaAtk_02, Fight_Spider_Skill, Fight_Pri_Skill,
        Fight_Dragon_Skill, Fight_God_Skill, Fight_Spider_Hit, Fight_Pri_Hit, Fight_Dragon_Hit, Fight_God_Hit,
        Fight_Spider_CrazyHit, Fight_Pri_CrazyHit, Fight_Dragon_CrazyHit, Fight_God_CrazyHit, Fight_WukounChange_01,
        Fight_WukounChange_02, Fight_Lose, Fight_WukounWin_01);

}  // namespace gh
