// LotusLad's symbols, fifteen lines paid from whichever end pays more, and pays; what a board wins, and how its lotuses
// count. A round has two boards: the reels stop on the first, lotuses fire at the title, and some cells then turn
// into the wild on the final one, on which lines and an all-of-a-kind board are judged. Plain code, shared with the
// dealer.
#pragma once

#include <array>
#include <ranges>

#include "slot/kit/rules/Lines.h"

namespace gh::lotus_lad {

enum LotusLad_slotName {
    none = 0,
    Boy,
    Boss,
    Miss_Cai,
    Motorcycle,
    Firehalberd,
    Satin,
    Whisky,
    Bottle,
    Mr_Lee,             // the wild
    Lotus_Glod,         // the gold lotus
    Lotus_Red,          // the red lotus
    Lotus_Red_to_Glod,  // a red lotus that turns gold: on the first board only, and gold on the final one
    Empty,
};

inline constexpr int kAllOfAKind = 9;  // the count of an all-of-a-kind award's key, symbol x 10 + 9
inline constexpr int kLotusesForFreeGames = 3;
inline constexpr int kSpinsPerRedLotus = 7;

extern const Grid kGrid;
extern const LineTable& kLines;
// Lines pay so many line bets; an all-of-a-kind board so many line bets on every line played.
extern const PayTable kPays;

bool IsLotus(int symbol);

// The final board as it ends: a red lotus that turned is gold.
Board Settled(Board board);
// The two boards differ other than by red lotuses that turned gold.
bool Changes(const Board& first, const Board& final);

// The lotuses of the first board.
struct Lotuses {
    int count = 0;
    int gold = 0;  // a red lotus that turns counts as gold
    int red = 0;
    bool triggers = false;        // the third lands on the third reel or later
    std::array<bool, 3> warns{};  // the second has landed on reel 1, 2 or 3: the reels after it are held
    Cells cells;

    // The free games' multiplier that the gold lotuses of a trigger fix.
    int Multiplier() const { return gold == 1 ? 2 : gold == 2 ? 4 : 1; }
    // Outside the free rounds three lotuses fix that multiplier, wherever the third lands: the server may open free
    // games where the client sees no trigger.
    bool FixesMultiplier(bool freeRound) const { return !freeRound && count >= kLotusesForFreeGames; }
};
Lotuses CountLotuses(const Board& first);

// What the final board wins at `stake`, whose multiplier is the free games' in a free round. A board of one symbol
// and wilds pays that symbol's all-of-a-kind award on every played line, unmultiplied, in place of its lines, which are
// still listed.
struct Evaluation {
    Outcome outcome;
    int allOfKind = none;        // the symbol of an all-of-a-kind board
    std::vector<bool> fromLeft;  // for each win: its run counts from the first reel
};
Evaluation Evaluate(const Board& final, const Stake& stake);

}  // namespace gh::lotus_lad
