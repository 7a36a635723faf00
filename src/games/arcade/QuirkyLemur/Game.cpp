/*
 * Puts together the descriptor through which the rest of the program reaches this game: its scene,
 * room, sounds, help pages and lobby records. The room is the common arcade room with logging
 * wrapped around its decoder.
 */
#include "base/Log.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/QuirkyLemur/History.h"
#include "games/arcade/QuirkyLemur/Manager.h"
#include "games/arcade/QuirkyLemur/Sounds.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"
#include "rooms/GameDescriptor.h"

namespace gh {
namespace quirky_lemur {
namespace {

// The game has two pages: how to play, then the race's events over the odds ladder.
void AddEventsAndOddsPage(Node& page) {
    constexpr const char* kEvents[][2] = {{"QL_Eagle", "lemur.help.eagle"},
                                          {"QL_EagleBanner", "lemur.help.eagle_fall"},
                                          {"QL_JackpotRibbon", "lemur.help.jackpot"},
                                          {"QL_MultiPlaque", "lemur.help.multiplex"}};
    for (int event = 0; event < 4; ++event) {
        // Two columns, filled row by row; the integer division gives the row, so event 3 lands at
        // (290, 100).
        const Vec2 at{event % 2 == 0 ? -290.f : 290.f, 200 - event / 2 * 100.f};
        AddImage(page, "Picture", kEvents[event][0], at - Vec2(200, 0), {160, 76}).preserveAspect = true;
        look::AddLabel(page, "Text", Tr(kEvents[event][1]), at + Vec2(90, 0), {380, 92});
    }
    for (int step = 0; step < kPairs; ++step) {
        // Five cards to a row, centred on the middle column: step 7 is in column 2 of row 1, at
        // (0, -80).
        const Vec2 at{(step % 5 - 2) * 215.f, -8 - step / 5 * 72.f};
        Image& card = look::AddCard(page, "Step", at, {205, 64});
        AddText(card, "Odds", fmt::format("×{}", kOddsLadder[step]), {}, {190, 54}, look::kGoldValue.Sized(36));
    }
    look::AddLabel(page, "Note", Tr("lemur.help.odds_note"), {0, -236}, {1100, 60});
}

std::vector<HelpPage> Help() {
    // The texts named here are looked up when the descriptor is made. The second page passes its
    // function instead, so its texts are looked up when that runs.
    return {RulesPage(Tr("lemur.help.rules"),
                      {Tr("lemur.help.bet"), Tr("lemur.help.pairs"), Tr("lemur.help.buttons"), Tr("lemur.help.keys")}),
            {Tr("lemur.help.events_odds"), AddEventsAndOddsPage}};
}

// Besides the round itself, the log tells of each room record that state 0 brings and of each round's end.
RoomDescriptor TableRoom() {
    RoomDescriptor room = ArcadeRoomOf(StoreResult, decode::Jackpot, HistoryRule::AlwaysTaken);
    // The room's own decoder is moved into the wrapper before the wrapper takes its place, and
    // must still be called at the end, or no round would be stored.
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
                // The lobby reads records through the ReadRecord declared in History.h.
                AddRecordsToLobby(lobby, {.read = ReadRecord, .detailNamesNoRecord = true}, Tr("lemur.records"));
            }};
}

}  // namespace gh
