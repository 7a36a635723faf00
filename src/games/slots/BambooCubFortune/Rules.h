// BambooCubFortune's symbols, twenty lines and pays, its jackpot units, and what a board wins. Plain code, shared
// with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::bamboo_cub {

enum BambooCubFortune_slotName {
    None = 0,
    BambooCub,  // stands in for every line symbol, and pays as itself on a line of its own
    Tai_Chi,    // the scatter: on three reels it opens the free game
    JP1,        // jackpot symbols: one, two and three units
    JP2,
    JP3,
    Crap,
    Lantem,
    Bamboo,
    Peony,
    Blue_WhitePorcelain,
    Ace,
    King,
    Quee,
    Jack,
    Ten,
    JPWin,   // a jackpot, as the pay table names it
    WILDx1,  // the free game's centre wilds
    WILDx3,
    WILDx5,
};

// The wild that the bamboo pick puts on the centre cell; sent with every bet as PlayMode.
enum class BambooCubFortune_FreeType { None = 0, WILDx1, WILDx3, WILDx5 };

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kCentreCell = 7;
constexpr int kFreeGames = 8;
constexpr int kTaiChiToStart = 3;
constexpr int kLowestGrade = 3;
constexpr int kHighestGrade = 9;
constexpr int kGrades = kHighestGrade - kLowestGrade + 1;
constexpr int kBlessingPicks = 3;
constexpr int kBlessings = 15;
// A jackpot of this many units or more has a settlement of its own, and no round celebration.
constexpr int kBigJackpot = 5;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet; JPWin's row holds the jackpot grades' multiples of the total bet, which no line pays.
extern const PayTable kPays;

int WildOf(BambooCubFortune_FreeType type);
BambooCubFortune_FreeType FreeTypeOfPick(int bamboo);  // bamboo 0 to 2
// What a free-game wild multiplies its line by: 1, 3 or 5.
int WildMultiplier(int wild);
bool IsFreeWild(int symbol);

// The board that the lines and jackpots see: in the free game the chosen wild stands on the centre cell.
Board JudgedBoard(Board board, BambooCubFortune_FreeType centre);

struct JackPotInformation {
    int JackPot_count = 0;  // units on the whole board
    Cells JackPotPostion;
    bool awarded = false;
    double JackPot_score = 0;

    // The grade shown: the units, 3 to 9; a count above 9 shows as 9.
    int Grade() const { return std::clamp(JackPot_count, kLowestGrade, kHighestGrade); }
};

// The units every jackpot symbol and free-game wild gives. A jackpot is won with 3 or more outside the free game;
// in it, whenever the server sends a jackpot amount.
JackPotInformation JackPotAwards(const Board& judged, bool freePlay, double serverJackpot);

// Tai-Chi counted one per reel; fewer than three count none.
Scatters CountTaiChi(const Board& board);

// Lines and Tai-Chi; the jackpot is the game's own to add.
Outcome Evaluate(const Board& judged, const Stake& stake);

// The three awards of the small game, JP1 to JP3 as 1 to 3, that make its level: the first list when draw is below
// 600, else the second. A level above 9 is 9; one below 3, 3.
std::array<int, kBlessingPicks> SetBlessing(int level, int draw);

// The order in which the opened blessings show the awards: each entry in turn changes place with any entry, itself
// included, so that some orders come up more often than others. `draw(count)` gives an index from 0 to count - 1.
template <class Draw>
void ShuffleBlessings(std::array<int, kBlessingPicks>& awards, Draw&& draw) {
    for (std::size_t i = 0; i < awards.size(); ++i) {
        std::swap(awards[i], awards.at(static_cast<std::size_t>(draw(static_cast<int>(awards.size())))));
    }
}

}  // namespace gh::bamboo_cub
