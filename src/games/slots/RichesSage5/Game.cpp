// RichesSage5: the riches sage's night market, where lucky bags open on the board and lions keep the reels waiting.
#include "games/slots/riches_sage/SageGame.h"

namespace gh {
namespace riches_sage5 {

using namespace riches_sage;

GH_ENUM(RichesSage5_Song, NormalGame, FreeGame, Back_All, Back_YouWin);
// A single Lion_Axis stands where RichesSage2 has a start and an end, and there are no Symbol_
// sounds, in keeping with symbolVoices being off below.
GH_ENUM(RichesSage5_Sound, None, RollStart, RollStop, GoldenFA_hit, GoldenFA_Change, Lion_hit, Lion_3hit, Lion_Win,
        PurpleFA_Change, All_Drum, All_Fa, All_FireWork, All_Riches_Sage, All_GoldenBoy, All_Jade, All_JadeGirl,
        All_Money, All_Villiage_God, YouWin, FreeGame_End, FreeGame_CloseDoor, FreeGame_Add, LuckyBag, Lion_Axis);

using enum RichesSage5_Sound;

// Like RichesSage2's class it only hands settings to SageGame, so a change in how they act belongs
// there and reaches the other sage games that use them.
class RichesSage5_QvGM : public SageGame {
public:
    // The fields must stay in their declared order, and those left out, such as the marquee
    // heights and lionFallEnd that RichesSage2 sets, keep their defaults. LuckyBag and Lion_Axis
    // need no prefix because of the using enum above.
    RichesSage5_QvGM()
        : SageGame({.luckyBags = true,
                    .turboWait = 0.5f,
                    .lionSuspense = true,
                    .afternoon = true,
                    .celebratesFreeSpins = true,
                    .lionAward = 2.3f,
                    .lionAwardFromType = true,
                    .symbolVoices = false,
                    .allOverJoinsFreeWin = true,
                    .scoresBothSides = true,
                    .logsClosing = false,
                    .normalSongAfterSettlement = true,
                    .laysOutFreeGame = true,
                    .laysOutReels = true,
                    .historyScrollMarks = true,
                    .lionWinSkips = true,
                    .goldenFillSkips = true},
                   {.luckyBag = LuckyBag, .lionAxis = Lion_Axis}) {}
};

}  // namespace riches_sage5

GameDescriptor DescribeRichesSage5() {
    using namespace riches_sage5;
    // The closing true goes with the one in DescribeRichesSage5Dealer, so the game and its dealer
    // are described alike.
    return riches_sage::Describe<RichesSage5_QvGM>(GameKind::RichesSage5,
                                                   SoundsOf<RichesSage5_Song, RichesSage5_Sound>(), true);
}

}  // namespace gh
