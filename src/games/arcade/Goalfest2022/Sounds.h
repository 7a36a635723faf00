// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

// Lists the game's music and its shorter sounds as two separate enums, so that a song and a sound
// are different types to the code that plays them. The vocals follow a regular pattern, three
// colours for each of four teams: counted from Goalfest2022_Vocal_RedBrazil as 0, the green one of
// the second team, Goalfest2022_Vocal_GreenArgentina, stands at 1 * 3 + 2 = 5. A name put in
// between would break that count.
GH_ENUM(Goalfest2022_Song, Goalfest2022_BetBGM, Goalfest2022_LampBGM, Goalfest2022_YouWinBGM,
        Goalfest2022_SpecialAwardTimeBGM_Max, Goalfest2022_SpecialAwardTimeBGM_Medium,
        Goalfest2022_SpecialAwardTimeBGM_Min);

// A team's vocals go red, yellow, green.
GH_ENUM(Goalfest2022_Sound, Goalfest2022_Bet, Goalfest2022_BetFunction, Goalfest2022_BetOut5, Goalfest2022_BetIn5,
        Goalfest2022_BetUnit, Goalfest2022_LightRun_AllPrizes, Goalfest2022_LightRun_Main,
        Goalfest2022_LightUp_AllPrizes, Goalfest2022_LightUp_Main, Goalfest2022_LightUp_ShootLight,
        Goalfest2022_ScoreBoard_Normal, Goalfest2022_ScoreBoard_Special, Goalfest2022_Vocal_RedBrazil,
        Goalfest2022_Vocal_YellowBrazil, Goalfest2022_Vocal_GreenBrazil, Goalfest2022_Vocal_RedArgentina,
        Goalfest2022_Vocal_YellowArgentina, Goalfest2022_Vocal_GreenArgentina, Goalfest2022_Vocal_RedSpain,
        Goalfest2022_Vocal_YellowSpain, Goalfest2022_Vocal_GreenSpain, Goalfest2022_Vocal_RedUK,
        Goalfest2022_Vocal_YellowUK, Goalfest2022_Vocal_GreenUK, Goalfest2022_Vocal_Cheer_AllPrizes,
        Goalfest2022_Vocal_Cheer_Normal, Goalfest2022_Sound_Ha, Goalfest2022_Sound_Her, Goalfest2022_Sound_Hey,
        Goalfest2022_Sound_Hum, Goalfest2022_Sound_Jump, Goalfest2022_Sound_Kick, Goalfest2022_Sound_KickOut,
        Goalfest2022_Sound_ShootOut, Goalfest2022_Sound_Wind);

}  // namespace gh
