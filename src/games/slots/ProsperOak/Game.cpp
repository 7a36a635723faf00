#include "games/slots/ProsperOak/Manager.h"
#include "games/slots/ProsperOak/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace prosper_oak {
namespace {

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.JpGameType = info.JpGameType;
    store.JPGameGrandShow = info.JpGrand;
    store.JPGameMajorShow = info.JpMajor;
    store.JPGameMinorShow = info.JpMinor;
    store.JPGameMiniShow = info.JpMini;
    store.TreeType = info.BankerPlayer;
    const bool local = info.JpGameType >= 1 && info.JpGameType <= 4;
    store.JpGamePoint = local ? info.JpGamePoint : 0;
    store.JpBonusPoint = local ? info.Bonus : 0;
    if (info.FreeGameAction == 1) {
        store.FreeGameAction = true;
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
        store.FreeType = info.FreeGameType;
    } else {
        store.FreeGameAction = false;
        store.FreeGameRound = 0;
        store.FreeGameRoundTotal = 0;
    }
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::Cells(round);
}

PayTable HelpPays() {
    const ServerPays& server = Room().MagnificationForm;
    const auto pay = [&server](int key) {
        const auto found = server.find(key);
        return server.empty() ? kPays.at(key) : found == server.end() ? 0 : found->second;
    };
    PayTable table;
    for (int symbol : {Eight, J, Monkey, Horse, GDHorse, GDTiger, GDPhoenix, GDDragon, SCATTER}) {
        for (int reels = 3; reels <= 5; ++reels) {
            table.Set(symbol, reels, pay(PayKeyOf(symbol, reels)));
        }
    }
    return table;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(HelpPays, Tr("po.pays")),
            FeaturesPage({{{Wild, FeatureWild}, Tr("slot.wild"), Tr("po.wild")},
                          {{SCATTER}, Tr("slot.free_spins"), Tr("po.scatter")},
                          {{MonkeyBig, HorseBig, TigerBig, PhoenixBig, DragonBig}, Tr("po.big"), Tr("po.big_text")},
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
            .help = Help()};
}

}  // namespace gh
