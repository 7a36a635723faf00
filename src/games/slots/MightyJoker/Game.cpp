/*
 * Gathers what the program needs to run this game into one descriptor: its kind, scene builder,
 * round decoder, sounds and help. The help pages are built anew on each call.
 */
#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace mighty_joker {
namespace {

std::vector<HelpPage> Help() {
    // The pay table and ways pages follow kPays and kGrid, but the scatter text's 3, 4 and 5 are
    // literals that a rule change won't reach.
    return {PayTablePage(kPays, Tr("mj.help.pays")),
            FeaturesPage({{{Wild_G, Wild_R}, Tr("mj.joker"), Tr("mj.help.joker")},
                          {{A, A_G}, Tr("mj.cascade"), Tr("mj.help.cascade")},
                          {{Scatter}, Tr("slot.scatter"), Tr("mj.help.scatter", 3, 4, 5)}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace mighty_joker

GameDescriptor DescribeMightyJoker() {
    using namespace mighty_joker;
    // The help's page number stands 290 below the middle of its window.
    constexpr Vec2 kHelpPageNumberAt{0, -290};
    // Designated initializers must keep the order in which GameDescriptor declares its fields.
    return {.kinds = {GameKind::MightyJoker},
            .buildScene = BuildScene,
            .room = {.decode = decode::ScreensRound},
            .sounds = SoundsOf<MightyJoker_Song, MightyJoker_Sound>(),
            .help = Help(),
            .helpPageNumberFromMiddle = kHelpPageNumberAt};
}

}  // namespace gh
