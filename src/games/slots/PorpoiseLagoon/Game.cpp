// PorpoiseLagoon: the streak game under the sea. The porpoise is the wild, and leaps out of the lagoon when it lands
// on the second and the fourth reel.
#include "games/slots/streak_line/StreakGame.h"

namespace gh {
namespace porpoise_lagoon {

GH_ENUM(Porpoise_Song, FREE_BG_SOUND);
GH_ENUM(Porpoise_Sound, RollStart, RotaryStop, shark2, WildSE, Win_Five, Win_Nom, Pola_MegaWin, ExpandingReelExit,
        ScatterWin, Settlement);

// Adds no behaviour of its own: it only hands its settings to StreakGame, so a change to how a
// round runs belongs in that base class and reaches the other games built on it.
class PorpoiseLagoon_QvGM_Test : public streak_line::StreakGame {
public:
    // The designated initializers must keep the order in which the settings' fields are declared,
    // or this won't compile. Colour channels run from 0 to 1, and the float divisor matters: 235 /
    // 255.f gives about 0.92, where 235 / 255 would give 0. ScatterWin serves twice, as the
    // feature opens and as it closes.
    PorpoiseLagoon_QvGM_Test()
        : StreakGame({.kind = GameKind::PorpoiseLagoon,
                      .texts = "porpoise",
                      .streakLog = "海豚跳水",
                      .bonusLog = "海豚世界加成",
                      .sounds = {.song = Porpoise_Song::FREE_BG_SOUND,
                                 .reelStart = Porpoise_Sound::RollStart,
                                 .reelStop = Porpoise_Sound::RotaryStop,
                                 .suspense = Porpoise_Sound::shark2,
                                 .wildLand = Porpoise_Sound::WildSE,
                                 .lineWin = Porpoise_Sound::Win_Five,
                                 .chestWin = Porpoise_Sound::Win_Nom,
                                 .celebration = Porpoise_Sound::Pola_MegaWin,
                                 .featureOpen = Porpoise_Sound::ScatterWin,
                                 .featureChange = Porpoise_Sound::ExpandingReelExit,
                                 .featureClose = Porpoise_Sound::ScatterWin},
                      .streakBlurTop = streak_line::Wild,
                      .celebratesFeatureSpins = true,
                      .panelThroughClosing = true,
                      .spinsThroughResumedOpening = true,
                      .openingSeconds = 2,
                      .frames = {.plain = {1, 235 / 255.f, 4 / 255.f, 1}, .wild = {1, 0, 0, 1}, .chest = {1, 0, 0, 1}},
                      .featureFrame = {0, 1, 0, 1},
                      .plainCellsMove = false,
                      .multiplierText = "1",
                      .totalAtNextSpin = true,
                      .panelAtOpeningEnd = true,
                      .windowWidth = 960,
                      .featureTitle = true,
                      .uprightReels = true}) {}
};

}  // namespace porpoise_lagoon

// Takes the descriptor that the streak games share, then wraps its lobby step to add to it.
GameDescriptor DescribePorpoiseLagoon() {
    using namespace porpoise_lagoon;
    GameDescriptor game = streak_line::Describe<PorpoiseLagoon_QvGM_Test>(GameKind::PorpoiseLagoon, "porpoise",
                                                                          SoundsOf<Porpoise_Song, Porpoise_Sound>());
    // Its hall's sound switch is the tool plane's, which lights for a moment as it is tapped.
    game.addToLobby = [records = std::move(game.addToLobby)](Node& lobby) {
        // The shared lobby step was moved into this lambda before the assignment replaced it, so
        // it has to be called here, or the lobby would lose what it adds. Calling game.addToLobby
        // instead would reach for a local that is gone once the function returns.
        records(lobby);
        LightMenuSoundButton(lobby);
    };
    return game;
}

}  // namespace gh
