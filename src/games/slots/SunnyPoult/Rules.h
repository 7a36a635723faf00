// SunnyPoult's symbols and pays, and what a board wins: 243 ways on the bet unit, with the 福倒 as wild, and two
// straights, one symbol of a run of five on each reel, on the total bet. Plain code, shared with the dealer.
#pragma once

#include <map>

#include "slot/kit/rules/Ways.h"

namespace gh::sunny_poult {

// The golden forms come with the bet level. 小順子 and 大順子 are the straights, never on a cell.
enum SPU_slotName {
    None,
    Nine,
    Ten,
    J,
    K,
    Q,
    A,
    招財進寶,
    鞭炮,
    黃金鞭炮,
    銀元寶,
    金元寶,
    龍牌,
    黃金龍牌,
    白公雞,
    黃金公雞,
    SCATTER,
    福倒,
    小順子,
    大順子
};

// Pay keys: three for each symbol from Nine to SCATTER, for runs of 3, 4 and 5 reels; then the straights.
constexpr int kSmallStraightKey = 49;
constexpr int kBigStraightKey = 50;
constexpr int kSmallStraightRate = 10;  // times the total bet
constexpr int kBigStraightRate = 20;
constexpr int kTopLevel = 5;

extern const Grid kGrid;
// The pays while the server's table has not come; keyed like it.
extern const std::map<int, double> gameRateDict;

constexpr int AwardKey(int symbol, int reels) {
    return 3 * symbol + reels - 5;
}
// The key a symbol's run pays by: Nine to J pay Nine's, K to A K's, 銀元寶 鞭炮's and 白公雞 龍牌's; 0 below 3 reels.
int PayKeyOf(int symbol, int reels);
// 10, 15 or 20 for 3, 4 or 5 reels.
int FreeGamesFor(int reels);

struct Award {
    Outcome outcome;  // the ways and the straight are `wins`; the free game's symbols `scatters`, paying nothing
    int freeGames = 0;
};

// `pays` is the server's table once it has an entry.
Award CalAll(const Board& board, const Stake& stake, const std::map<int, double>& pays = gameRateDict);

// The first straight of values from `low` to low + 4 taken one per reel, its cells in reel order; empty if none.
Cells FindStraight(const Board& board, int low);

// The symbols that the reels show at a level: the plain or golden form of each, one golden more from level 2 on.
std::vector<int> SymbolsAt(int level);
// Those that run past in a free spin: no letters and no lanterns.
std::vector<int> FreeSpinSymbolsAt(int level);

}  // namespace gh::sunny_poult
