// RichesSage2: the riches sage's New Year, with bats in its free games and a sound for every winning symbol.
#include "games/slots/riches_sage/SageGame.h"

namespace gh {
namespace riches_sage2 {

using namespace riches_sage;

// Songs and sounds are separate enums because SoundsOf takes one of each when the game is
// described below.
GH_ENUM(RichesSage2_Song, NormalGame, FreeGame, Back_All, Back_YouWin);
// LionFallTest asks for Lion_AxisStart, Lion_AxisEnd and RollStop by name as strings, which no
// compiler checks, so a renamed sound has to be renamed there too.
GH_ENUM(RichesSage2_Sound, None, RollStart, RollStop, GoldenFA_hit, GoldenFA_Change, Lion_hit, Lion_3hit, Lion_Win,
        PurpleFA_Change, All_Drum, All_Fa, All_FireWork, All_Riches_Sage, All_GoldenBoy, All_Jade, All_JadeGirl,
        All_Money, All_Villiage_God, YouWin, FreeGame_End, FreeGame_CloseDoor, FreeGame_Add, Lion_AxisStart,
        Lion_AxisEnd, Symbol_Boy, Symbol_Sage, Symbol_Coins, Symbol_Drum, Symbol_Firecracker, Symbol_Fu, Symbol_Girl,
        Symbol_Jade);

using enum RichesSage2_Sound;

// Adds no behaviour of its own: what sets this game apart goes to SageGame through the
// constructor's two groups of settings.
class RichesSage2_QvGM : public SageGame {
public:
    // Designated initialisers must follow the order in which the fields are declared, and a field
    // left out keeps its default. MarqueeTest holds both heights: 286.5 in the base game and 245
    // in the free game, so the marquees drop by 41.5.
    RichesSage2_QvGM()
        : SageGame({.freeGameMarqueeY = 245, .marqueeY = 286.5f}, {.lionAxis = Lion_AxisStart,
                                                                   .lionFallEnd = Lion_AxisEnd,
                                                                   .symbolVoice = {{RichesSage, Symbol_Fu},
                                                                                   {福神, Symbol_Sage},
                                                                                   {童子, Symbol_Boy},
                                                                                   {童女, Symbol_Girl},
                                                                                   {鼓, Symbol_Drum},
                                                                                   {玉佩, Symbol_Jade},
                                                                                   {鞭炮, Symbol_Firecracker},
                                                                                   {銅錢, Symbol_Coins}}}) {}
};

}  // namespace riches_sage2

GameDescriptor DescribeRichesSage2() {
    using namespace riches_sage2;
    // The closing false matches the one in DescribeRichesSage2Dealer; RichesSage5 gives true in
    // both places, so change the pair together.
    return riches_sage::Describe<RichesSage2_QvGM>(GameKind::RichesSage2,
                                                   SoundsOf<RichesSage2_Song, RichesSage2_Sound>(), false);
}

}  // namespace gh
