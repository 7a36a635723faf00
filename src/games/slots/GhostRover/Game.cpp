/*
 * Connects the game to the room: the descriptor carries the scene builder, the sounds, the help
 * pages and a decoder that copies a server round into the shared Round() store. The manager takes
 * the meter levels, the free game type and the tires' values from that store, so a server round
 * must be decoded before it starts.
 */
#include "games/slots/GhostRover/Manager.h"
#include "games/slots/GhostRover/TireFace.h"
#include "lobby/machines/JoinReply.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"

namespace gh {
namespace ghost_rover {
namespace {

// FreeGameAction 1 is a hold-and-spin game.
constexpr int kFirstFreeGameKind = 2;

// Needs gameInfo to be set and RightWild_X to hold two values: the sticky meter's level, then the
// bonus meter's.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.LeftRollActor = info.RightWild_X.at(0);
    store.RightRollActor = info.RightWild_X.at(1);
    store.LBonus = info.JpGrand;
    store.LBonusWin = info.JpMajor;
    store.LBonus_L = info.JpMinor;
    store.LBonus_U = info.JpMini;
    decode::LogFreeGame(round);
    if (info.FreeGameAction >= kFirstFreeGameKind) {
        decode::InFreeGame(round, {.multiplier = true});
        // An action of 3 is stored as 3, while 0 and 1 both store 0 below, so no type stays behind
        // from an earlier free game.
        store.SCWild_X = info.FreeGameAction;
    } else {
        decode::OutOfFreeGame(decode::kCounting);
        store.SCWild_X = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    // Evaluate reads the tires' values from here and the boost wheels from LeftWild_X.
    store.JPGameInfo = decode::Sent(info.ExtData2, "ExtData2");
    store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
    decode::SentCells(round);
}

std::vector<HelpPage> Help() {
    using enum BigAward;
    // The pays are looked up inside a lambda, so they follow the room's MagnificationForm at the
    // time of the call.
    return {PayTablePage([] { return PaysInForce(Room().MagnificationForm); }, Tr("rover.pays")),
            FeaturesPage({{{Wild_Blue, WIld_Orange}, Tr("slot.wild"), Tr("rover.help.wild")},
                          {{TireWild_Blue, TireWild_Orange}, Tr("slot.free_spins"), Tr("rover.help.free")},
                          {{Spin}, Tr("slot.more_free_spins"), Tr("rover.help.spin")}}),
            FeaturesPage({{{Tire}, Tr("rover.respin"), Tr("rover.help.respin")},
                          {{kWheelPictures + X2, kWheelPictures + X5}, Tr("rover.boost"), Tr("rover.help.boost")},
                          {{TirePicture(Mini), TirePicture(Minor), TirePicture(Major)},
                           Tr("history.jackpot"),
                           Tr("rover.help.jackpots")}},
                         Tr("rover.respin")),
            WaysPage(kGrid)};
}

}  // namespace
}  // namespace ghost_rover

GameDescriptor DescribeGhostRover() {
    using namespace ghost_rover;
    return {.kinds = {GameKind::GhostRover},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound, .onRoomInfo = ReadJackpotShows},
            .sounds = SoundsOf<GhostRover_Song, GhostRover_Sound>(),
            .help = Help()};
}

}  // namespace gh
