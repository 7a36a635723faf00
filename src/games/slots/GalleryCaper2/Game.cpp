#include "games/slots/GalleryCaper2/Manager.h"
#include "games/slots/GalleryCaper2/Sounds.h"
#include "games/slots/heist/Decoding.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace gallery_caper2 {
namespace {

// A respin's boards and strongroom values come in the same broadcast as the spin that starts it; the cells go last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().SlotSymbolBonus.assign(info.ExtData2.begin(), info.ExtData2.end());
    Round().Prize = info.Prize;
    heist::FreeGameStep(round);
    heist::JackpotShowStep(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("gc2.help.pays")),
            FeaturesPage({{{Wild_Camera}, Tr("slot.wild"), Tr("gc2.help.wild")},
                          {{Strongroom, BlueHeist}, Tr("gc2.steal"), Tr("gc2.help.steal")},
                          {{RedHeist}, Tr("slot.respin"), Tr("gc2.help.respin")},
                          {{Scatter}, Tr("slot.scatter"), Tr("gc2.help.scatter")}}),
            LinesPage(heist::kGrid, heist::kLines)};
}

}  // namespace
}  // namespace gallery_caper2

GameDescriptor DescribeGalleryCaper2() {
    using namespace gallery_caper2;
    return {.kinds = {GameKind::GalleryCaper2},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<GalleryCaper2_Song, GalleryCaper2_Sound>(),
            .help = Help()};
}

}  // namespace gh
