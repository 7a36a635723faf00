// RichesSage5: the riches sage's night market, where lucky bags open on the board and lions keep the reels waiting.
#include "games/slots/riches_sage/SageGame.h"

namespace gh {
namespace riches_sage5 {

using namespace riches_sage;

GH_ENUM(RichesSage5_Song, NormalGame, FreeGame, Back_All, Back_YouWin);
GH_ENUM(RichesSage5_Sound, None, RollStart, RollStop, GoldenFA_hit, GoldenFA_Change, Lion_hit, Lion_3hit, Lion_Win,
        PurpleFA_Change, All_Drum, All_Fa, All_FireWork, All_Riches_Sage, All_GoldenBoy, All_Jade, All_JadeGirl,
        All_Money, All_Villiage_God, YouWin, FreeGame_End, FreeGame_CloseDoor, FreeGame_Add, LuckyBag, Lion_Axis);

using enum RichesSage5_Sound;
using enum RichesSage5_Song;

class RichesSage5_QvGM : public SageGame {
public:
    RichesSage5_QvGM()
        : SageGame({.luckyBags = true,
                    .turboWait = 0.5f,
                    .lionSuspense = true,
                    .afternoon = true,
                    .celebratesFreeSpins = true,
                    .lionAward = 2.3f,
                    .lionAwardFromType = true,
                    .symbolVoices = false,
                    .allOverJoinsFreeWin = true},
                   {.goldenHit = GoldenFA_hit,
                    .lionHit = Lion_hit,
                    .lionsWin = Lion_3hit,
                    .goldenChange = GoldenFA_Change,
                    .purpleChange = PurpleFA_Change,
                    .freeGameEnd = FreeGame_End,
                    .luckyBag = LuckyBag,
                    .lionAxis = Lion_Axis,
                    .allOverSong = Back_All,
                    .youWinSong = Back_YouWin,
                    .allOver = {{16, All_Riches_Sage},
                                {26, All_Villiage_God},
                                {36, All_GoldenBoy},
                                {46, All_JadeGirl},
                                {56, All_Drum},
                                {66, All_Jade},
                                {76, All_FireWork},
                                {86, All_Money},
                                {96, All_Fa},
                                {106, All_Fa}}}) {
        cues = {.normalSong = NormalGame,
                .freeSong = FreeGame,
                .reelStart = RichesSage5_Sound::RollStart,
                .reelStop = RollStop,
                .win = YouWin,
                .retrigger = FreeGame_Add,
                .settlement = FreeGame_End};
    }
};

}  // namespace riches_sage5

GameDescriptor DescribeRichesSage5() {
    using namespace riches_sage5;
    return riches_sage::Describe<RichesSage5_QvGM>(GameKind::RichesSage5,
                                                   SoundsOf<RichesSage5_Song, RichesSage5_Sound>(), true);
}

}  // namespace gh
