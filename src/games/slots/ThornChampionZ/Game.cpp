/*
 * Connects the game to the rest of the program: its descriptor names the scene, the decoder, the
 * sounds and the help pages. DecodeRound copies a server reply into the shared Round(), where the
 * game's other code can read it. The help pages draw on the same pay table and grid as the rules.
 */
#include "base/Strings.h"
#include "games/slots/ThornChampionZ/Manager.h"
#include "games/slots/ThornChampionZ/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace thorn_champion {
namespace {

// The rose credits are the text between the first two "!" of the first extra text; with no "!" there are none.
void RoseCreditsStep(const GameInfo& info) {
    // Without the text the last round's credits stay, whereas a text without a "!" clears them.
    if (info.ExtData3.empty()) {
        return;
    }
    // "R!0,2.5,40!" splits into "R", "0,2.5,40" and what follows, and the second piece holds the
    // credits by cell.
    const std::vector<std::string> parts = Split(info.ExtData3.front(), '!');
    Round().SlotSymbolBonus = parts.size() > 1 ? ReadRoseCredits(parts[1]) : std::vector<double>();
}

// The roses' prizes, free games and credits, and the pool, all go before the cells.
void DecodeRound(const GameData& round) {
    // The reply must carry gameInfo, which is read here without a check.
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.WheelInfo = info.WildMultiplier;
    store.PlayerFightMove = info.PlayerFightMove;
    store.EnemyFightMove = info.EnemyFightMove;
    store.LeftWild_X = info.LeftWild_X;
    // Here GameMode is the meter's steps, 0 to 3; the dealer sends a full meter as 3 before it
    // empties it.
    store.Prize = info.GameMode;
    store.Bonus = info.Bonus;
    store.FreeType = info.FreeGameType;
    RoseCreditsStep(info);
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("tcz.help.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("tcz.help.wild")},
                          {{Scatter}, Tr("slot.scatter"), Tr("tcz.help.scatter")},
                          {{Wild}, Tr("tcz.bloom"), Tr("tcz.help.meter")}}),
            FeaturesPage({{{BlueRose, RedRose, OrangeRose}, Tr("tcz.roses"), Tr("tcz.help.roses")},
                          {{GoldenRose}, Tr("tcz.golden_rose"), Tr("tcz.help.golden_rose")}},
                         Tr("tcz.roses")),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace thorn_champion

GameDescriptor DescribeThornChampionZ() {
    using namespace thorn_champion;
    // Help() runs as the descriptor is built, so its texts are looked up at that moment.
    return {.kinds = {GameKind::ThornChampionZ},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<ThornChampionZ_Song, ThornChampionZ_Sound>(),
            .help = Help()};
}

}  // namespace gh
