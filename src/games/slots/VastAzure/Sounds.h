// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::vast_azure {

GH_ENUM(VastAzure_Song, BGM_NormalGame, Scatter, CoinSFX, BonusBGM, FreeGameBGM);
GH_ENUM(VastAzure_Sound, None, MegaWin, mega2, Roll, RollStart, RollStop, BonusIn, BonusOpen, BonusOpenShell, BonusOver,
        FreeGameOver, FreeGetFree, OtherBingo, Bird, fish, seahorse, seastar, shark, shark2, turtle, turtle2, Wild,
        Scatter, ShellLine, Time0, Time5);

}  // namespace gh::vast_azure
