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

// Each board's first entry is read, and a played board's award and win by its place: a bonus round whose lists are too
// short for them ends the decoding, before the board is published.
void CheckBonusLists(const GameInfo& info) {
    const WireList<int>* boards[] = {&info.LeftWild_X, &info.RightWild_X, &info.WildMultiplier};
    const std::vector<double>& wins = decode::Sent(info.ExtData2, "bonus wins (ExtData2)");
    for (std::size_t spin = 0; spin < std::size(boards); ++spin) {
        if (decode::Sent(*boards[spin], "bonus board").at(0) == 0) continue;
        static_cast<void>(decode::Sent(info.PlayerFightMove, "bonus awards (PlayerFightMove)").at(spin));
        static_cast<void>(wins.at(spin));
    }
}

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
        CheckBonusLists(info);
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
