/*
 * Describes the game to the rest of the program: its scene, the decoding of its room, its sounds,
 * and help pages built from the same rules that score the play.
 */
#include "games/slots/LadRegentHoard/Manager.h"
#include "games/slots/LadRegentHoard/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace lad_regent_hoard {
namespace {

std::vector<HelpPage> Help() {
    // A function rather than a finished table, so the pays follow the room's MagnificationForm at
    // the time of each call.
    const auto pays = [] { return LadRegentHoard_WinCalculate(Room().MagnificationForm).Pays(); };
    return {PayTablePage(pays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Pharaohx, PharaohxX2, PharaohxX3, PharaohxX4}, Tr("slot.wild"), Tr("lrh.wild")},
                          {{Cobra}, Tr("slot.scatter"), Tr("lrh.scatter", kFreeSpins)}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace lad_regent_hoard

GameDescriptor DescribeLadRegentHoard() {
    using namespace lad_regent_hoard;
    return {.kinds = {GameKind::LadRegentHoard},
            .buildScene = BuildScene,
            .room = {.decode = decode::CountingRoundAsSent},
            .sounds = SoundsOf<LadRegentHoard_Song, LadRegentHoard_Sound>(),
            .help = Help()};
}

}  // namespace gh
