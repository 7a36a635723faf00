// The respin's own layers over the reels. Its opening strikes a title in over a dark background, lights the window
// red with two moving effects and draws the grid of the respin's reels. Its closing rains coins under the respin's
// title and pay, strikes a last coin hit, and fades the red window away, bringing every symbol back as it was.
#pragma once

#include "games/slots/GalleryCaper2/BigWin.h"

namespace gh::gallery_caper2 {

struct RespinLayers {
    BigWinLayer respinOpening, respinBGEffect, respinBGEffect2, respinReelsLine;
    BigWinLayer splashCoins, splashCoinHit, redHeistBigWinEnd, respinClosingBG;
    // Shown whole, their opacity running from 0 to 1.
    Ref<Node> respinFrameBG, respinBG;
    Ref<Text> respinPayText;
};

// Builds the layers over the reels window of this size, and the background behind the reels: the frame and the
// background at opacity 0, the others hidden.
RespinLayers AddRespinLayers(Node& stage, Node& reels, Vec2 window);

}  // namespace gh::gallery_caper2
