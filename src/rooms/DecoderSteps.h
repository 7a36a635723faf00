// The steps that round decoders are made of. Each moves part of a round broadcast into the player and round stores.
// The room has already dropped a broadcast with an error code.
//
//     void DecodeRound(const GameData& round) {
//         decode::Credit(round);
//         decode::FreeGame(round, decode::kCounting);
//         decode::Jackpot(round);
//         decode::RedEnvelope(round);
//         decode::Cells(round);
//     }
#pragma once

#include <string>
#include <vector>

#include "core/Stores.h"
#include "net/protocol/GameData.h"

namespace gh::decode {

// Balance, win, stars and energy.
void Credit(const GameData& round);

// What the free-game step stores besides the flag, the total and the number played. Outside a free game each is
// cleared, except the wins. Start from a stock form, or name the fields: {.multiplier = true, .betCheck = true}.
struct FreeGameForm {
    bool multiplier = false;
    bool roundsAdded = false;  // FreeGameRoundAdd, from LeftRollActor
    bool wins = false;         // FreeGameTotalWin and FeatureWin; the end of the game also clears the next two
    bool betCheck = false;     // IgnoreBetCheck, while free rounds remain
    bool indepMode = false;    // IndepGameMode, in a bought game

    constexpr FreeGameForm WithBetCheck() const { return {multiplier, roundsAdded, wins, true, indepMode}; }
    constexpr FreeGameForm WithIndepMode() const { return {multiplier, roundsAdded, wins, betCheck, true}; }
};
inline constexpr FreeGameForm kShort = {};
inline constexpr FreeGameForm kCounting = {.multiplier = true, .roundsAdded = true};
inline constexpr FreeGameForm kFull = {.multiplier = true, .roundsAdded = true, .wins = true};

// Enters or leaves the free game, and returns whether one is running: FreeGameAction is exactly 1.
bool FreeGame(const GameData& round, FreeGameForm form);
// Its two branches, for a game that chooses between them by a rule of its own.
void InFreeGame(const GameData& round, FreeGameForm form);
void OutOfFreeGame(FreeGameForm form);

// Whole decoders, for a game with nothing of its own in the broadcast: the credit, the jackpot, the red envelope and
// the cells; the second with the free game counted between them, and logged while one runs.
void PlainRound(const GameData& round);
void CountingRound(const GameData& round);
// The same two, publishing the board as sent (SentCells).
void PlainRoundAsSent(const GameData& round);
void CountingRoundAsSent(const GameData& round);
// The whole decoder of a game whose broadcast carries the screens before the result (LeftWild_X), the free game's
// type and the bonus, and whose free game may be bought: the free game in full, with its bet check and bought mode.
void ScreensRound(const GameData& round);

// What follows the free-game step in a game whose bonus comes in JpGamePoint and whose jackpot leaves JPCommandType
// alone: the bonus, the jackpot, the red envelope and the cells.
void RestWithBonus(const GameData& round);

// The four pools on show, from the grand to the mini, and the kind of jackpot game.
void PoolShows(const GameData& round);

// The jackpot won, unless a jackpot show is on screen.
void Jackpot(const GameData& round);
// The same, leaving JPCommandType alone.
void JackpotWithoutCommand(const GameData& round);

void RedEnvelope(const GameData& round);

// The free-game counters in the log: as sent, as stored, and as stored in short.
void LogFreeGame(const GameData& round);
// The line of LogFreeGame.
std::string FreeGameLine(const GameData& round);
void LogStoredFreeGame();
void LogStoredFreeGameShort();

// A list the round must carry. Absent (null on the wire) it throws, ending the decoding before the board is published,
// as for any other malformed round; sent empty it is taken as it is.
[[noreturn]] void ThrowMissingList(const char* name);
template <class T>
const std::vector<T>& Sent(const WireList<T>& list, const char* name) {
    if (!list.has_value()) ThrowMissingList(name);
    return list;
}

// Symbols keyed by their position, counted from firstKey.
CellMap ToCells(const std::vector<int>& symbols, int firstKey = 0);
// The round's SlotIcon. A round without one throws, ending the decoding before anything waited for is published:
// the game would wait for a board that never comes.
const std::vector<int>& Board(const GameInfo& info);
// Publishes SlotIcon as the cell map. It releases the waiting game, so it comes last.
void Cells(const GameData& round);
// The round's SlotIcon as sent: an empty list is an empty board, and only a round without the list throws.
const std::vector<int>& SentBoard(const GameInfo& info);
// Publishes SentBoard as the cell map, an empty board as an empty map: the waiting game goes on waiting for its cells.
void SentCells(const GameData& round);

}  // namespace gh::decode
