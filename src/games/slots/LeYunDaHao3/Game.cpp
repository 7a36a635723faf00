#include "games/slots/LeYunDaHao3/Manager.h"
#include "games/slots/LeYunDaHao3/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace le_yun {
namespace {

// FreeGameAction: 1 a free game, 2 one with the extra bet, 3 and 4 the bought games of six and eight spins.
enum FreeAction { kExtraBetFree = 2, kSixSpinFree = 3, kEightSpinFree = 4 };

void DecodeFreeGame(const GameInfo& info) {
    GameInfoGlobal& store = Round();
    if (info.FreeGameAction < 1) {
        store.SubGameInfo = 0;
        store.IndepGameMode = 0;
        store.FreeGameAction = false;
        store.IgnoreBetCheck = false;
        store.FreeGameRound = 0;
        store.FreeGameMultiplier = 0;
        store.FreeGameRoundAdd = 0;
        store.FreeGameRoundTotal = 0;
        return;
    }
    store.FreeGameAction = true;
    store.FreeGameRound = info.FreeGameRound;
    store.FreeGameMultiplier = info.FreeGameMultiplier;
    store.FreeGameRoundTotal = info.FreeGameTotalRound;
    store.FreeGameRoundAdd = info.LeftRollActor;
    store.IgnoreBetCheck = info.FreeGameTotalRound != info.FreeGameRound;
    switch (info.FreeGameAction) {
        case kExtraBetFree: store.SubGameInfo = 1; break;
        case kSixSpinFree: store.IndepGameMode = 1; break;
        case kEightSpinFree: store.IndepGameMode = 2; break;
        default:
            store.SubGameInfo = 0;
            store.IndepGameMode = 0;
            break;
    }
}

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    decode::LogFreeGame(round);
    Round().JPGameGrandShow = info.JpGrand;
    DecodeFreeGame(info);
    Round().PlayerFightMove = info.PlayerFightMove;
    Round().EnemyFightMove = info.EnemyFightMove;
    Round().LeftWild_X = info.LeftWild_X;
    Round().JpGamePoint = info.JpGamePoint;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

PayTable HelpPays() {
    const Pays pays = PaysInUse(Room().MagnificationForm);
    PayTable table;
    for (int symbol = Ace; symbol <= LuckyBag; ++symbol) {
        for (int reels = 3; reels <= 5; ++reels) {
            const auto found = pays.find(WaysKey(symbol, reels));
            table.Set(symbol, reels, found == pays.end() ? 0 : found->second);
        }
    }
    return table;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(HelpPays, Tr("ly.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ly.wild")},
                          {{Red_Scatter8, Red_Scatter88, EightTrigramsMirror38}, Tr("ly.coins"), Tr("ly.coins_text")},
                          {{Green_Scatter, Gold_Scatter}, Tr("ly.collect"), Tr("ly.collect_text")},
                          {{SpinAgain, EightTrigramsMirror888}, Tr("ly.more"), Tr("ly.more_text")},
                          {{Gold_Scatter, Red_Scatter888}, Tr("ly.extra"), Tr("ly.extra_text")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace le_yun

GameDescriptor DescribeLeYunDaHao3() {
    using namespace le_yun;
    return {.kinds = {GameKind::LeYunDaHao3},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LeYunDaHao3_Song, LeYunDaHao3_Sound>(),
            .help = Help()};
}

}  // namespace gh
