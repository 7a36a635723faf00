/*
 * Describes Rapidora to the rest of the program: its scene, room, sounds, help pages and the
 * records it adds to the lobby. The list of help pages is made together with the descriptor, while
 * the page builders and the lobby hook are functions handed over, to be run on a node given to
 * them.
 */
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/Rapidora/ArtSource.h"
#include "games/arcade/Rapidora/History.h"
#include "games/arcade/Rapidora/Manager.h"
#include "games/arcade/Rapidora/Sounds.h"
#include "games/arcade/TableHelp.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace rapidora {
namespace {

void AddOddsPage(Node& page) {
    AddOddsCards(
        page, kResultKeys, [](int key) { return ArtSource::Lamp(key); }, Tr("rapidora.help.odds_note"), {250, 134},
        270);
}

// The seven prizes beyond the ordinary one, in two columns.
void AddPrizesPage(Node& page) {
    for (int kind = ToInt(GameType::ShootLight); kind <= ToInt(GameType::Lottery); ++kind) {
        const int index = kind - ToInt(GameType::ShootLight);
        // Even indexes go left and odd ones right, and index / 2 is a whole-number division that
        // gives the row: index 3 lands at 232, 62, and the seventh card, index 6, alone in its row
        // at -232, -194.
        const Vec2 at{index % 2 == 0 ? -232.f : 232.f, 190 - index / 2 * 128.f};
        Image& card = look::AddCard(page, fmt::format("Prize{}", kind), at, {450, 118});
        AddImage(card, "Emblem", ArtSource::Prize(static_cast<GameType>(kind)), {-170, 0}, {100, 100}).preserveAspect =
            true;
        // The text is looked up by the kind's number, so renumbering GameType would put the wrong
        // words on the cards.
        look::AddLabel(card, "Text", Tr(fmt::format("rapidora.prize.{}", kind)), {54, 0}, {320, 104},
                       look::kBody.Sized(17));
    }
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("rapidora.help.rules"), {Tr("rapidora.help.bet"), Tr("rapidora.help.lamps"),
                                                  Tr("rapidora.help.special"), Tr("rapidora.help.keys")}),
            {Tr("rapidora.help.odds"), AddOddsPage},
            {Tr("rapidora.help.prizes"), AddPrizesPage}};
}

}  // namespace
}  // namespace rapidora

GameDescriptor DescribeRapidora() {
    using namespace rapidora;
    return {.kinds = {GameKind::Rapidora},
            .buildScene = BuildScene,
            .room = ArcadeRoomOf(rapidora::StoreResult),
            .sounds = SoundsOf<Rapidora_Song, Rapidora_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("rapidora.records"));
            }};
}

}  // namespace gh
