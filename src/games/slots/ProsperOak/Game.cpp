#include "games/slots/ProsperOak/Manager.h"
#include "games/slots/ProsperOak/Sounds.h"
#include "games/slots/level_ways/Pages.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace prosper_oak {
namespace {

void DecodeRound(const GameData& round) {
    decode::Credit(round);  // first: a round without its record still brings the credit
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::PoolShows(round);
    store.TreeType = info.BankerPlayer;
    const bool local = info.JpGameType >= 1 && info.JpGameType <= 4;
    store.JpGamePoint = local ? info.JpGamePoint : 0;
    store.JpBonusPoint = local ? info.Bonus : 0;
    if (decode::FreeGame(round, decode::kShort)) {
        store.FreeType = info.FreeGameType;
    }
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::Cells(round);
}

PayTable HelpPays() {
    return LevelWaysPays({Eight, J, Monkey, Horse, GDHorse, GDTiger, GDPhoenix, GDDragon, SCATTER}, PayKeyOf,
                         [](int key) { return kPays.at(key); });
}

// Four pages: the pays, the wilds and the free game, the big animals and the levels, the ways.
std::vector<HelpPage> Help() {
    return {PayTablePage(HelpPays, Tr("po.pays")),
            FeaturesPage({{{Wild, FeatureWild}, Tr("slot.wild"), Tr("po.wild")},
                          {{SCATTER}, Tr("slot.free_spins"), Tr("po.scatter")}}),
            FeaturesPage({{{MonkeyBig, HorseBig, TigerBig, PhoenixBig, DragonBig}, Tr("po.big"), Tr("po.big_text")},
                          {{GDHorse, GDTiger, GDPhoenix, GDDragon}, Tr("po.levels"), Tr("po.levels_text")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace prosper_oak

GameDescriptor DescribeProsperOak() {
    using namespace prosper_oak;
    return {.kinds = {GameKind::ProsPerOak},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<ProsPerOak_Song, ProsPerOak_Sound>(),
            .help = Help(),
            // Its page number stands apart, to the left of the arrows.
            .helpPageNumberAt = {-339.6f, 0}};
}

}  // namespace gh
