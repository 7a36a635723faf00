/*
 * Ties one game of the ring to the client: a single descriptor carries its scene, room, sounds,
 * help and lobby records, drawn from the game's row and a prefix for its texts. The page, scene
 * and lobby builders are stored as callbacks and do their work only when called, so they read the
 * row and the room's odds as they stand then.
 */
#include "games/arcade/lamp24/Describe.h"
#include "base/Log.h"
#include "core/Stores.h"
#include "core/ui/Look.h"
#include "games/arcade/lamp24/Game.h"
#include "games/arcade/lamp24/History.h"
#include "games/history/LobbyRecords.h"
#include "rooms/ArcadeRoom.h"

namespace gh::lamp24 {
namespace {

// Fields run down columns of three: field 5 has column 1 and row 1, so its card stands at x =
// -125, y = 40.
void AddOddsPage(Node& page, const std::string& texts) {
    constexpr int kRows = 3;
    for (int field = 1; field <= kResultKeys; ++field) {
        const Vec2 at{((field - 1) / kRows - 1.5f) * 250, 186 - (field - 1) % kRows * 146};
        Image& card = look::AddCard(page, "Field", at, {236, 134});
        AddImage(card, "Icon", fmt::format("Icon{}", field), {-56, 0}, {108, 108});
        // The form's keys start at 0 while fields start at 1; a field without an entry shows a
        // dash.
        const auto odds = Room().MagnificationForm.find(field - 1);
        const std::string text = odds == Room().MagnificationForm.end() ? "-" : fmt::format("×{}", odds->second);
        AddText(card, "Odds", text, {56, 0}, {110, 60}, look::kGoldValue.Sized(44));
    }
    look::AddLabel(page, "Note", Tr(texts + ".help.odds_note"), {0, -224}, {1100, 70});
}

// Each prize kind of the game but the plain one, and the max odds.
void AddPrizesPage(Node& page, const Lamp24Row& row, const std::string& texts) {
    std::vector<GameType> kinds;
    for (const GameType kind : row.kinds) {
        // Relies on the enum's order: kinds at or below Normal get no card.
        if (kind > GameType::Normal) kinds.push_back(kind);
    }
    // Added without looking for a duplicate, so a row that also lists it gets two cards.
    kinds.push_back(GameType::MaxOdds);
    int index = 0;
    for (const GameType kind : kinds) {
        // Two cards to a line, by integer division: index 3 lands at x = 280, y = 50.
        const Vec2 at{(index % 2 - 0.5f) * 560, 190 - index / 2 * 140};
        Image& card = look::AddCard(page, "Prize", at, {540, 128});
        AddImage(card, "Emblem", AwardOf(kind), {-200, 0}, {100, 100});
        look::AddLabel(card, "Name", Tr(fmt::format("lamp24.prize.{}", ToInt(kind))), {60, 30}, {380, 44},
                       look::kTitle.Sized(30));
        // The name's key is shared by the ring's games; this one takes the game's own prefix.
        look::AddLabel(card, "Text", Tr(fmt::format("{}.prize.{}", texts, ToInt(kind))), {60, -22}, {380, 60},
                       look::kBody.Sized(19));
        ++index;
    }
}

// The jackpot won, which Motrix also tells the log of before it takes it.
RoundStep JackpotStep(const Lamp24Row& row) {
    // Tested first, so a row without the command takes this step whatever its kind.
    if (!row.jackpotCommand) return decode::JackpotWithoutCommand;
    if (row.kind != GameKind::Motrix3D) return decode::Jackpot;
    return [](const GameData& round) {
        if (!MainUser().isInJP) LogDebug("B");
        decode::Jackpot(round);
    };
}

}  // namespace

GameDescriptor DescribeLamp24(const Lamp24Row& row, GameSounds sounds, const std::string& texts) {
    // The callbacks outlive this call, so they copy `texts` but keep a reference to `row`.
    const std::vector<HelpPage> help = {
        RulesPage(Tr(texts + ".help.rules"),
                  {Tr(texts + ".help.bet"), Tr(texts + ".help.lamps"), Tr("lamp24.help.keys")}),
        {Tr(texts + ".help.odds"), [texts](Node& page) { AddOddsPage(page, texts); }},
        {Tr(texts + ".help.prizes"), [&row, texts](Node& page) { AddPrizesPage(page, row, texts); }}};
    const auto read = [&row](const HistoryRow& record) { return ReadRecord(row, record); };
    return {.kinds = {row.kind},
            .buildScene = [&row](Node& scene) { BuildScene(scene, row); },
            .room = ArcadeRoomOf(StoreResult, JackpotStep(row)),
            .sounds = sounds,
            .help = help,
            .addToLobby =
                [read, texts](Node& lobby) {
                    AddRecordsToLobby(lobby, {.read = read, .detailNamesNoRecord = true}, Tr(texts + ".records"));
                }};
}

}  // namespace gh::lamp24
