#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace mighty_joker {
namespace {

// The before-screens, the free game's type and the bonus, then the free game in full: all before the cells.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    Round().LeftWild_X = round.gameInfo->LeftWild_X;
    Round().FreeType = round.gameInfo->FreeGameType;
    Round().Bonus = round.gameInfo->Bonus;
    decode::FreeGame(round, decode::kFull.WithBetCheck().WithIndepMode());
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("mj.help.pays")),
            FeaturesPage({{{Wild_G, Wild_R}, Tr("mj.joker"), Tr("mj.help.joker")},
                          {{A, A_G}, Tr("mj.cascade"), Tr("mj.help.cascade")},
                          {{Scatter}, Tr("slot.scatter"), Tr("mj.help.scatter", 3, 4, 5)}}),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace mighty_joker

GameDescriptor DescribeMightyJoker() {
    using namespace mighty_joker;
    return {.kinds = {GameKind::MightyJoker},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<MightyJoker_Song, MightyJoker_Sound>(),
            .help = Help()};
}

}  // namespace gh
