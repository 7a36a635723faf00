#include "base/Log.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/QuirkyLemur/History.h"
#include "games/arcade/QuirkyLemur/Manager.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/arcade/pairs/PairBetPlane.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace quirky_lemur {
namespace {

void AddEventsPage(Node& page) {
    constexpr const char* kEvents[][2] = {{"QL_Eagle", "lemur.help.eagle"},
                                          {"QL_EagleBanner", "lemur.help.eagle_fall"},
                                          {"QL_JackpotRibbon", "lemur.help.jackpot"},
                                          {"QL_MultiPlaque", "lemur.help.multiplex"}};
    for (int row = 0; row < 4; ++row) {
        const float y = 180 - row * 125.f;
        AddImage(page, "Picture", kEvents[row][0], {-430, y}, {220, 100}).preserveAspect = true;
        look::AddLabel(page, "Text", Tr(kEvents[row][1]), {120, y}, {820, 110});
    }
}

std::vector<HelpPage> Help() {
    return {RulesPage(Tr("lemur.help.rules"),
                      {Tr("lemur.help.bet"), Tr("lemur.help.pairs"), Tr("lemur.help.buttons"), Tr("lemur.help.keys")}),
            {Tr("lemur.help.events"), AddEventsPage},
            {Tr("lemur.help.odds"), [](Node& page) { pair_race::AddOddsPage(page, Tr("lemur.help.odds_note")); }}};
}

// Besides the round itself, the log tells of each room record that state 0 brings and of each round's end.
RoomDescriptor TableRoom() {
    RoomDescriptor room = ArcadeRoomOf(StoreResult, decode::Jackpot, HistoryRule::AlwaysTaken);
    room.decode = [decodeRound = std::move(room.decode)](const GameData& round) {
        if (round.GameState == GameStateCode::None && !round.mRoomInfo.empty()) LogDebug("進來?");
        if (round.GameState == GameStateCode::GameEnd) LogDebug("GameStateCode.GameEnd");
        decodeRound(round);
    };
    return room;
}

}  // namespace
}  // namespace quirky_lemur

GameDescriptor DescribeQuirkyLemur() {
    using namespace quirky_lemur;
    return {.kinds = {GameKind::QuirkyLemur},
            .buildScene = BuildScene,
            .room = TableRoom(),
            .sounds = SoundsOf<QuirkyLemur_Song, QuirkyLemur_Sound>(),
            .help = Help(),
            .addToLobby = [](Node& lobby) {
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("lemur.records"));
            }};
}

}  // namespace gh
