/*
 * Ties the game to the rooms through one descriptor: scene builder, round decoder, sounds and help
 * pages. DecodeRound copies a round's data into the shared Round() store, and the manager reads
 * its strongroom values from there in StartRound, so decoding has to come first.
 */
#include "base/Numbers.h"
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "games/slots/JesterPrizeRiot/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace jester_prize_riot {
namespace {

void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    decode::LogFreeGame(round);
    // The values are appended below, so without this the last round's would stay in front and
    // shift every cell.
    store.RightWild_X.clear();
    for (const double tenths : decode::Sent(info.ExtData2, "ExtData2")) {
        store.RightWild_X.push_back(SaturateToInt(tenths));
    }
    store.FreeType = info.FreeGameType;
    store.Bonus = info.Bonus;
    // One entry a reel: in a free spin ReelRoll lights the reels whose entry isn't 1.
    store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    // When this returns false, LeftRollActor keeps its former value.
    if (decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode())) {
        store.LeftRollActor = info.LeftRollActor;
    }
    store.JpGamePoint = info.JpGrand;
    store.JPGameMajorShow = info.JpMajor;
    store.JPGameMinorShow = info.JpMinor;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("jpr.pays")),
            FeaturesPage({{{Scatter}, Tr("slot.free_spins"), Tr("jpr.scatter")},
                          {{Magician, Logo}, Tr("jpr.prizes"), Tr("jpr.prizes_text")},
                          {{Scatter, Scatter, Scatter}, Tr("slot.buy"), Tr("jpr.buy")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace jester_prize_riot

GameDescriptor DescribeJesterPrizeRiot() {
    using namespace jester_prize_riot;
    // Help() runs here, as the descriptor is made; BuildScene and DecodeRound are only handed
    // over, to be called later.
    return {.kinds = {GameKind::JesterPrizeRiot},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<JesterPrizeRiot_Song, JesterPrizeRiot_Sound>(),
            .help = Help()};
}

}  // namespace gh
