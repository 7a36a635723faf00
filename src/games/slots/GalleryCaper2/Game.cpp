#include "games/slots/GalleryCaper2/Manager.h"
#include "games/slots/GalleryCaper2/Sounds.h"
#include "games/slots/heist/Decoding.h"
#include "games/slots/heist/Help.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace gallery_caper2 {
namespace {

// A respin's boards and strongroom values come in the same broadcast as the spin that starts it; the cells go last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().SlotSymbolBonus.assign(info.ExtData2.begin(), info.ExtData2.end());
    Round().Prize = info.Prize;
    heist::ClosingSteps(round);
}

std::vector<HelpPage> Help() {
    return heist::HelpPages(
        kPays, {.wild = Wild_Camera, .steal = {Strongroom, BlueHeist}, .respin = RedHeist, .scatter = Scatter}, "gc2");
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
