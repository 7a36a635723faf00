// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::lotus_lad_risen2 {

GH_ENUM(LotusLadRisen2_Song, LLR2_NormalGameBGM, LLR2_FreeGameBGM);
GH_ENUM(LotusLadRisen2_Sound, None, LLR2_AAA, LLR2_Stop, LLR2_Start, LLR2_Bingo, LLR2_Bingo_Out, LLR2_Ha, LLR2_AllKind,
        LLR2_Change, LLR2_LiZeUp, LLR2_LiZeOpen, LLR2_Scatter, LLR2_Motorcycle, LLR2_Motorcycle01, LLR2_Motorcycle02,
        LLR2_FreeEnd);

}  // namespace gh::lotus_lad_risen2
