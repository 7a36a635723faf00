// The building blocks from which each game's seat restore is put together.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <type_traits>
#include <vector>

#include "net/protocol/GameData.h"

namespace gh::restore {

// The parts of the reply. A record that the server left out is a blank one.
struct Reply {
    GameKind kind;
    const GameData& message;
    const RoomInfo& room;
    const GameInfo& game;
    const BetInfo& bet;
};

// A function of the reply. One that returns false skips the rest of the list it stands in.
class Step {
public:
    template <std::invocable<const Reply&> Function>
    Step(Function function)  // NOLINT(google-explicit-constructor): the table lists plain functions.
        : run_([function](const Reply& reply) {
              if constexpr (std::is_void_v<std::invoke_result_t<Function, const Reply&>>) {
                  function(reply);
                  return true;
              } else {
                  return function(reply);
              }
          }) {}

    bool operator()(const Reply& reply) const { return run_(reply); }

private:
    std::function<bool(const Reply&)> run_;
};

using Steps = std::vector<Step>;

void Run(const Steps& steps, const Reply& reply);

// Runs `steps` when the reply's FreeGameAction is one of `actions`.
Step OnAction(std::vector<int> actions, Steps steps);

// The cell map of a list: position to symbol.
std::map<int, int> CellsOf(const std::vector<int>& list);

template <typename T>
T EntryOf(const std::vector<T>& list, size_t index) {
    return index < list.size() ? list[index] : T{};
}

// The room.
void Limits(const Reply& reply);
void IndepLimits(const Reply& reply);
void LimitsWithIndep(const Reply& reply);
void Levels(const Reply& reply);
void ExtraBets(const Reply& reply);
void RoomJackpotInfo(const Reply& reply);
void Seat(const Reply& reply);
void Log(const Reply& reply);
void LogUnnamed(const Reply& reply);  // the same line without the game's name

// The board. With fewer than `count` cells the map is cleared and the restore ends.
Step Cells(size_t count);
bool TakeCells(const std::vector<int>& list, size_t count);
void SecondCellsFromMultipliers(const Reply& reply);
void SecondCellsFromLeftWilds(const Reply& reply);
void Bet(const Reply& reply);

// Free and independent games.
void Rounds(const Reply& reply);  // Rounds played and granted, and both wins.
void Free(const Reply& reply);    // Rounds, and free games are running.
void Counts(const Reply& reply);  // Rounds and Multiplier.
void Multiplier(const Reply& reply);
void PositiveMultiplier(const Reply& reply);
void RoundsAdded(const Reply& reply);
void FreeType(const Reply& reply);
void Open(const Reply& reply);  // No bet is checked while granted rounds remain.
void Resume(const Reply& reply);
void Unfinished(const Reply& reply);  // The server played the games out; the tool plane shows what they won.
void Pending(const Reply& reply);     // Unfinished, when free games were running.
void Indep(const Reply& reply);
void IndepMode(const Reply& reply);
void LogAction(const Reply& reply);

// Members copied as they are.
void LeftWilds(const Reply& reply);
void RightWilds(const Reply& reply);
void FightMoves(const Reply& reply);
void Wheel(const Reply& reply);
void LeftRoll(const Reply& reply);
void RightRoll(const Reply& reply);
void Prize(const Reply& reply);
void Bonus(const Reply& reply);
void GrandJackpot(const Reply& reply);
void AllJackpots(const Reply& reply);

}  // namespace gh::restore
