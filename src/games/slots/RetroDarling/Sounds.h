// RetroDarling's songs and sounds; the names are those of its clips.
#pragma once

#include "base/Enum.h"

namespace gh::retro_darling {

GH_ENUM(RetroDarling_Song, FreeGame, NormalGame, NormalGame_YouWin);
GH_ENUM(RetroDarling_Sound, RollStart, RollStop, FreeGame_Start, FreeGame_End, OtherBingo, Beauty, Scatter, Wild,
        WildHit, FgWild, StampEffect, AxisStart, Settlement);

}  // namespace gh::retro_darling
