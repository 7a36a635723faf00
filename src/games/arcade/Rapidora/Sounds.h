// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

// Names the songs and sounds that the game's audio calls pick from, as two separate enums, so that
// a song cannot be passed where a sound is expected. None stands first among the sounds and serves
// as the entry for no clip. The English voices do not sit at one fixed distance from the Chinese
// ones: Rapidora_Vocal_1_EN comes 16 entries after Rapidora_Vocal_1, but Rapidora_Vocal_Red_EN
// only 7 after Rapidora_Vocal_Red. A voice's partner therefore has to be found by its name and not
// by adding a number, and a new voice needs an entry in both languages.
GH_ENUM(Rapidora_Song, Rapidora_BetBGM, Rapidora_LampBGM, Rapidora_YouWinBGM);

// Every voice is there twice: in Chinese, and in English with the suffix "_EN".
GH_ENUM(Rapidora_Sound, None, Rapidora_Bet, Rapidora_BetFunction, Rapidora_BetUnit, Rapidora_BetTime_0,
        Rapidora_BetTime_In5, Rapidora_BetTime_Out5, Rapidora_Award_BigFour, Rapidora_Award_BigThree,
        Rapidora_Award_Bonus, Rapidora_Award_Grand, Rapidora_Award_ShootLight, Rapidora_Award_Lotto,
        Rapidora_Award_Bingo, Rapidora_LightRun_BigFour, Rapidora_LightRun_BigThree, Rapidora_LightRun_Grand,
        Rapidora_LightRun_ShootLight, Rapidora_LightRun_Normal, Rapidora_LightRun_Start, Rapidora_LightUp_Main,
        Rapidora_LightUp_Special, Rapidora_LightUp_BigFour, Rapidora_LightUp_BigThree, Rapidora_LightUp_ShootLight,
        Rapidora_LightUp_Grand, Rapidora_SpinSpecialAward_Open, Rapidora_SpinSpecialAward_Close,
        Rapidora_SpinSpecialAwardRun, Rapidora_SpinStop, Rapidora_ScoreBoard_Normal, Rapidora_ScoreBoard_Special,
        Rapidora_ThreeBonus_AwardRun, Rapidora_ThreeBonus_BingoAwardRun, Rapidora_ThreeBonus_PlayerRun,
        Rapidora_ThreeBonus_AwardWin, Rapidora_ThreeBonus_LuckySeatWin, Rapidora_Vocal_1, Rapidora_Vocal_2,
        Rapidora_Vocal_3, Rapidora_Vocal_4, Rapidora_Vocal_5, Rapidora_Vocal_6, Rapidora_Vocal_7, Rapidora_Vocal_8,
        Rapidora_Vocal_9, Rapidora_Vocal_10, Rapidora_Vocal_11, Rapidora_Vocal_12, Rapidora_Vocal_13, Rapidora_Vocal_14,
        Rapidora_Vocal_15, Rapidora_Vocal_16, Rapidora_Vocal_1_EN, Rapidora_Vocal_2_EN, Rapidora_Vocal_3_EN,
        Rapidora_Vocal_4_EN, Rapidora_Vocal_5_EN, Rapidora_Vocal_6_EN, Rapidora_Vocal_7_EN, Rapidora_Vocal_8_EN,
        Rapidora_Vocal_9_EN, Rapidora_Vocal_10_EN, Rapidora_Vocal_11_EN, Rapidora_Vocal_12_EN, Rapidora_Vocal_13_EN,
        Rapidora_Vocal_14_EN, Rapidora_Vocal_15_EN, Rapidora_Vocal_16_EN, Rapidora_ThreeBonus_AwardWin_EN,
        Rapidora_ThreeBonus_LuckySeatWin_EN, Rapidora_Award_BigFour_EN, Rapidora_Award_BigThree_EN,
        Rapidora_Award_Bonus_EN, Rapidora_Award_Grand_EN, Rapidora_Award_ShootLight_EN, Rapidora_Award_Lotto_EN,
        Rapidora_Award_Bingo_EN, Rapidora_Vocal_Red, Rapidora_Vocal_Green, Rapidora_Vocal_Yellow,
        Rapidora_Vocal_Rapidora, Rapidora_Vocal_Porsche, Rapidora_Vocal_Toyota, Rapidora_Vocal_Lexus,
        Rapidora_Vocal_Red_EN, Rapidora_Vocal_Green_EN, Rapidora_Vocal_Yellow_EN, Rapidora_Vocal_Rapidora_EN,
        Rapidora_Vocal_Porsche_EN, Rapidora_Vocal_Toyota_EN, Rapidora_Vocal_Lexus_EN);

}  // namespace gh
