// FrontierGulch3, played upright: the sheriff and a bandit duel on the reels, beside a buy panel that asks and closes.
#include "games/slots/FrontierGulch3/Sounds.h"
#include "games/slots/duel_line/DuelLine.h"

namespace gh {
namespace frontier_gulch3 {
namespace {

using namespace duel_line;
using enum FrontierGulch3_Sound;

// Adds no behaviour to DuelLineGame and overrides nothing: the constructor picks the edition and
// fills two inherited tables with this game's clips.
class FrontierGulch3_QvGM : public DuelLineGame {
public:
    // The base is built before the tables are filled, so its constructor can't read these clips.
    FrontierGulch3_QvGM() : DuelLineGame(DuelEdition::FrontierGulch3) {
        cues = {.normalSong = FrontierGulch3_Song::FG3_NormalGameBGM,
                .freeSong = FrontierGulch3_Song::FG3_FreeGameBGM,
                .reelStart = FG3_RollStart,
                .reelStop = FG3_RollStop,
                .anticipation = FG3_Charge};
        // The lists under `symbol` go by position, so the empty second one has to stay or the
        // later ones would move up. Both gun entries name the same clip, so a duel's last shot
        // sounds like the others.
        sounds = {.scatterAppear = {FG3_scatter_appear_1, FG3_scatter_appear_2, FG3_scatter_appear_3,
                                    FG3_scatter_appear_4, FG3_scatter_appear_5},
                  .duelTrans = FG3_Electricity,
                  .duel = {.gun = FG3_symbol_scatter, .finalGun = FG3_symbol_scatter},
                  .symbol = {{{FG3_symbol_normal},
                              {},
                              {FG3_symbol_normal, FG3_gun},
                              {FG3_symbol_normal, FG3_gun, FG3_g},
                              {FG3_symbol_normal, FG3_gun, FG3_m},
                              {FG3_symbol_normal}}},
                  .freeGameStart = FG3_FreeGameStart,
                  .freeGameStart03 = FG3_FreeGameStart03,
                  .settlementSound = FG3_Megawin02,
                  .megawinSong = FrontierGulch3_Song::FG3_Megawin01,
                  .welcome = FG3_welcome};
    }
};

}  // namespace
}  // namespace frontier_gulch3

// Joins the shared duel-line description with this game's class, its kind and the clips of both
// its enums, then changes the one layout value that is its own.
GameDescriptor DescribeFrontierGulch3() {
    using namespace frontier_gulch3;
    GameDescriptor game = duel_line::Describe<FrontierGulch3_QvGM>(
        GameKind::FrontierGulch3, SoundsOf<FrontierGulch3_Song, FrontierGulch3_Sound>(), false);
    // The help's page number stands 290 below the middle of its window.
    constexpr Vec2 kHelpPageNumberAt{0, -290};
    // Set after Describe has returned, so it replaces the value that came with the shared
    // description.
    game.helpPageNumberFromMiddle = kHelpPageNumberAt;
    return game;
}

}  // namespace gh
