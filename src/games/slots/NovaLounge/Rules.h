// NovaLounge's symbols, ten lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::nova_lounge {

enum NovaLounge_slotName {
    Q = 1,
    K,
    A,
    CoffeeBeans,
    Coffee,
    Waitress,
    CoffeePot,
};

// A cell of this value or more is its base symbol (value - kCupMark) carrying a coffee cup: it counts as its base
// symbol on the lines and as one cup for the free games.
constexpr int kCupMark = 10;
constexpr int kCupsToStart = 3;
constexpr int kCupsPerBoard = 3;

constexpr int BaseOf(int cell) {
    return cell > kCupMark ? cell - kCupMark : cell;
}
constexpr bool HasCup(int cell) {
    return cell > kCupMark;
}
// The free games that so many cups, collected over a chain, announce.
constexpr int FreeGamesFor(int cups) {
    return cups * 2 + 2;
}

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet.
extern const PayTable kPays;

using ReelMarks = std::array<bool, 5>;

struct Award {
    Outcome outcome;       // its scatters are the cups this spin counts
    ReelMarks deepLine{};  // reels of a winning run: they are respun next

    bool RespinFollows() const;
};

// A line wins with the leftmost run of three or more equal symbols that starts on reel 0, 1 or 2. On a respin
// (`respun` the reels that moved) only the cups that entered the top row of a respun reel count.
Award AwardCal(const Board& board, const Stake& stake, const ReelMarks* respun = nullptr);

// The board of a respin: each respun reel moves down a row and takes `entering[reel]` in its top row.
Board Shifted(const Board& before, const ReelMarks& respun, const std::array<int, 5>& entering);

}  // namespace gh::nova_lounge
