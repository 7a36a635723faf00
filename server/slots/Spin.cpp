/*
 * Builds the scenarios by which a dealer asks for a particular spin, from two kinds of closure:
 * arrangements, which overwrite cells of a drawn board, and conditions, which accept or reject the
 * spin once it is judged. The scenario lists combine these with celebration tiers measured in
 * total bets. Nothing here keeps state, so a scenario can be tried on one board after another.
 */
#include "server/slots/Spin.h"

#include <limits>

namespace gh::server {
namespace {

// Times the total bet.
constexpr double kGoldenWin = 50;
constexpr double kBigWin = 100;
constexpr double kMegaWin = 200;
constexpr double kSuperWin = 500;
// Infinity as the upper bound leaves a tier open at the top, since any finite rate is below it.
constexpr double kAnyWin = std::numeric_limits<double>::infinity();

Scenario Tier(std::string name, double from, double below) {
    return {.name = std::move(name), .fits = PaysBetween(from, below), .rich = true};
}

// The board itself must pay nothing, so the jackpot is the spin's only award.
Scenario Jackpot(std::string name, JpAward level) {
    return {.name = std::move(name), .fits = IsLoss, .jackpot = level};
}

}  // namespace

Scenarios operator+(Scenarios first, const Scenarios& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Scenario::Arrange Put(int symbol, Cells cells) {
    return [symbol, cells = std::move(cells)](Spin& spin) {
        for (int cell : cells) {
            spin.board.at(cell) = symbol;
        }
    };
}

// Copies the board on each call instead of moving it out, because one scenario may arrange many
// tries.
Scenario::Arrange PutBoard(Board board) {
    return [board = std::move(board)](Spin& spin) { spin.board = board; };
}

// The second runs last, so it wins where both write the same cell.
Scenario::Arrange Both(Scenario::Arrange first, Scenario::Arrange second) {
    return [first = std::move(first), second = std::move(second)](Spin& spin) {
        first(spin);
        second(spin);
    };
}

bool IsPlain(const Spin& spin) {
    return spin.IsPlain();
}

bool IsLoss(const Spin& spin) {
    return spin.IsPlain() && spin.Win() == 0;
}

bool IsSmallWin(const Spin& spin) {
    return spin.IsPlain() && spin.Win() > 0 && spin.Rate() < kGoldenWin;
}

bool WinsFreeSpins(const Spin& spin) {
    return spin.freeSpinsWon > 0;
}

// The half-open range lets tiers meet without overlap: a win of 200 on a total bet of 2 has rate
// 100, which fits 100 to 200 but not 50 to 100.
Scenario::Fits PaysBetween(double from, double below) {
    return [=](const Spin& spin) { return spin.IsPlain() && spin.Rate() >= from && spin.Rate() < below; };
}

Scenarios StockScenarios() {
    return {{.name = "lose", .fits = IsLoss},
            {.name = "win", .fits = IsSmallWin},
            Jackpot("jackpot", JpAward::MINOR),
            Tier("big-win", kGoldenWin, kAnyWin)};
}

// The `then` list is dealt in order: after "retrigger" the first free spin is a small win and the
// second wins free spins again.
Scenarios FreeGameScenarios(const Scenario::Arrange& trigger, bool retriggers) {
    const Scenario win{.fits = IsSmallWin};
    const Scenario again{.arrange = trigger, .fits = WinsFreeSpins};
    Scenarios scenarios{{.name = "free-games", .arrange = trigger, .fits = WinsFreeSpins, .then = {win}}};
    if (retriggers) {
        scenarios.push_back({.name = "retrigger", .arrange = trigger, .fits = WinsFreeSpins, .then = {win, again}});
    }
    return scenarios;
}

// "big-win" is narrower here, 100 to 200 times instead of 50 and up, so appending this list to the
// stock one replaces that entry.
Scenarios EveryShowScenarios() {
    return {Tier("golden-win", kGoldenWin, kBigWin),  Tier("big-win", kBigWin, kMegaWin),
            Tier("mega-win", kMegaWin, kSuperWin),    Tier("super-win", kSuperWin, kAnyWin),
            Jackpot("jackpot-major", JpAward::MAJOR), Jackpot("jackpot-mega", JpAward::MEGA),
            Jackpot("jackpot-super", JpAward::SUPER), Jackpot("jackpot-bonus", JpAward::BONUS)};
}

}  // namespace gh::server
