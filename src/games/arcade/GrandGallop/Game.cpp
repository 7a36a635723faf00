#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/GrandGallop/History.h"
#include "games/arcade/GrandGallop/Manager.h"
#include "games/arcade/GrandGallop/Sounds.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace grand_gallop {
namespace {

void AddOddsPage(Node& page) {
    for (int step = 0; step < kPairs; ++step) {
        const Vec2 at{(step % 5 - 2) * 230.f, 150 - step / 5 * 130.f};
        Image& card = look::AddCard(page, "Step", at, {220, 118});
        AddText(card, "Odds", fmt::format("×{}", kOddsLadder[step]), {0, 10}, {200, 60}, look::kGoldValue.Sized(44));
    }
    look::AddLabel(page, "Note", Tr("gallop.help.odds_note"), {0, -250}, {1100, 90});
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("gallop.help.rules"), {Tr("gallop.help.bet"), Tr("gallop.help.pairs"),
                                                Tr("gallop.help.buttons"), Tr("gallop.help.keys")}),
            {Tr("gallop.help.odds"), AddOddsPage}};
}

}  // namespace
}  // namespace grand_gallop

GameDescriptor DescribeGrandGallop() {
    using namespace grand_gallop;
    return {.kinds = {GameKind::GrandGallop},
            .buildScene = BuildScene,
            .room = ArcadeRoomOf(StoreResult),
            .sounds = SoundsOf<GrandGallop_Song, GrandGallop_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) { AddRecordsToLobby(lobby, {.read = ReadRecord}, Tr("gallop.records")); }};
}

}  // namespace gh
