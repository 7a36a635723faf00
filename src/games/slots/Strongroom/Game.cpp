#include "games/slots/Strongroom/Manager.h"
#include "games/slots/Strongroom/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace strongroom {
namespace {

constexpr int kBonusRound = 2;

// A bonus round carries up to three boards, in LeftWild_X, RightWild_X and WildMultiplier (kept in WheelInfo), their
// awards in PlayerFightMove and their wins in ExtData2 (kept in JPGameInfo). A board that begins with 0 was not
// played; the game reads them in order and skips those.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.JPGameInfo.clear();
    store.SlotSmallGameAction = false;
    store.LeftWild_X.clear();
    store.RightWild_X.clear();
    store.WheelInfo.clear();
    store.PlayerFightMove.clear();
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    store.IndepGameMode = info.GameMode;
    store.IndepGameThisRound = info.IndepGameThisRound;
    store.IndepGameRestRound = info.IndepGameRestRound;
    store.IndepGameWinAcc = info.FreeGameTotalWin;
    if (info.FreeGameAction == kBonusRound) {
        store.SlotSmallGameAction = true;
        store.JPGameInfo = info.ExtData2;
        store.IgnoreBetCheck = store.IndepGameRestRound != 0;
        store.LeftWild_X = info.LeftWild_X;
        store.RightWild_X = info.RightWild_X;
        store.WheelInfo = info.WildMultiplier;
        store.PlayerFightMove = info.PlayerFightMove;
    }
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("sr.wild")},
                          {{Wildx2, Wildx3, Wildx5, Wildx8}, Tr("sr.multipliers"), Tr("sr.multipliers_text")},
                          {{Wild_S}, Tr("sr.wild_s"), Tr("sr.wild_s_text")},
                          {{Seven_W}, Tr("sr.seven_w"), Tr("sr.seven_w_text")}}),
            RulesPage(Tr("sr.vault"), {Tr("sr.vault_text"), Tr("sr.series_text", kSeriesRounds)}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace strongroom

GameDescriptor DescribeStrongroom() {
    using namespace strongroom;
    return {.kinds = {GameKind::Strongroom},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Strongroom_Song, Strongroom_Sound>(),
            .help = Help(),
            // Its lobby greets a reader of English or Simplified Chinese.
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh
