// The names of the race's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(GrandGallop_Song, GrandGallop_BetBGM_slow = 1, GrandGallop_GrayScreenBGM, GrandGallop_ResultBGM,
        GrandGallop_PlayingBGM_01, GrandGallop_PlayingBGM_02, GrandGallop_PlayingBGM_03, GrandGallop_PlayingBGM_04,
        GrandGallop_HourceRun, GrandGallop_Sk8board_cut);

GH_ENUM(GrandGallop_Sound, None, GrandGallop_Bet1, GrandGallop_Bet2, GrandGallop_Bet3, GrandGallop_Bet4,
        GrandGallop_Bet5, GrandGallop_Bet6, GrandGallop_Bet7, GrandGallop_Bet8, GrandGallop_Bet9, GrandGallop_Bet10,
        GrandGallop_Bet11, GrandGallop_Bet12, GrandGallop_Bet13, GrandGallop_Bet14, GrandGallop_Bet15,
        GrandGallop_BetLevel, GrandGallop_Gun, GrandGallop_Start, GrandGallop_Button, GrandGallop_BetFunction,
        GrandGallop_BetTime_0, GrandGallop_BetTime_In5, GrandGallop_BetTime_Out5, GrandGallop_Yell_01,
        GrandGallop_Yell_02, GrandGallop_Yell_03, GrandGallop_Yell_04, GrandGallop_Fallout_01);

namespace grand_gallop {

// The songs by the numbers that the round and the camera ask for: 1 the bet song, 3 the race song that the room's
// music number picks, 5 the home stretch, 7 the gray screen, 9 the result, 10 the waiting song; 0, 2, 4, 6, 8 and 11
// stop one of them.
void BGM(int code);

}  // namespace grand_gallop
}  // namespace gh
