#include "games/slots/JaguarNight/History.h"
#include "games/slots/JaguarNight/Manager.h"
#include "games/slots/JaguarNight/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace jaguar_night {
namespace {

// Each reel's middle, in the reels' window: a little closer together than an even spread of it. Their lanes and hint
// frames go with them.
constexpr std::array kReelsX{-384.5f, -192.f, 0.f, 192.f, 384.5f};

void PlaceReels(ReelSet& reels) {
    Node& lanes = reels.GetNode().Parent()->Child("Lanes");
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        Node& node = reels.ReelAt(reel).GetNode();
        for (Node* each : {&node, &reels.GetNode().Child(node.name + "Hint"), &lanes.Child(reel)}) {
            each->position.x = kReelsX.at(reel);
        }
    }
}

std::vector<HelpPage> Help() {
    const auto pays = [] { return JaguarNight_WinCalculate(Room().MagnificationForm).Pays(); };
    return {PayTablePage(pays, Tr("jn.help.pays")),
            FeaturesPage({{{黑豹}, Tr("slot.wild"), Tr("jn.wild")}, {{月海}, Tr("slot.scatter"), Tr("jn.moon")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<JaguarNight_QvGM_Test>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = 黑豹}, .lines = kLines});
    PlaceReels(*game.reels);
    AddLineMarks(*game.reels, kLines);
    AddLitLineNumbers(*game.reels);
    // The records window of the line slots that wait out a query's five seconds.
    GameHistory::AddTo(scene, LineSlotRecords(ReadRecord));
}

}  // namespace jaguar_night

GameDescriptor DescribeJaguarNight() {
    using namespace jaguar_night;
    return {.kinds = {GameKind::JaguarNight},
            .buildScene = BuildScene,
            .room = {.decode = decode::CountingRound},
            .sounds = SoundsOf<JaguarNight_Song, JaguarNight_Sound>(),
            .help = Help()};
}

}  // namespace gh
