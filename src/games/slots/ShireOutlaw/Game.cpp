#include "games/slots/ShireOutlaw/Sounds.h"
#include "games/slots/super_wild/Room.h"
#include "games/slots/super_wild/Scene.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace shire_outlaw {
namespace {

using namespace super_wild;

// ShireOutlaw: the outlaw of the shire, his beer, hat and money bag; he fires as soon as he has aimed.
class ShireOutlaw_QvGM : public SuperWildGame {
public:
    ShireOutlaw_QvGM() : SuperWildGame({.prefix = "ShireOutlaw"}) {}
};

void BuildScene(Node& scene) {
    BuildSuperWildScene(scene, AddGameManager<ShireOutlaw_QvGM>(scene));
}

}  // namespace
}  // namespace shire_outlaw

GameDescriptor DescribeShireOutlaw() {
    using namespace shire_outlaw;
    return {.kinds = {GameKind::ShireOutlaw},
            .buildScene = BuildScene,
            .room = {.decode = super_wild::DecodeRound},
            .sounds = SoundsOf<ShireOutlaw_Song, ShireOutlaw_Sound>(),
            .help = super_wild::Help()};
}

}  // namespace gh
