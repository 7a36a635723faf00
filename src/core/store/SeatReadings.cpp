/*
 * Copies game-specific fields of a seat reply into Round(), where the rest of the client finds
 * them.
 */
#include "core/store/SeatReadings.h"

#include "base/Strings.h"
#include "core/Stores.h"

namespace gh {

bool ReadFiestaBoard(const GameInfo& game) {
    constexpr std::size_t kCells = 49;
    GameInfoGlobal& round = Round();
    round.WheelInfo = game.SlotIcon;
    round.LeftRollActor = game.FreeGameAction;
    round.IndepGameMode = game.FreeGameMode;
    round.IndepGameFeatureWin = game.JpGrand;
    round.IndepGameWinAcc = game.JpMultiplier;
    // The fields above are stored even when the grid has fewer than 49 cells; only the result
    // tells the caller.
    return game.SlotIcon.size() >= kCells;
}

void ReadStonegazeJackpots(const GameData& reply) {
    if (reply.extraData) Round().JackpotBoard = reply.extraData->Data5;
    if (!reply.gameInfo || reply.gameInfo->ExtData3.empty()) return;
    const std::vector<std::string> sections = Split(reply.gameInfo->ExtData3.front(), '!');
    if (sections.size() < 2) return;
    // Cleared only once a second section is known to exist. "a!1,x,3" then leaves 1 and 3.
    Round().JPGameInfo.clear();
    for (const std::string& figure : Split(sections[1], ',')) {
        if (const auto value = ParseDouble(figure)) Round().JPGameInfo.push_back(*value);
    }
}

}  // namespace gh
