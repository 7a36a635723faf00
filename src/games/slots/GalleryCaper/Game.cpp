#include "games/slots/GalleryCaper/Manager.h"
#include "games/slots/GalleryCaper/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace gallery_caper {
namespace {

// The ruby odds and the free game come before the cells, which release the waiting game and so are stored last.
// Outside a free game its counters, its wins and its type are cleared; the multiplier is not this game's.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.RightWild_X = info.WildMultiplier;
    if (info.FreeGameAction == 1) {
        decode::InFreeGame(round, {.roundsAdded = true, .wins = true});
        store.RightRollActor = info.FreeGameType;
    } else {
        store.FreeGameAction = false;
        store.FreeGameRoundTotal = 0;
        store.FreeGameRound = 0;
        store.FreeGameTotalWin = 0;
        store.FeatureWin = 0;
        store.FreeGameRoundAdd = 0;
        store.RightRollActor = 0;
    }
    decode::JackpotWithoutCommand(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("gc.wild_text")},
                          {{ruby}, Tr("gc.rubies"), Tr("gc.rubies_text")},
                          {{Scatter, Scatter, Scatter}, Tr("gc.windows"), Tr("gc.windows_text")}}),
            LinesPage(kGrid, kLines),
            RulesPage(Tr("gc.free_game"), {Tr("gc.free_game_text"), Tr("gc.levels_text"), Tr("gc.omens_text")})};
}

}  // namespace
}  // namespace gallery_caper

GameDescriptor DescribeGalleryCaper() {
    using namespace gallery_caper;
    return {.kinds = {GameKind::GalleryCaper},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<GalleryCaper_Song, GalleryCaper_Sound>(),
            .help = Help()};
}

}  // namespace gh
