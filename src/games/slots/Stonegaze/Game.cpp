/*
 * Describes the game to the room code: the descriptor carries the scene builder, the clip names,
 * the help pages and a decoder that copies a round's reply into the shared Round() store.
 */
#include "games/slots/Stonegaze/Manager.h"
#include "games/slots/Stonegaze/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace stonegaze {
namespace {

void DecodeRound(const GameData& round) {
    // The reply must carry gameInfo, as it is dereferenced unchecked.
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.SlotSymbolBonus = decode::Sent(info.ExtData2, "ExtData2");
    // Entry j belongs to cell 20 + j on the last reel: 0,0,3 puts a Major on cell 22.
    store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    store.RightWild_X = decode::Sent(info.RightWild_X, "RightWild_X");
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    // Pictures 13 to 16 are the Stonegaze symbol at levels 2 to 5, level 1 being the symbol
    // itself.
    return {PayTablePage(kPays, Tr("sg.pays")),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("sg.wild")},
                          {{Stonegaze}, Tr("sg.cash_title"), Tr("sg.cash_text")},
                          {{Scatter}, Tr("slot.free_spins"), Tr("sg.scatter")},
                          {{Scatter, Scatter, Scatter}, Tr("slot.buy"), Tr("sg.buy")},
                          {{Stonegaze, 13, 14, 15, 16}, Tr("sg.levels_title"), Tr("sg.levels_text")}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace stonegaze

GameDescriptor DescribeStonegaze() {
    using namespace stonegaze;
    return {.kinds = {GameKind::Stonegaze},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Stonegaze_Song, Stonegaze_Sound>(),
            .help = Help()};
}

}  // namespace gh
