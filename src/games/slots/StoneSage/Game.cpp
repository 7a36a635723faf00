#include "games/slots/StoneSage/History.h"
#include "games/slots/StoneSage/Manager.h"
#include "games/slots/StoneSage/Sounds.h"
#include "games/slots/heist/Decoding.h"
#include "games/slots/heist/Help.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace stone_sage {
namespace {

// The respin's boards and values come in the same broadcast as the spin that starts it; the cells go last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    Round().JPGameInfo = info.ExtData2;
    Round().RightRollActor = info.RightRollActor;
    Round().JpBonusPoint = info.JpGamePoint;
    Round().LeftWild_X = info.LeftWild_X;
    heist::ClosingSteps(round);
}

std::vector<HelpPage> Help() {
    return heist::HelpPages(
        kPays, {.wild = Wild, .steal = {Peach, StoneSage}, .respin = RedStoneSage, .scatter = Scatter}, "ss");
}

}  // namespace
}  // namespace stone_sage

GameDescriptor DescribeStoneSage() {
    using namespace stone_sage;
    return {.kinds = {GameKind::StoneSage},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<StoneSage_Song, StoneSage_Sound>(),
            .help = Help()};
}

}  // namespace gh
