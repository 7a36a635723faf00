// QuiverCub: the streak game in the archers' wood. The arrow is the wild; on the second and the fourth reel it
// strikes the target, and the feature closes with a press of the spin button after its fifth round.
#include "core/SysManager.h"
#include "games/slots/QuiverCub/Hall.h"
#include "games/slots/QuiverCub/OlderManager.h"
#include "games/slots/streak_line/StreakGame.h"

namespace gh {
namespace quiver_cub {

GH_ENUM(QuiverCub_Song, QuiverCub_NormalBGM_02, QuiverCub_FreeGameBGM);
GH_ENUM(QuiverCub_Sound, QuiverCub_ReelStart, QuiverCub_Spin_01, QuiverCub_ReelStop_01, QuiverCub_ReelStop_02,
        QuiverCub_shake_01, QuiverCub_Bingo_Wild_01, QuiverCub_Bingo_Normal, QuiverCub_Bingo_Treasure,
        QuiverCub_MegaWin, QuivreCub_FreeGameEnd, QuivreCub_FreeGameChange, QuiverCub_FreeGame_Opening,
        QuiverCub_FreeGame_ResultPanelEnd);

class QuiverCub_QvGM_Test : public streak_line::StreakGame {
public:
    QuiverCub_QvGM_Test()
        : StreakGame({.kind = GameKind::QuiverCub,
                      .texts = "quiver",
                      .streakLog = "熊貓射中箭靶",
                      .bonusLog = "連續中箭加成",
                      .sounds = {.song = QuiverCub_Song::QuiverCub_NormalBGM_02,
                                 .freeSong = QuiverCub_Song::QuiverCub_FreeGameBGM,
                                 .reelStart = QuiverCub_Sound::QuiverCub_ReelStart,
                                 .reelSpin = QuiverCub_Sound::QuiverCub_Spin_01,
                                 .reelStop = QuiverCub_Sound::QuiverCub_ReelStop_02,
                                 .suspense = QuiverCub_Sound::QuiverCub_shake_01,
                                 .wildLand = QuiverCub_Sound::QuiverCub_Bingo_Wild_01,
                                 .lineWin = QuiverCub_Sound::QuiverCub_Bingo_Normal,
                                 .chestWin = QuiverCub_Sound::QuiverCub_Bingo_Treasure,
                                 .celebration = QuiverCub_Sound::QuiverCub_MegaWin,
                                 .featureOpen = QuiverCub_Sound::QuiverCub_FreeGame_Opening,
                                 .featureChange = QuiverCub_Sound::QuivreCub_FreeGameChange,
                                 .featureClose = QuiverCub_Sound::QuivreCub_FreeGameEnd,
                                 .featureHit = QuiverCub_Sound::QuiverCub_ReelStop_01,
                                 .settlement = QuiverCub_Sound::QuiverCub_FreeGame_ResultPanelEnd},
                      .streakBlurTop = streak_line::Chest,
                      .closesOnPress = true,
                      .openingStopsSong = true,
                      .noIdleSongInFreeGame = true,
                      .closingShow = true,
                      .changeInFreeGameOnly = true,
                      .closingLeavesWild = true,
                      .scoreEndsPlaying = true,
                      .openingSeconds = 5.5f,
                      .strikeSeconds = 2,
                      .frames = {.plain = {1, 0, 1, 1},
                                 .wild = {0, 1, 0, 1},
                                 .chest = {215 / 255.f, 11 / 255.f, 35 / 255.f, 1}},
                      .featureFrame = {0, 1, 1, 1},
                      .closeStopsWildLand = true,
                      .freeRoundsCloseWins = true,
                      .storedBoardOutsideFreeGameOnly = true,
                      .suspensePiece = true}) {
        // A tap in the celebration's first second is kept, and ends the celebration once that second has passed.
        times.guardDropsSkip = false;
    }
};

}  // namespace quiver_cub

GameDescriptor DescribeQuiverCub() {
    using namespace quiver_cub;
    GameDescriptor game = streak_line::Describe<QuiverCub_QvGM_Test>(GameKind::QuiverCub, "quiver",
                                                                     SoundsOf<QuiverCub_Song, QuiverCub_Sound>());
    // A developer who plays test results has the older manager beside the live one, and its virtual result panel.
    game.buildScene = [live = std::move(game.buildScene)](Node& scene) {
        live(scene);
        if (Sys().IsRealResult) return;
        _VirtualPanelControl& panel = AddVirtualPanel(scene);
        AddNode(scene, "OlderManager").Add<QuiverCub_QvGM>().virPanel = panel;
    };
    // Its hall has no tool bar, so it writes the credit and the jackpots itself and has a sound switch of its own.
    game.addToLobby = [records = std::move(game.addToLobby)](Node& lobby) {
        records(lobby);
        AddHallFigures(lobby);
    };
    return game;
}

}  // namespace gh
