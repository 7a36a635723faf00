// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::le_yun {

// The entries here all end in _BGM; LYDH3_FetaureGame_BGMEnd stands among the sounds below all the
// same.
GH_ENUM(LeYunDaHao3_Song, LYDH3_MainGame_BGM, LYDH3_IndepGame_BGM, LYDH3_FreeGame_BGM, LYDH3_Jackpot_BGM,
        LYDH3_Settlement_BGM, LYDH3_YouWin_BGM);
// Spellings such as ExtarBet and FetaureGame are those of the clips themselves. An entry respelled
// here alone would no longer match the name that content.json makes, so both have to change
// together.
GH_ENUM(LeYunDaHao3_Sound, LYDH3_EightTrigramsMirror_Change, LYDH3_EightTrigramsMirror_Hit,
        LYDH3_EightTrigramsMirror_Lose, LYDH3_EightTrigramsMirror_Stop, LYDH3_ExtarBet_Trigger, LYDH3_CloseCurtain,
        LYDH3_OpenCurtain, LYDH3_FetaureGame_Alarm, LYDH3_FetaureGame_BGMEnd, LYDH3_FetaureGame_Board,
        LYDH3_Freegame_Collect_SpinPlus, LYDH3_Freegame_Increase_Scatterprice, LYDH3_Freegame_Increase_Spin,
        LYDH3_Freegame_Trigger, LYDH3_GoldScatter_Stop, LYDH3_GreenScatter_Stop, LYDH3_Jackpot_BoardTrigger,
        LYDH3_Jackpot_LightningFramePrewin, LYDH3_Jackpot_Scatter15, LYDH3_Jackpot_Trigger, LYDH3_Normal_Stop,
        LYDH3_Normal_Win, LYDH3_Scatter_Hit, LYDH3_Scatter_Show, LYDH3_Scatter_Stop, LYDH3_Spin_Stop, LYDH3_Unlock,
        LYDH3_Roll_Start, LYDH3_IndepTransitional);

}  // namespace gh::le_yun
