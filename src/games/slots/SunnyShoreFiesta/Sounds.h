// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::sunny_shore_fiesta {

GH_ENUM(SunnyShoreFiesta_Song, NormalGameBGM, FreeGameBGM, BuyFreeGameBGM, Bigwin);
GH_ENUM(SunnyShoreFiesta_Sound, None, reelstart, reelstop, reelroll, normalscore, wildscore, scatterscore, erase,
        bubble, wave, BuyFreeButton, BuyFreeButton_O, BuyFreeButton_X, wildgener, wildonrollstop, scatteronrollstop,
        FreeGameEnd, FrreGameTimePlus, Skip);

}  // namespace gh::sunny_shore_fiesta
