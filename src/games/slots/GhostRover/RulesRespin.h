// The hold-and-spin game, which arrives whole with the spin that starts it: which boards and wheels are played, and
// what each tire is worth. Plain code, shared with the dealer.
#pragma once

#include <array>

#include "games/slots/GhostRover/Rules.h"

namespace gh::ghost_rover {

constexpr int kRespins = 3;
// A boost wheel is sent as this many values; the second to the sixth come to rest over the columns.
constexpr int kWheelValues = 7;

// The values on the boost wheel: seven that add to a tire, and four that multiply it.
enum GhostRover_RespinBonusAward { Score1 = 1, Score7 = 7, X2, X3, X4, X5 };
// By that value: the bets that it adds, or its factor.
constexpr std::array<double, X5 + 1> rndRespinBonusMult{0, 0.5, 0.75, 1, 2, 3, 4, 5, 2, 3, 4, 5};

// In the order of the history's pictures.
enum class BigAward { None, Mini, Minor, Major, Grand };

// A tire's value is its worth in bets, except for three that stand for jackpots.
BigAward BigAwardOf(double value);

struct BigAwards {
    double GrandAward = 0, MajorAward = 0, MinorAward = 0, MiniAward = 0;

    double Of(BigAward kind) const;
};

// What lies in one cell.
struct Pot {
    BigAward jackpot = BigAward::None;
    double score = 0;  // its money, apart from the jackpot
    int mult = 0;      // the last factor that a wheel gave it; 0 for none

    void AddRespinBonusScore(int wheelValue, double totalBet);
    double JackpotWin(const BigAwards& awards) const { return awards.Of(jackpot) * std::max(mult, 1); }
    bool IsEmpty() const { return jackpot == BigAward::None && score == 0; }
};

// The columns that these tires fill.
std::vector<int> FullColumnsOf(const Cells& tires);

struct GhostRover_RespinGameInfo {
    struct Respin {
        Board board;
        Cells caught;
        int RespinTimes = 0;  // left once this one is taken
    };
    // A value per column.
    using Wheel = std::vector<int>;

    // `cells` are the base board and then a board per respin; `values` has a tire value per cell. It stops where the
    // counting does, or where the boards run out.
    static GhostRover_RespinGameInfo Read(const std::vector<int>& cells, const std::vector<double>& values,
                                          const std::vector<int>& wheels, const BigAwards& awards, double totalBet);

    Board base;
    std::vector<Respin> respins;
    std::vector<Wheel> wheels;
    Cells tires;            // at the end
    std::vector<Pot> pots;  // by cell, before the wheels
    BigAwards awards;
    double totalBet = 0;

    bool IsFull() const { return std::ssize(tires) == kGrid.CellCount(); }
    std::vector<int> FullColumns() const;
    std::vector<Pot> BoostedPots() const;
    double Win() const;
};

}  // namespace gh::ghost_rover
