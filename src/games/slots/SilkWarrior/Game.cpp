#include "games/slots/SilkWarrior/Sounds.h"
#include "games/slots/super_wild/Room.h"
#include "games/slots/super_wild/Scene.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace silk_warrior {
namespace {

using namespace super_wild;

// SilkWarrior: the swordmaid, her hairpin, sword and token. She draws faster than the outlaw, her winning pictures
// stand on plates, her free game is celebrated by its total, and her history shows its boards on their plates.
class SilkWarrior_QvGM : public SuperWildGame {
public:
    SilkWarrior_QvGM()
        : SuperWildGame({.prefix = "SilkWarrior",
                         .fireWait = 0.4f,
                         .scatterWait = {0.3f, 0.8f},
                         .introDelay = 0.2f,
                         .gateOnEntry = true,
                         .settlementByTotal = true,
                         .tapEndsShow = false,
                         .backPlates = true,
                         .historyPlates = true,
                         .compassAt = {-594, -10},
                         .lampsAt = {594, -140},
                         .buyAt = {-594, -175}}) {}
};

void BuildScene(Node& scene) {
    BuildSuperWildScene(scene, AddGameManager<SilkWarrior_QvGM>(scene));
}

}  // namespace
}  // namespace silk_warrior

GameDescriptor DescribeSilkWarrior() {
    using namespace silk_warrior;
    return {.kinds = {GameKind::SilkWarrior},
            .buildScene = BuildScene,
            .room = {.decode = super_wild::DecodeRoundAsSent},
            .sounds = SoundsOf<SilkWarrior_Song, SilkWarrior_Sound>(),
            .help = super_wild::Help()};
}

}  // namespace gh
