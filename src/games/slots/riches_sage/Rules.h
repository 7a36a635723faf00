// The rules that RichesSage2 and RichesSage5 share: nine paths read from both ends, each paying by its better reading,
// gold and silver Fa that stand in for every line symbol, lions counted anywhere, and a board of one symbol that wins
// the all-over award. Plain code, shared with the dealer.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "slot/kit/rules/Lines.h"

namespace gh::riches_sage {

enum RichesSage2_slotName {
    none = 0,
    RichesSage,
    福神,  // the village god
    童子,  // the golden boy
    童女,  // the jade girl
    鼓,    // the drum
    玉佩,  // the jade
    鞭炮,  // the firecrackers
    銅錢,  // the coins
    金發,  // the golden Fa
    銀發,  // the silver Fa
    舞獅,  // the lion
    紫發,  // the purple Fa, which splits before the board is judged
};

constexpr int kPaths = 9;
constexpr int kAllOver = 6;           // the count of an all-over award's key
constexpr int kLionKey = 110;         // the lion pays key 110 + lions counted
constexpr int kServerTableFrom = 81;  // a room table of fewer keys leaves the game's own in force
constexpr int kFreeGameLions = 3;

extern const Grid kGrid;
// Paths 1 to 9 read from the left, then the same read from the right as lines 10 to 18.
extern const LineTable kLines;
// Multiples of the line bet; count 6 is the all-over award of a symbol.
extern const PayTable kPays;

constexpr int PathOf(int line) {
    return (line - 1) % kPaths + 1;
}

// One reading of a line: the run from its start, Fa standing in, empty cells skipped while only Fa have been seen.
// `symbol` is the golden Fa for a run of Fa alone, the silver one once a silver Fa is among them.
Win ReadLine(const Board& board, int line, const PayTable& pays, double lineBet);

struct Lions {
    int count = 0;     // lions and golden Fa anywhere
    bool any = false;  // at least one real lion
    double odds = 0;   // the lion pay, as the table gives it: it is not scaled by the bet
    Cells cells;
};
Lions CountLions(const Board& board, const PayTable& pays);

struct AllOver {
    bool isOverAll = false;
    int symbol = 金發;
    int key = 0;  // symbol x 10 + 6, or 0 when lions and Fa fill the board
};
AllOver CheckOverAll(const Board& board);

struct Judgement {
    Outcome outcome;  // the better reading of each played path; the lion pay, when more than two count, in `extra`
    Lions lions;
    AllOver allOver;  // pays nothing of its own
    // The symbol of the greatest reading, the first read of equals (path by path, the left reading before the right),
    // even where a tie paid the path by its right reading; none without a win.
    int bigAward = none;
};

// `board` is the final board; `pays` the table in use.
Judgement Judge(const Board& board, const Stake& stake, const PayTable& pays = kPays);

// The symbol whose voice the win show gives: the big award's, once a cell the show animates holds it. The lines
// animate the cells their runs counted, an all-over board every cell. None when no animated cell holds it.
int VoicedSymbol(const Judgement& judgement, const Board& board);

// The room's table once it has kServerTableFrom keys, else the game's own.
PayTable PaysInUse(const std::map<int, int>& room);

// --- From the first board to the final one ---

// The way a purple Fa splits: its two halves fly to the reels beside it.
enum class PurpleFaChangeType { None = 0, 紫發直 = 1, 紫發橫 = 2, 紫發正斜 = 3, 紫發反斜 = 4 };

// One purple Fa, as the server sends it: four values.
struct PurpleSplit {
    PurpleFaChangeType type = PurpleFaChangeType::None;
    int Fa_1 = 金發;
    int Fa_2 = 銀發;
    int cell = 0;  // the purple Fa, which becomes a silver Fa
};

// Where the two halves land. The first half takes the cell on its own side (left and up, right and up, left and
// down for the three shapes) when the halves differ; two alike go together. Nothing for a split that can't be shown:
// a vertical one, an unknown shape, or one whose halves would leave the board.
struct SplitTargets {
    int Fa_1_Postion = 0;
    int Fa_2_Postion = 0;
    int golden = 0;  // where the golden half lands, and the silver one
    int silver = 0;
};
std::optional<SplitTargets> TargetsOf(const PurpleSplit& split);

// The board as it stands once every split that can be shown has been written, in order.
Board Split(Board board, const std::vector<PurpleSplit>& splits);

// For each reel, 1 + the row of its topmost golden Fa, or 0; reels that a bat marks (an entry 1) don't count.
using GoldenRows = std::array<int, 5>;
GoldenRows GoldenReels(const Board& board, const std::vector<int>& bats);
// Golden reels fill with golden Fa when two or more hold one, or one in a free game.
bool Expands(const GoldenRows& rows, bool freeGame);
int CountReels(const GoldenRows& rows);

// --- RichesSage5's lucky bags ---

enum LuckyBagItem { kBagAmount = 1, kBagMultiple = 2 };

// A bag stands on its cell and the next reel's cell of the same row.
struct LuckyBag {
    int cell = 0;
    int item = kBagAmount;
    int value = 0;
};
constexpr int kBagCells = 12;  // a bag's first cell lies on reels 0 to 3

struct Bags {
    std::vector<LuckyBag> bags;
    double amount = 0;    // the credit the bags hold
    double multiple = 0;  // the sum of their multipliers
};
Bags BagsOf(std::vector<LuckyBag> bags);
// The round's win with its bags: (wins + bag credit) x bag multiplier, a multiplier of 0 counting as 1.
double WithBags(double wins, const Bags& bags);

}  // namespace gh::riches_sage
