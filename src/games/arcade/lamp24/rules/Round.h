// What a round of the ring of 24 comes to. The server sends a prize kind, the main results and the further ones, each
// a result 1 to 24 (a lamp of its own); the round record turns them into the lamps the runs stop on, the prize board's
// figures and the score board's number.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/Enum.h"
#include "games/arcade/lampring/rules/Results.h"

namespace gh::lamp24 {

// And as they are shown; a game has some of them.
GH_ENUM(GameType, None, Normal, ShootLight, LightningBonus, AllPrizes, FlameDoubled, MaxOdds, SuperBonus);

// A game's prize kinds by the server's number, from 0; the max odds come as Normal with their flag.
using PrizeKinds = std::vector<GameType>;

// The round as the room keeps it.
struct ServerRound {
    int prize = 0;
    // Result to a value: the all-prizes multiplier for the main result, the lamp for each all-prizes one.
    LightDictionary main;
    LightDictionary sub;
    bool maxOdds = false;
    int bonus = 0;                 // the lightning bonus's extra odds, or the flame's doubling
    std::vector<double> seatWins;  // seat 1 first
};

struct RoundRecord {
    GameType AwardKind = GameType::None;
    // The lamps the main runs stop on, the first first.
    std::vector<int> mainLamp;
    // A shoot light's lamps, or the all-prizes lamps as the server gave them.
    std::vector<int> subLamp;
    // The values of all prizes' further results, in the order of the results, for the lamps that show them.
    std::vector<int> allPrizesValues;
    int mMainLight = 0;  // the last main result
    std::vector<int> mSubLight;
    // Every main result, then every further one, as the result plane frames their fields.
    std::vector<int> planeResults;
    int ExtraBonus = 0;
    int DoubleBonus = 0;
    int AllPrizeMagnificationan = 0;
    // The pay table's odds of the main result; none when the table lacks it.
    std::optional<int> MainLightMagnification;
    std::vector<double> PlayerScoreList;

    bool IsSpecialDoor() const;
    // The score board's number: the multiplier, the odds with the lightning's extra, or the shots.
    int ScoreBoardNumber() const;
    // Bet fields 1 to 12, each once: every field for all prizes, else the main result's and the further ones'.
    std::vector<int> WinningFields() const;
};

// What a stake on each bet field is multiplied by, field 1 first: a winning field its odds (the lightning's and the
// super bonus's with their extra, the flame's doubled), every field the multiplier of all prizes, and 0 where it lost.
std::array<double, kResultKeys> Pays(const RoundRecord& record, const std::map<int, int>& payTable);

// Empty for a round that can't be shown: a kind that is not one of the game's, or no main result that is a lamp.
std::optional<RoundRecord> MakeRecord(const ServerRound& round, const std::map<int, int>& payTable,
                                      const PrizeKinds& kinds);

}  // namespace gh::lamp24
