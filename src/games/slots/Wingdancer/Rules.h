// Wingdancer's symbols, pays and what a board of nine wins: eight lines, mixed flowers on a line, full boards, the
// Wingdancer count, and the bonus items and jackpot shares that a full board brings at the player's bet.
#pragma once

#include <array>
#include <optional>

#include "games/slots/classic/Rules.h"

namespace gh::wingdancer {

enum Wingdancer_slotName {
    none = 0,
    Wingdancer,      // pays only a line of three, and by its count anywhere
    藍花,            // blue flower
    紅花,            // red flower
    蜘蛛,            // spider
    橘花,            // orange flower
    玫瑰,            // rose: neither flower nor insect
    蚱蜢,            // grasshopper
    蜜蜂,            // bee
    瓢蟲,            // ladybird: pays one and two at the start of a line
    昆蟲全盤,        // award kinds only: all nine insects,
    花全盤,          // three mixed flowers on a line, or nine flowers,
    Wingdancer全盤,  // and the Wingdancer count
};

// A key is symbol x 10 + count; 9 is the whole board.
enum Wingdancer_Award {
    昆蟲全盤xAll = 109,
    花全盤x3 = 113,
    花全盤xAll = 119,
    Wingdancer全盤x0 = 120,
    FreeGameX3 = 141,
    FreeGameX5 = 143,
};

constexpr int AwardKey(int symbol, int count) {
    return symbol * 10 + count;
}

bool IsFlower(int symbol);
bool IsInsect(int symbol);

// Line keys pay bet units; full boards and the count pay total bets. 0 for a key the table doesn't have.
double AwardRate(int key);

// A line win's symbol is the award's: a flower, 花全盤 for mixed flowers. The full board and the count are Wins on
// line 0 whose symbol is their key. The whole is times the stake's multiplier, that of the bonus game.
Outcome CalAllBingoLines(const Board& board, const Stake& stake);
// The full-board award among the wins: s x 10 + 9, 109 or 119; 0 for none.
int OverAllAward(const Outcome& outcome);

// The ten bonus items, each for one full board, and what each is worth at a total bet against the bet base.
inline constexpr int kItemCount = 10;
std::optional<int> ItemOf(int award);
int ItemAward(int item);
int ItemMultiplier(int item);
int BetTier(double totalBet, double base);
double ItemScore(int item, double totalBet, double base);

// The share of the jackpot that a single-symbol full board wins, 0 below the least bet; none for other boards.
struct JackpotShare {
    double share = 0;
    const char* text = "";  // "X 1/8"
};
std::optional<JackpotShare> JackpotShareOf(int award, double totalBet, double base);

}  // namespace gh::wingdancer
