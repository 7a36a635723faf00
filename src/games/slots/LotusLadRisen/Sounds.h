// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::lotus_lad {

GH_ENUM(LotusLad_Song, LotusLad_BGM_Normal, LotusLad_BGM_Freegame, LotusLad_BGM_Allsame, LotusLad_Allofkind);
GH_ENUM(LotusLad_Sound, LotusLad_MegaWin, LotusLad_LotusTitleChange, LotusLad_Motorcycle, LotusLad_SlotStart,
        LotusLad_Spin, LotusLad_WarringAxis, LotusLad_AttakeYelling, LotusLad_ReelStop, LotusLad_Fireball,
        LotusLad_Satin, LotusLad_Bingo, LotusLad_Character, LotusLad_FreeGameBoom, LotusLad_LotusTip,
        LotusLad_ChangePad);

}  // namespace gh::lotus_lad
