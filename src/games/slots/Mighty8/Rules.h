// Mighty8's symbols and pays, and what a board wins: eight lines, and symbols counted anywhere.
#pragma once

#include "games/slots/classic/Rules.h"

namespace gh::mighty8 {

enum Mighty8_slotName {
    櫻桃 = 1,  // cherry
    柳橙,      // orange
    葡萄,      // grape
    西瓜,      // watermelon
    銅鐘,      // bell
    星星,      // star
    Bar,
    紅7,   // red seven
    藍7,   // blue seven
    Any7,  // never on the reels: sevens of both colours
};

// A line's award is PayKey(symbol, 0) and a count's PayKey(symbol, count), but for these.
enum Mighty8_Award {
    Any7連線 = 80,  // the counts of sevens follow it
    紅7_連線 = 90,
    藍7_連線 = 100,
    九不同Line = 110,  // nine different symbols
};

// Awards over the whole board multiply this share of the total bet, however many lines are played.
inline constexpr double kBoardBetShare = 0.125;

int LineKey(int symbol);
// The symbol is one of the first seven, or Any7.
int CountKey(int symbol, int count);
// 0 for a key that names no award.
double AwardRate(int key);

Outcome CalAllBingoLines(const Board& board, const Stake& stake);

}  // namespace gh::mighty8
