// LeYunDaHao3's symbols and pays, and what a board wins: 243 ways on the bet unit with wilds from the second reel, and
// coin scatters that start a free game on a board of four rows, where they stay, and where green and gold ones collect
// the values of the others. Plain code, shared with the dealer.
//
// Cells are the server's: 3 x reel + row on the three rows of the base board (0-14), and 15 + reel for the free
// board's top row, above them.
#pragma once

#include <array>
#include <map>

#include "slot/kit/rules/Ways.h"

namespace gh::le_yun {

enum LYDH_slotName {
    none,
    Ace,
    Queen,
    King,
    Lion,
    Jade,
    Ingot,
    Firecrackers,
    LuckyBag,
    Wild,
    Red_Scatter8,
    Red_Scatter18,
    Red_Scatter38,
    Red_Scatter68,
    Red_Scatter88,
    Red_Scatter888,
    Green_Scatter,
    Gold_Scatter,
    SpinAgain,
    EightTrigramsMirror8,
    EightTrigramsMirror18,
    EightTrigramsMirror38,
    EightTrigramsMirror68,
    EightTrigramsMirror88,
    EightTrigramsMirror888
};

constexpr int kBaseCells = 15;
constexpr int kFreeCells = 20;
constexpr int kTopRowCell = 15;  // + reel
constexpr int kScattersToStart = 6;
constexpr int kFreeSpins = 6;
constexpr int kExtraBetSpins =
    2;  // a free game with the extra bet, or the bought one of eight spins, opens its top row
constexpr double kExtraBetShare = 0.5;        // of the total bet
constexpr double kEightSpinPriceShare = 1.5;  // of the six-spin price
// The server's pay table holds from its 81st entry on.
constexpr std::size_t kServerTableFrom = 81;

// The board of the spin: base boards of 15 cells, free boards of 20. The kit numbers the free board reel by reel from
// its top row, cell 4 x reel + row; stepReelDict gives the server's cell of each.
extern const Grid kGrid;
extern const Grid kFreeGrid;
extern const std::array<int, kFreeCells> stepReelDict;

// Award keys: symbol x 10 + reels for the ways, symbol + 80 for the coins.
constexpr int WaysKey(int symbol, int reels) {
    return reels < 3 ? 0 : symbol * 10 + reels;
}
constexpr int ScatterKey(int symbol) {
    return symbol + 80;
}
constexpr bool IsRed(int symbol) {
    return symbol >= Red_Scatter8 && symbol <= Red_Scatter888;
}
constexpr bool IsMirror(int symbol) {
    return symbol >= EightTrigramsMirror8 && symbol <= EightTrigramsMirror888;
}
constexpr bool IsCoin(int symbol) {
    return IsRed(symbol) || IsMirror(symbol) || symbol == Green_Scatter || symbol == Gold_Scatter;
}
// 8, 18, 38, 68, 88 or 888 for a red coin or a mirror; 0 for any other symbol.
int PrintedValue(int symbol);

using Pays = std::map<int, double>;
// The game's own table, which stands until the server's has 81 entries.
extern const Pays Magnification;
Pays PaysInUse(const std::map<int, int>& server);

// One symbol's ways.
struct WaysWin {
    int symbol = 0;
    int reels = 0;
    int ways = 0;
    double odds = 0;
    double win = 0;
    Cells cells;  // of each reel reached: the symbol's, then the wilds
};

// What the coins of a spin hold, and, through a free game, every coin that has stayed on its board. Cells are the
// server's.
struct ScatterRecord {
    bool isWin = false;  // the free game is won
    int count_Scatter = 0;
    int count_RedScatter = 0;
    double rate_Scatter = 0;        // the coins' money of this spin
    double rate_Scatter_first = 0;  // of the spin that won the free game, paid with the first free spin
    double JPScore = 0;
    Cells pos_Scatter, pos_newScatter, pos_newGreenScatter, pos_newGoldScatter, pos_BonusScatter, pos_SpinAgain;
    std::vector<int> odds_BonusScatter;
    int EightTrigramsPos = -1;
    std::array<int, kFreeCells> ScatterName{};
    std::array<int, kFreeCells> ScatterValue{};

    // The lists of the new cells, and this spin's money; what the board holds stays.
    void ResetNewScatterInfo();
};

// What the round broadcast adds to a free spin's coins: the cells that collect again, with what they pay, and the
// jackpot.
struct CoinBonus {
    Cells cells;
    std::vector<int> odds;
    double jackpot = 0;
};

// The ways of symbols Ace to LuckyBag over the cells 0-14, the wild standing in from the second reel; each pays its
// odds x bet unit x ways.
std::vector<WaysWin> WaysWins(const Board& board, const Pays& pays, double betUnit);

// The coins of one spin. A free spin carries the record of the spin before it, and looks only at cells that hold no
// coin yet; its own money is what its new coins hold, what the bonus cells pay and the jackpot. A base spin's money
// counts only once it has won the free game.
void ScatterCal(ScatterRecord& record, const Board& board, bool freeGame, const Pays& pays, double betUnit,
                const CoinBonus& bonus);

// What a cell that collects takes in: a green one the red coins and mirrors, a gold one every other cell.
int Collected(const ScatterRecord& record, int cell);

struct Award {
    std::vector<WaysWin> ways;
    ScatterRecord scatters;
    double total = 0;  // what the spin pays
};

// The whole spin: a base spin's ways, or a free spin's coins, whose ways win nothing. In a free game `record` is the
// running one; free spin 1 pays the trigger's coins as well.
Award AwardCal(const Board& board, double betUnit, const Pays& pays, bool freeGame, int freeRound,
               const ScatterRecord& record, const CoinBonus& bonus);

}  // namespace gh::le_yun
