// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

// The bet songs come by the table's number, and numbers 6 to 9 are the songs that a duel picks from.
GH_ENUM(ApeRegent2_Song, BetMusic1, BetMusic2, BetMusic3, BetMusic5, BetMusic6, BetMusic7, FightMusic1, FightMusic2,
        FightMusic5, FightMusic6);

// The vocals of a character's colours go red, yellow, green; Sa is WuJing, and Cow is MoWang.
GH_ENUM(ApeRegent2_Sound, Bet, Bet0, Bet1, Time5, Time0, Fight_Roll, Fight_VS, Fight_Dragon_Skill, Fight_Dragon_Hit,
        Fight_Dragon_CrazyHit, Fight_God_Skill, Fight_God_Hit, Fight_God_CrazyHit, Fight_Pri_Skill, Fight_Pri_Hit,
        Fight_Pri_CrazyHit, Fight_Spider_Skill, Fight_Spider_Hit, Fight_Spider_CrazyHit, Fight_StoneSageChange_01,
        Fight_StoneSageChange_02, Fight_StoneSageWin_01, Fight_NomaAtk_01, Fight_NomaAtk_02, Fight_Lose, LampRunNomal,
        LampRunSp, LampStopNomal, LampStopSp, Award_Rotation, MainLight, Vocal_PleaseBet, Vocal_StopBet,
        Vocal_RedStoneSage, Vocal_YellowStoneSage, Vocal_GreenStoneSage, Vocal_RedSa, Vocal_YellowSa, Vocal_GreenSa,
        Vocal_RedChild, Vocal_YellowChild, Vocal_GreenChild, Vocal_RedCow, Vocal_YellowCow, Vocal_GreenCow, Vocal_Seal,
        Vocal_72, Vocal_Ocean, Vocal_AllBabyLamp, Vocal_FourSea, Vocal_FourKing, Vocal_Connet, Vocal_2Peat, Vocal_3Peat,
        Vocal_4Peat, Vocal_AllRedLight, Vocal_AllGreenLight, Vocal_AllYellowLight, Vocal_AllStoneSageLight,
        Vocal_AllWuGinLight, Vocal_AllChildLight, Vocal_AllCowLight, Vocal_HalfLamp, Vocal_MainLampDouble,
        Char_StoneSage_Win, Char_Child_Win, Char_Sa_Win, Char_Cow_Win, Scene_StoneSage01, Scene_StoneSage02,
        Scene_StoneSage03);

}  // namespace gh
