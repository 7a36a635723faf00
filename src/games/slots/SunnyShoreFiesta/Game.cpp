#include "games/slots/SunnyShoreFiesta/Manager.h"
#include "games/slots/SunnyShoreFiesta/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sunny_shore_fiesta {
namespace {

// The grid is appended to WheelInfo, which the game emptied before its bet; the append comes last, and releases it.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort)) {
        decode::LogStoredFreeGameShort();
    }
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    for (const int symbol : round.gameInfo->SlotIcon) {
        Round().WheelInfo.push_back(symbol);
    }
}

PayTable Pays() {
    PayTable table;
    for (int symbol = Shell; symbol <= Flipflop; ++symbol) {
        for (int count = kMinCluster; count <= kLongestCount; ++count) {
            table.Set(symbol, count, ClusterPay(symbol, count));
        }
    }
    return table;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(Pays(), Tr("ssf.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ssf.wild")},
                          {{Scatter}, Tr("slot.free_spins"), Tr("ssf.scatter")},
                          {{Scatter, Scatter, Scatter}, Tr("slot.buy"), Tr("ssf.buy")}}),
            RulesPage(Tr("ssf.clusters"), {Tr("ssf.clusters_text"), Tr("ssf.cascade_text")})};
}

}  // namespace
}  // namespace sunny_shore_fiesta

GameDescriptor DescribeSunnyShoreFiesta() {
    using namespace sunny_shore_fiesta;
    return {.kinds = {GameKind::SunnyShoreFiesta},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<SunnyShoreFiesta_Song, SunnyShoreFiesta_Sound>(),
            .help = Help()};
}

}  // namespace gh
