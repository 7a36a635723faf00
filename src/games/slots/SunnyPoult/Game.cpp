#include "games/slots/SunnyPoult/Hall.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sunny_poult {
namespace {

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.JpGameType = info.JpGameType;
    store.JpGamePoint = info.JpGamePoint;
    store.JPGameGrandShow = info.JpGrand;
    store.JPGameMajorShow = info.JpMajor;
    store.JPGameMinorShow = info.JpMinor;
    store.JPGameMiniShow = info.JpMini;
    if (info.FreeGameAction == 1) {
        store.FreeGameAction = true;
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
        store.FreeGameRoundAdd = info.LeftRollActor;
    } else {
        store.FreeGameAction = false;
        store.FreeGameRoundTotal = 0;
        store.FreeGameRound = 0;
        store.FreeGameRoundAdd = 0;
    }
    decode::RedEnvelope(round);
    decode::Jackpot(round);
    decode::Cells(round);
}

PayTable HelpPays() {
    const ServerPays& server = Room().MagnificationForm;
    const auto pay = [&server](int key) {
        if (server.empty()) {
            const auto found = gameRateDict.find(key);
            return found == gameRateDict.end() ? 0.0 : found->second;
        }
        const auto found = server.find(key);
        return found == server.end() ? 0.0 : found->second;
    };
    PayTable table;
    for (int symbol : {Nine, K, 招財進寶, 鞭炮, 黃金鞭炮, 金元寶, 龍牌, 黃金龍牌, 黃金公雞}) {
        for (int reels = 3; reels <= 5; ++reels) {
            table.Set(symbol, reels, pay(PayKeyOf(symbol, reels)));
        }
    }
    return table;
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
