#include "games/slots/MiserFrostHoard/Manager.h"
#include "games/slots/MiserFrostHoard/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace miser_frost_hoard {
namespace {

// A round that carries a respin sequence is a "free game" by its total: the steps that follow the spin. The
// multiplier stays as the game set it unless the server sends one above 1.
void FreeGameByTheTotal(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    if (info.FreeGameTotalRound < 1) {
        decode::OutOfFreeGame(decode::kFull.WithBetCheck());
        return;
    }
    GameInfoGlobal& store = Round();
    store.FreeGameAction = true;
    store.FreeGameRound = info.FreeGameRound;
    store.FreeGameRoundTotal = info.FreeGameTotalRound;
    store.FreeGameTotalWin = info.FreeGameTotalWin;
    store.FeatureWin = info.FreeGameFeatureWin;
    store.IgnoreBetCheck = info.FreeGameTotalRound != info.FreeGameRound;
    store.IndepGameMode = info.FreeGameMode == 1 ? 1 : 0;
    if (info.FreeGameMultiplier > 1) {
        store.FreeGameMultiplier = info.FreeGameMultiplier;
    }
}

// The ball values of every step go in before the cells, which release the game.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    Round().WheelInfo.assign(round.gameInfo->WildMultiplier.begin(), round.gameInfo->WildMultiplier.end());
    FreeGameByTheTotal(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("mfh.help.pays")),
            FeaturesPage({{{Scatter, Respin}, Tr("mfh.balls"), Tr("mfh.help.balls", kBallsToPay)},
                          {{AllWinStar}, Tr("mfh.stars"), Tr("mfh.help.stars")},
                          {{Respin}, Tr("slot.respin"), Tr("mfh.help.respin")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace miser_frost_hoard

GameDescriptor DescribeMiserFrostHoard() {
    using namespace miser_frost_hoard;
    return {.kinds = {GameKind::MiserFrostHoard},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<MiserFrostHoard_Song, MiserFrostHoard_Sound>(),
            .help = Help()};
}

}  // namespace gh
