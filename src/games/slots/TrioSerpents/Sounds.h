// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::trio_serpents {

GH_ENUM(TrioSerpents_Song, BGM_jp, BGM_01, BGM_02, BGM_03);
GH_ENUM(TrioSerpents_Sound, SlotStart, SlotMid, Win_01, wheelloop, JP_open, Scatter, DragonRoar, Dragonstop, Alarm1,
        Fire, Firelong, Speed, fly, Gong, spinstop, DragonRoar1, JPend, Spintrun, wheelloop2, DragonRoar2, wheelWin,
        FireStop, wheelgonnastop, Win_AllWild);

}  // namespace gh::trio_serpents
