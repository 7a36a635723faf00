#include "games/slots/BambooCubFortune/History.h"
#include "games/slots/BambooCubFortune/Manager.h"
#include "games/slots/BambooCubFortune/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace bamboo_cub {
namespace {

constexpr int kFreeGameAction = 1;
constexpr int kSmallGameAction = 2;

// The free-game step with a branch for the small game: the two exclude each other in one broadcast.
void FreeOrSmallGame(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    if (info.FreeGameAction == kFreeGameAction) {
        decode::InFreeGame(round, decode::kShort);
        store.SlotSmallGameAction = false;
    } else if (info.FreeGameAction == kSmallGameAction) {
        store.FreeGameAction = false;
        store.SlotSmallGameAction = true;
        store.SlotSmallGameLevel = info.JpGameType;
        store.SlotSmallGameCredit = info.JpGamePoint;
    } else {
        decode::OutOfFreeGame(decode::kShort);
        store.SlotSmallGameAction = false;
        store.SlotSmallGameLevel = 0;
        store.SlotSmallGameCredit = 0;
    }
}

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogStoredFreeGame();
    FreeOrSmallGame(round);
    decode::RestWithBonus(round);
}

// Four pages: the pays, the cub and the jackpots, the free game and the small game, the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(kPays),
            FeaturesPage({{{BambooCub}, Tr("slot.wild"), Tr("bc.help.cub")},
                          {{JP1, JP2, JP3}, Tr("bc.jackpot"), Tr("bc.help.jackpot")}}),
            FeaturesPage({{{Tai_Chi, WILDx1, WILDx3, WILDx5}, Tr("bc.free"), Tr("bc.help.free", kFreeGames)},
                          {{BambooCub}, Tr("bc.blessings"), Tr("bc.help.blessings")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace bamboo_cub

GameDescriptor DescribeBambooCubFortune() {
    using namespace bamboo_cub;
    return {.kinds = {GameKind::BambooCubFortune},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<BambooCub_Song, BambooCub_Sound>(),
            .help = Help()};
}

}  // namespace gh
