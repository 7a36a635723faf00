/*
 * Copies a round's decoded figures into the shared store that the manager plays from, and
 * describes the game to its host in one descriptor: scene, round decoder, sounds and help.
 */
#include "games/slots/TabbyRanger/Manager.h"
#include "games/slots/TabbyRanger/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace tabby_ranger {

// The spin game's lists come only with the round that opens it, and stay until the next such round. The cells are
// stored last, as they end the game's wait.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    if (decode::FreeGame(round, decode::kShort.WithBetCheck())) {
        decode::LogStoredFreeGameShort();
    }
    // A filled LeftWild_X marks the round that opens a spin game, and the five fields change
    // together or not at all. After a later round with an empty list LBonus still holds its old
    // value, which the manager's Resume tests for being above 0.
    if (!info.LeftWild_X.empty()) {
        store.LeftWild_X = info.LeftWild_X;
        store.RightWild_X = info.WildMultiplier;
        store.JPGameInfo = info.ExtData2;
        store.LBonus = info.Bonus;
        store.JpBonusPoint = info.JpGamePoint;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // Overwritten by every round, zeros included: the manager takes mode 1 with FreeGameRound 0 as
    // a purchase's own round, and takes 100 total bets off the shown credit there.
    store.IndepGameMode = info.GameMode;
    store.IndepGameThisRound = info.IndepGameThisRound;
    store.IndepGameRestRound = info.IndepGameRestRound;
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    // Passed as a function, so that MagnificationForm is read when the pays are asked for, not
    // when the descriptor is built.
    return {PayTablePage([] { return PaysFrom(Room().MagnificationForm); }, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("tr.wild")},
                          {{Scatter}, Tr("slot.scatter"), Tr("tr.scatter")},
                          {{Boots_spin, Boots_spinL2, Boots_spinL3}, Tr("tr.boots"), Tr("tr.boots_text")}}),
            LinesPage(kGrid, kLines), RulesPage(Tr("tr.spin_game"), {Tr("tr.spin_game_text"), Tr("tr.levels_text")}),
            RulesPage(Tr("tr.free_games"), {Tr("tr.free_games_text"), Tr("tr.bought_text")})};
}

}  // namespace tabby_ranger

GameDescriptor DescribeTabbyRanger() {
    using namespace tabby_ranger;
    return {.kinds = {GameKind::TabbyRanger},
            .buildScene = [](Node& scene) { AddGameManager<TabbyRanger_QvGM>(scene).BuildScene(scene); },
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<TabbyRanger_Song, TabbyRanger_Sound>(),
            .help = Help()};
}

}  // namespace gh
