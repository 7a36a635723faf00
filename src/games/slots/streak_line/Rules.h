// The rules that PorpoiseLagoon and QuiverCub share: twenty lines read from the left, chests that pay on three reels
// or more, and the streak: the wild on the second and on the fourth reel opens feature spins on which both of those
// reels are wild.
#pragma once

#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::streak_line {

// Symbols 1 to 10 are the game's own pictures, best paying first.
enum Symbol {
    kFirstSymbol = 1,
    kLastPlainSymbol = 10,
    Wild = 11,        // stands in on lines, counts as a chest, and drives the streak
    Chest = 12,       // the chest award's scatter; on a line it pays nothing
    ChestAward = 13,  // a row of the pay table only
};

constexpr int kReels = 5;
constexpr int kLineCount = 20;
// The reels of the streak, counted from 0, and their cells.
constexpr int kStreakReels[] = {1, 3};
inline constexpr int kStreakCells[] = {3, 4, 5, 9, 10, 11};
// What a feature spin adds to the chest key: it keeps the award out of reach.
constexpr int kFeatureBonus = -4;
// Chest reels from which the award is paid.
constexpr int kChestReelsToPay = 3;
// A room's table stands in for the game's own when it has this many keys.
constexpr std::size_t kRoomTableKeys = 81;

extern const Grid kGrid;
extern const LineTable kLines;
// Odds by key, symbol x 10 + count: lines pay the line bet times these; the chest award, keys 130 on, the total bet.
extern const ServerPays kPays;

// The room's table when it is whole, else the game's own. A pay that the table lacks is 0.
PayTable PaysOf(const ServerPays& room);

// What the calculator makes of one board.
struct Judgement {
    Outcome outcome;        // the lines; scatters: the chest and wild cells, paid when the award counts
    bool streak = false;    // the wild on the second and the fourth reel
    bool warning = false;   // on the second reel: the fourth is held in suspense
    int chestReels = 0;     // reels that show a chest or a wild
    double chestAward = 0;  // what the chests are worth, paid or not; 0 without a chest
};

// Judges the played lines and the chests. On a feature spin the streak reels are wild throughout, and neither the
// streak nor the chest award can come about.
Judgement Judge(Board board, const Stake& stake, bool featureSpin, const PayTable& pays = PaysOf({}));

// The board as a feature spin plays it.
Board WithStreakReelsWild(Board board);

}  // namespace gh::streak_line
