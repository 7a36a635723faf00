/*
 * Ties the game to the rest of the program. Its descriptor names the scene, sounds, help pages and
 * lobby records, and hands the room StoreResult, which copies each round from the server into the
 * shared store that the show reads later.
 */
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/Goalfest2022/ArtSource.h"
#include "games/arcade/Goalfest2022/History.h"
#include "games/arcade/Goalfest2022/Manager.h"
#include "games/arcade/Goalfest2022/Sounds.h"
#include "games/arcade/TableHelp.h"
#include "games/history/LobbyRecords.h"
#include "net/protocol/GameData.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace goalfest2022 {
namespace {

// The table's round as it comes in state 3: the lamps in the server's order, the two teams of the transition, counted
// from 1, the player's move, and the special lamp that the shoot light and all prizes start from.
void StoreResult(const GameData& round) {
    // The round must carry gameInfo, and that its ExtData2, as both are dereferenced here.
    const GameInfo& info = *round.gameInfo;
    ResultProcessor::StoreLamps(info);
    GameInfoGlobal& store = Round();
    store.LeftRollActor = info.FreeGameRound;
    store.RightRollActor = info.FreeGameTotalRound;
    store.BankerPlayer = info.BankerPlayer;
    store.FreeType = info.FreeGameAction;
    store.JPGameInfo = *info.ExtData2;
    // Despite its name this is the special lamp's side, 1 for the upper and 0 for the lower, as
    // the dealer writes it into FreeGameMode.
    store.FreeGameMultiplier = info.FreeGameMode;
}

void AddOddsPage(Node& page) {
    AddOddsCards(
        page, kResultKeys, [](int field) { return ArtSource::Lamp(field); }, Tr("goal.help.odds_note"), {250, 134},
        270);
}

void AddPrizesPage(Node& page) {
    int index = 0;
    for (const GameType kind : {GameType::ShootLight, GameType::AllPrize}) {
        // Cards 190 high stand 210 apart, at 110 and then -100, which leaves a gap of 20.
        Image& card = look::AddCard(page, "Prize", {0, 110 - index * 210.f}, {900, 190});
        AddImage(card, "Emblem", ArtSource::Prize(kind), {-360, 0}, {150, 150});
        AddImage(card, "Name", ArtSource::Word(kind), {-60, 50}, {380, 70}).preserveAspect = true;
        // The text's key ends in the kind's number. A kind added to the loop needs such a text,
        // and names in ArtSource too, which returns empty ones for other kinds.
        look::AddLabel(card, "Text", Tr(fmt::format("goal.prize.{}", ToInt(kind))), {90, -30}, {620, 100},
                       look::kBody.Sized(20));
        ++index;
    }
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("goal.help.rules"),
                      {Tr("goal.help.bet"), Tr("goal.help.lamps"), Tr("goal.help.kick"), Tr("goal.help.keys")}),
            {Tr("goal.help.odds"), AddOddsPage},
            {Tr("goal.help.prizes"), AddPrizesPage}};
}

}  // namespace
}  // namespace goalfest2022

GameDescriptor DescribeGoalfest2022() {
    using namespace goalfest2022;
    // The using directive also reaches the unnamed namespace above, so Help is found without a
    // qualifier.
    return {.kinds = {GameKind::Goalfest2022},
            .buildScene = BuildScene,
            .room = ArcadeRoomOf(goalfest2022::StoreResult),
            .sounds = SoundsOf<Goalfest2022_Song, Goalfest2022_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                // ReadRecord takes apart the record string that the dealer joins with semicolons,
                // so a change to its parts has to be made on both sides.
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("goal.records"));
            }};
}

}  // namespace gh
