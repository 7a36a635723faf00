// One spin of a slot as its dealer works on it, and the scenarios that ask for a particular one.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "net/protocol/GameData.h"
#include "slot/kit/rules/Outcome.h"

namespace gh::server {

struct FreeGame {
    int total = 0;  // 0: none runs
    int played = 0;
    int multiplier = 1;
    int type = 0;
    bool bought = false;
    double featureWin = 0;  // of the spin that won it
    double totalWin = 0;    // that spin included

    bool HasSpinsLeft() const { return played < total; }
};

struct Spin {
    // --- Given to the game ---
    BetInfo bet;
    Stake stake;
    std::string scenario;  // empty for a random spin
    bool free = false;
    bool respin = false;
    bool bought = false;
    FreeGame freeGame;  // `played` counts this spin; its win and the spins it wins are added after Judge
    Board board;

    // --- Filled by its Judge ---
    Outcome outcome;       // Total() is paid; what is no line, ways or scatter win goes into `extra`
    int freeSpinsWon = 0;  // a spin that starts the free game may also set freeGame.multiplier and .type
    bool respinFollows = false;
    bool feature = false;   // something else opens, so this is no plain win or loss
    bool refunded = false;  // bought, and without what was bought: its price goes back
    GameInfo info;          // the game's own members of the broadcast. An empty SlotIcon takes the board
    std::any detail;        // whatever the game's other hooks need of Judge

    double Win() const { return outcome.Total(); }
    double Rate() const { return stake.totalBet > 0 ? Win() / stake.totalBet : 0; }
    bool IsPlain() const { return freeSpinsWon == 0 && !respinFollows && !feature; }
};

// Boards are drawn, arranged and judged until one fits.
struct Scenario {
    using Arrange = std::function<void(Spin&)>;
    using Fits = std::function<bool(const Spin&)>;

    std::string name;
    Arrange arrange = {};
    Fits fits = {};
    bool rich = false;  // draws boards crowded with one symbol, to reach large wins
    JpAward jackpot = JpAward::None;
    std::vector<Scenario> then = {};  // the free spins or respins that follow; random once these run out
};
using Scenarios = std::vector<Scenario>;

Scenarios operator+(Scenarios first, const Scenarios& second);

// Arrangements.
Scenario::Arrange Put(int symbol, Cells cells);
Scenario::Arrange PutBoard(Board board);
Scenario::Arrange Both(Scenario::Arrange first, Scenario::Arrange second);

// Conditions.
bool IsPlain(const Spin& spin);
bool IsLoss(const Spin& spin);
// Below the smallest celebration.
bool IsSmallWin(const Spin& spin);
bool WinsFreeSpins(const Spin& spin);
// A plain win from `from` times the total bet up to, but not including, `below` times.
Scenario::Fits PaysBetween(double from, double below);

// "lose", "win", "jackpot" and "big-win" (any celebration): every slot has these.
Scenarios StockScenarios();
// "free-games" and "retrigger", from an arrangement that wins free spins.
Scenarios FreeGameScenarios(const Scenario::Arrange& trigger, bool retriggers = true);
// A scenario per celebration and per jackpot. The shows are shared, so few games need these.
Scenarios EveryShowScenarios();

}  // namespace gh::server
