#include "games/slots/SkyFalcon/Manager.h"
#include "games/slots/SkyFalcon/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/Utilities.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace sky_falcon {
namespace {

// The bought series travels in the free-game members; a second board, in WildMultiplier, is the strike's. The cells
// go last, into SlotInfo_Frist, which the game waits for.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.LeftRollActor = 0;
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    if (info.FreeGameAction == 1) {
        store.IndepGameThisRound = info.FreeGameRound;
        store.IndepGameRestRound = info.FreeGameTotalRound - info.FreeGameRound;
        store.IndepGameWinAcc = info.FreeGameTotalWin;
    } else {
        store.IndepGameMode = 0;
    }
    if (!info.WildMultiplier.empty()) {
        store.SlotInfo = decode::ToCells(info.WildMultiplier);
        LogDebug("{}", fmt::join(info.WildMultiplier, ""));
    } else {
        store.SlotInfo = {};
    }
    store.SlotInfo_Frist = decode::ToCells(decode::SentBoard(info));
}

// What a way pays by the reels it runs over. The helicopter's entry for no reels only picks a sound, and pays nothing.
PayTable HelpPays() {
    PayTable pays = kPays;
    pays.Set(Helicopter, 0, 0);
    return pays;
}

std::vector<HelpPage> Help() {
    return {PayTablePage(HelpPays(), Tr("sf.help.pays")),
            FeaturesPage({{{Wild, Boom_Wild}, Tr("slot.wild"), Tr("sf.wild")},
                          {{Scatter}, Tr("slot.scatter"), Tr("sf.scatter")}}),
            WaysPage(kGrid), RulesPage(Tr("sf.series"), {Tr("sf.series_text"), Tr("sf.booms_text")})};
}

}  // namespace
}  // namespace sky_falcon

GameDescriptor DescribeSkyFalcon() {
    using namespace sky_falcon;
    return {.kinds = {GameKind::SkyFalcon},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<SkyFalcon_Song, SkyFalcon_Sound>(),
            .help = Help(),
            // Its lobby greets a reader of English or Simplified Chinese.
            .addToLobby = GiveGreetingInReadersLanguage};
}

}  // namespace gh
