/*
 * Describes the game to the rest of the program: its scene, room, sounds, help pages and lobby
 * records are gathered in one descriptor. The help titles are translated as the descriptor is
 * made, while the odds and prize pages are handed over as functions that fill a page node given to
 * them.
 */
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/ApeRegent2/ArtSource.h"
#include "games/arcade/ApeRegent2/History.h"
#include "games/arcade/ApeRegent2/Manager.h"
#include "games/arcade/ApeRegent2/Sounds.h"
#include "games/arcade/TableHelp.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace ape_regent2 {
namespace {

void AddOddsPage(Node& page) {
    // Fields 1 to 12 are also the first twelve results, so a field number can be passed to Lamp as
    // it is.
    AddOddsCards(
        page, kResultKeys, [](int field) { return ArtSource::Lamp(field); }, Tr("ape.help.odds_note"), {250, 134}, 270);
}

void AddPrizesPage(Node& page) {
    using enum GameType;
    constexpr GameType kPrizes[] = {二連,     封神,          七十二變, 仙女散花, 縱橫四海, 四大天王,
                                    四海歸一, StoneSage全中, 紅燈全中, 連線彩金, 半壁江山, 點石成金};
    constexpr int kColumns = 4;
    int index = 0;
    for (const GameType kind : kPrizes) {
        // Centres four columns on the page. The whole-number division must come before the 140 to
        // give the row: index 5 stands in column 1, row 1, at -148, 56.
        const Vec2 at{(index % kColumns - 1.5f) * 296, 196 - index / kColumns * 140};
        Image& card = look::AddCard(page, "Prize", at, {286, 130});
        AddImage(card, "Emblem", ArtSource::SpAward(kind), {-94, 0}, {96, 96});
        look::AddLabel(card, "Text", Tr(fmt::format("ape.prize.{}", ToInt(kind))), {46, 0}, {180, 116},
                       look::kBody.Sized(17));
        ++index;
    }
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("ape.help.rules"),
                      {Tr("ape.help.bet"), Tr("ape.help.lamps"), Tr("ape.help.duel"), Tr("ape.help.keys")}),
            {Tr("ape.help.odds"), AddOddsPage},
            {Tr("ape.help.prizes"), AddPrizesPage}};
}

}  // namespace
}  // namespace ape_regent2

GameDescriptor DescribeApeRegent2() {
    using namespace ape_regent2;
    return {.kinds = {GameKind::ApeRegent2},
            .buildScene = BuildScene,
            .room = ArcadeRoomOf(ape_regent2::ResultProcessor::StoreResult),
            .sounds = SoundsOf<ApeRegent2_Song, ApeRegent2_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                // The lobby reads records with the same ReadRecord as the game's own records
                // window, so a change to it shows in both.
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("ape.records"));
            }};
}

}  // namespace gh
