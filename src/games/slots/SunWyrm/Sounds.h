// The names of the game's clips, as content.json makes them. The game has effects only, no songs.
#pragma once

#include "base/Enum.h"

namespace gh::sun_wyrm {

GH_ENUM(SunWyrm_Sound, None, SPU_BatFinish, SPU_BatFlying, SPU_BooRain, SPU_Bowl_Jumping, SPU_BowlClose, SPU_BowlLvUp,
        SPU_BowlReleaseCoin, SPU_CoinFlip, SPU_CoinResult, SPU_CongratulationWinJP, SPU_DisappearPanelFreegameEnter,
        SPU_EffectDragon, SPU_EffectTree, SPU_FreeGameEnter, SPU_FreegameLeave, SPU_JPGame3Same, SPU_MainGameIn,
        SPU_NormalWin, SPU_ReelStartSpin, SPU_ReelStop, SPU_ScatterAppear, SPU_SelectionCoin, SPU_SymbolLevelUp,
        SPU_SymbolMaxBet, SPU_TriggerFreegame);

}  // namespace gh::sun_wyrm
