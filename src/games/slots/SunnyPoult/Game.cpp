/*
 * Ties the game's parts into the one descriptor that DescribeSunnyPoult returns: scene, round
 * decoding, sounds, help and lobby hall. The scene builder, DecodeRound and AddHall are handed
 * over as functions, whereas Help runs while the descriptor is being built.
 */
#include "games/slots/SunnyPoult/Hall.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "games/slots/level_ways/Pages.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sunny_poult {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::PoolShows(round);
    // Copied on every round without a condition, so a round without a prize overwrites the amount
    // of the one before.
    Round().JpGamePoint = round.gameInfo->JpGamePoint;
    decode::FreeGame(round, {.roundsAdded = true});
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::Cells(round);
}

PayTable HelpPays() {
    // Looked up with find, so a key missing from gameRateDict shows as 0 and the dictionary gains
    // no entry.
    return LevelWaysPays({Nine, K, 招財進寶, 鞭炮, 黃金鞭炮, 金元寶, 龍牌, 黃金龍牌, 黃金公雞}, PayKeyOf, [](int key) {
        const auto found = gameRateDict.find(key);
        return found == gameRateDict.end() ? 0.0 : found->second;
    });
}

std::vector<HelpPage> Help() {
    return {PayTablePage(HelpPays, Tr("sp.pays")),
            FeaturesPage({{{福倒}, Tr("slot.wild"), Tr("sp.wild")},
                          {{SCATTER, 福倒}, Tr("slot.free_spins"), Tr("sp.free")},
                          {{Nine, Ten, J, K, Q, A}, Tr("sp.straights"), Tr("sp.straights_text")},
                          {{黃金鞭炮, 金元寶, 黃金龍牌, 黃金公雞}, Tr("sp.levels"), Tr("sp.levels_text")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace sunny_poult

GameDescriptor DescribeSunnyPoult() {
    using namespace sunny_poult;
    return {.kinds = {GameKind::SunnyPoult},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<SunnyPoult_Song, SunnyPoult_Sound>(),
            .help = Help(),
            .addToLobby = AddHall};
}

}  // namespace gh
