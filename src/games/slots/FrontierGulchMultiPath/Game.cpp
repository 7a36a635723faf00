/*
 * Describes the game to the rest of the program: how its scene is built, how a round's data is
 * decoded, which sounds it has and what its help pages show.
 */
#include "games/slots/FrontierGulchMultiPath/Manager.h"
#include "games/slots/FrontierGulchMultiPath/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace frontier_gulch_multi_path {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("fgmp.pays")),
            FeaturesPage({{{BadgeX2, BadgeX3, BadgeX5}, Tr("fgmp.badges"), Tr("fgmp.badges_text")},
                          {{Scatter, ScatterK}, Tr("slot.free_spins"), Tr("fgmp.scatter")},
                          {{Scatter, Scatter, Scatter}, Tr("slot.buy"), Tr("fgmp.buy")}}),
            RulesPage(Tr("fgmp.ways"), {Tr("fgmp.ways_text")})};
}

}  // namespace
}  // namespace frontier_gulch_multi_path

GameDescriptor DescribeFrontierGulchMultiPath() {
    using namespace frontier_gulch_multi_path;
    // The help pages are built here, together with the descriptor, while the scene builder and the
    // decoder are handed over as functions to be called later. The help draws on the same pay
    // table that the dealer scores with.
    return {.kinds = {GameKind::FrontierGulchMultiPath},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<FrontierGulchMultiPath_Song, FrontierGulchMultiPath_Sound>(),
            .help = Help()};
}

}  // namespace gh
