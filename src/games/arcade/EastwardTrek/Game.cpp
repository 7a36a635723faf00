/*
 * Gathers what the program needs to offer this game: its kind, scene builder, room, sounds, help
 * pages and lobby additions. DescribeEastwardTrek calls Help, which makes the rules page at once
 * but hands over the odds and prizes pages as functions that fill a page when they run. The
 * lobby's records window comes from the same RecordsWindow as the table's, with one setting
 * changed.
 */
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/EastwardTrek/ArtSource.h"
#include "games/arcade/EastwardTrek/History.h"
#include "games/arcade/EastwardTrek/Manager.h"
#include "games/arcade/EastwardTrek/Sounds.h"
#include "games/arcade/TableHelp.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace eastward_trek {
namespace {

void AddOddsPage(Node& page) {
    AddOddsCards(page, kBetFieldCount, [](int field) { return ArtSource::Field(field); }, Tr("trek.help.odds_note"));
}

void AddPrizesPage(Node& page) {
    using enum GameType;
    constexpr GameType kPrizes[] = {二連,     三連,     四連,     封神,     七十二變, 仙女散花,
                                    縱橫四海, 悟空全中, 四大天王, 四海歸一, 連線彩金};
    constexpr int kColumns = 3;
    int index = 0;
    for (const GameType kind : kPrizes) {
        // Places count from the middle: columns at -390, 0 and 390, rows falling by 134 from 200.
        // The last prize, index 10, has 10 % 3 - 1 = 0 and row 3, so it stands at (0, -202).
        const Vec2 at{(index % kColumns - 1) * 390, 200 - index / kColumns * 134};
        Image& card = look::AddCard(page, "Prize", at, {380, 126});
        AddImage(card, "Emblem", ArtSource::SpAward(kind), {-130, 0}, {100, 100});
        AddImage(card, "Name", ArtSource::Word(kind), {54, 30}, {250, 54}).preserveAspect = true;
        // The text's key holds the kind's number, so renumbering GameType means renumbering the
        // trek.prize texts too.
        look::AddLabel(card, "Text", Tr(fmt::format("trek.prize.{}", ToInt(kind))), {54, -26}, {250, 58},
                       look::kBody.Sized(19));
        ++index;
    }
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("trek.help.rules"),
                      {Tr("trek.help.bet"), Tr("trek.help.lamps"), Tr("trek.help.duel"), Tr("trek.help.keys")}),
            {Tr("trek.help.odds"), AddOddsPage},
            {Tr("trek.help.prizes"), AddPrizesPage}};
}

}  // namespace
}  // namespace eastward_trek

GameDescriptor DescribeEastwardTrek() {
    using namespace eastward_trek;
    return {.kinds = {GameKind::VRQ_EastwardTrek},
            .buildScene = BuildScene,
            .room = ArcadeRoomOf(ResultProcessor::StoreResult),
            .sounds = SoundsOf<EastwardTrek_Song, EastwardTrek_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                // The hall's record button puts only the dates back to today.
                HistoryDescriptor records = RecordsWindow();
                records.filtersResetOnOpen = false;
                AddLitRecordsAndSound(lobby, std::move(records), Tr("trek.records"));
            }};
}

}  // namespace gh
