// BlazeWhirl's songs and sounds.
#pragma once

#include "base/Enum.h"

namespace gh::blaze_whirl {

GH_ENUM(BlazeWhirl_Song, BZ_BGM_FreeGame, BZ_BGM_Normal, BZ_Symbol_AllSame, BZ_BigWin);
// The wheels play three of these: BZ_FreeGameSpin as a turn begins, BZ_FreeGameSpinTouch as the
// pointer meets a segment's border, and BZ_Symbol_Normal on landing.
GH_ENUM(BlazeWhirl_Sound, None, BZ_FireRun, BZ_FreeGameBoom, BZ_FreeGameSpin, BZ_FreeGameSpinTouch, BZ_GetBlazeWhirl,
        BZ_GetBlazeWhirlBoom, BZ_GetBlazeWhirlGrow, BZ_reelrool, BZ_reelstart, BZ_reelstop, BZ_Symbol_Bar7,
        BZ_Symbol_Bell, BZ_Symbol_Diamond, BZ_Symbol_DiamondNew, BZ_Symbol_Feature, BZ_Symbol_BlazeWhirl,
        BZ_Symbol_Normal, BZ_Symbol_Wild);

}  // namespace gh::blaze_whirl
