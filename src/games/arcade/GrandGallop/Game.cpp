/*
 * Bundles what the application needs to offer this game: its scene builder, room, sounds, help
 * pages and the lobby's record list. The room starts as a common arcade room and gets its own exit
 * hook before it is moved into the descriptor.
 */
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/GrandGallop/Camera.h"
#include "games/arcade/GrandGallop/History.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/GrandGallop/Sounds.h"
#include "games/arcade/pairs/PairBetPlane.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace grand_gallop {
namespace {

std::vector<HelpPage> Help() {
    // The odds page is filled by a callback that receives the page's node, so its note is looked
    // up only when that runs.
    return {RulesPage(Tr("gallop.help.rules"), {Tr("gallop.help.bet"), Tr("gallop.help.pairs"),
                                                Tr("gallop.help.buttons"), Tr("gallop.help.keys")}),
            {Tr("gallop.help.odds"), [](Node& page) { pair_race::AddOddsPage(page, Tr("gallop.help.odds_note")); }}};
}

}  // namespace
}  // namespace grand_gallop

GameDescriptor DescribeGrandGallop() {
    using namespace grand_gallop;
    RoomDescriptor room = ArcadeRoomOf(StoreResult);
    // The flag is static, so this hook needs no camera to be alive.
    room.onExit = [] { RaceCamera::exitroom_WithOutMusic = false; };
    return {.kinds = {GameKind::GrandGallop},
            .buildScene = BuildScene,
            .room = std::move(room),
            .sounds = SoundsOf<GrandGallop_Song, GrandGallop_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("gallop.records"));
            }};
}

}  // namespace gh
