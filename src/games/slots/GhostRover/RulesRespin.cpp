/*
 * Turns the flat arrays of a hold-and-spin game into respins, wheels and pots, and works out what
 * they pay. Read does the counting and leaves the tires held at the end, with their worth before
 * any wheel. The full columns, the boosted pots and the win are derived from that on each call,
 * and the stored pots stay unboosted.
 */
#include "games/slots/GhostRover/RulesRespin.h"

namespace gh::ghost_rover {
namespace {

// These are compared exactly, so a money tire can't be worth just 5, 10 or 20 bets.
constexpr double kMiniValue = 5;
constexpr double kMinorValue = 10;
constexpr double kMajorValue = 20;

bool Contains(const Cells& cells, int cell) {
    return std::ranges::count(cells, cell) > 0;
}

// A missing or negative value counts as 0. At a total bet of 2, a value of 0.5 gives a score of 1,
// while 10 gives the minor jackpot and no score.
Pot PotAt(const std::vector<double>& values, int cell, double totalBet) {
    const double value = cell < std::ssize(values) ? std::max(values[cell], 0.0) : 0;
    const BigAward jackpot = BigAwardOf(value);
    return {.jackpot = jackpot, .score = jackpot == BigAward::None ? value * totalBet : 0};
}

}  // namespace

BigAward BigAwardOf(double value) {
    if (value == kMiniValue) return BigAward::Mini;
    if (value == kMinorValue) return BigAward::Minor;
    return value == kMajorValue ? BigAward::Major : BigAward::None;
}

double BigAwards::Of(BigAward kind) const {
    // The list must keep the order of BigAward, whose number is the index.
    return std::array{0.0, MiniAward, MinorAward, MajorAward, GrandAward}.at(static_cast<int>(kind));
}

void Pot::AddRespinBonusScore(int wheelValue, double totalBet) {
    if (wheelValue >= X2 && wheelValue <= X5) {
        mult = static_cast<int>(rndRespinBonusMult[wheelValue]);
        // The score takes in each factor in turn, but `mult` holds just the last one, and that is
        // what a jackpot is multiplied by.
        score *= mult;
    } else if (wheelValue >= Score1 && wheelValue <= Score7) {
        score += totalBet * rndRespinBonusMult[wheelValue];
    }
}

GhostRover_RespinGameInfo GhostRover_RespinGameInfo::Read(const std::vector<int>& cells,
                                                          const std::vector<double>& values,
                                                          const std::vector<int>& wheels, const BigAwards& awards,
                                                          double totalBet) {
    const int cellCount = kGrid.CellCount();
    GhostRover_RespinGameInfo game;
    game.base = BoardAt(cells, 0, cellCount);
    game.awards = awards;
    game.totalBet = totalBet;
    // A last group of fewer than seven values is dropped.
    for (auto wheel = wheels.begin(); wheels.end() - wheel >= kWheelValues; wheel += kWheelValues) {
        game.wheels.emplace_back(wheel + 1, wheel + 1 + kGrid.Reels());
    }

    game.tires = TiresOn(game.base);
    game.pots.resize(cellCount);
    for (int cell : game.tires) {
        game.pots[cell] = PotAt(values, cell, totalBet);
    }
    int left = kRespins;
    for (int step = 1; step < std::ssize(cells) / cellCount && left > 0; ++step) {
        // The count drops before the board is looked at, so a respin that catches a tire still
        // records the lowered number; the reset to 3 shows from the next one on.
        Respin respin{.board = BoardAt(cells, step, cellCount), .caught = {}, .RespinTimes = --left};
        for (int cell : TiresOn(respin.board)) {
            if (!Contains(game.tires, cell)) {
                respin.caught.push_back(cell);
                game.tires.push_back(cell);
                // Any other tire symbol caught here starts with an empty pot, whereas the base
                // board's tires all take their value.
                game.pots[cell] = respin.board[cell] == Tire ? PotAt(values, cell, totalBet) : Pot();
                left = kRespins;
            }
        }
        game.respins.push_back(std::move(respin));
        if (game.IsFull() && !game.wheels.empty()) {
            break;
        }
    }
    return game;
}

std::vector<int> FullColumnsOf(const Cells& tires) {
    std::vector<int> columns;
    for (int column = 0; column < kGrid.Reels(); ++column) {
        if (std::ranges::all_of(kGrid.CellsOf(column), [&tires](int cell) { return Contains(tires, cell); })) {
            columns.push_back(column);
        }
    }
    return columns;
}

std::vector<int> GhostRover_RespinGameInfo::FullColumns() const {
    return FullColumnsOf(tires);
}

std::vector<Pot> GhostRover_RespinGameInfo::BoostedPots() const {
    std::vector<Pot> boosted = pots;
    // Wheels act in the order they were sent: 2 with 1.5 added and then doubled is 7, but doubled
    // first it would be 5.5.
    for (const Wheel& wheel : wheels) {
        for (int column : FullColumns()) {
            for (int cell : kGrid.CellsOf(column)) {
                boosted[cell].AddRespinBonusScore(wheel[column], totalBet);
            }
        }
    }
    return boosted;
}

double GhostRover_RespinGameInfo::Win() const {
    // The grand comes on top of what the tires pay.
    double win = IsFull() ? awards.GrandAward : 0;
    for (const Pot& pot : BoostedPots()) {
        win += pot.JackpotWin(awards) + pot.score;
    }
    return win;
}

}  // namespace gh::ghost_rover
