// The rules that LuckyMaru3 and HoardOfTolan share: six reels of five rows, a top reel over the middle four, tall and
// framed symbols, ways from the first reel, cascades, and a symbol that raises the multiplier.
#pragma once

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::top_reel_cascade {

// Cells are numbered reel by reel; each of the middle reels begins with the top reel's cell above it.
inline const Grid kGrid = Grid::OfHeights({5, 6, 6, 6, 6, 5});
inline constexpr int kCellCount = 34;
inline constexpr int kColumns = 6;
inline constexpr int kRows = 5;
inline constexpr int kLongest = 4;

// The seven reels that move. Reel 0 is the top reel, and 1 to 6 are the columns.
inline constexpr int kTopReel = 0;
// In the direction of travel: a column from the top, the top reel from the right.
const Cells& CellsOfReel(int reel);
int ReelOfCell(int cell);

// Symbols 1 to kPlainSymbols only pay.
inline constexpr int kPlainSymbols = 10;
inline constexpr int kBooster = 11;  // the cat, the chieftain
inline constexpr int kWild = 12;
inline constexpr int kScatter = 13;
inline constexpr int kSameAsAbove = 14;  // on the wire: this cell continues a tall symbol

inline constexpr int kBoost = 2;  // what each booster adds to the multiplier
inline constexpr int kFreeGameMultiplier = 2;
inline constexpr int kScattersToTease = 3;
inline constexpr int kScattersToWin = 4;

enum class Box { None, Copper, Silver, Gold };

// One cell of a symbol. Only the lowest cell of a tall one, its head, counts in a way.
struct Piece {
    int symbol = 0;
    int length = 1;
    int part = 1;  // from the top
    Box box = Box::None;

    bool IsHead() const { return part == length; }
    bool operator==(const Piece&) const = default;
};
using Pieces = std::vector<Piece>;

// The wire's id of a symbol's top cell.
int CellId(int symbol, Box box = Box::None);

// How a cell that continues the one before it is read.
enum class Runs {
    // Within its step: a step's first cell continues nothing, and the cells of a run past four are parts without a
    // head, all four cells long.
    WithinStep,
    // As the ids were sent, one list: a cell continues the one before it in whatever step or reel that lies, one part
    // further and one cell longer, and the cells of the run above it take that length. A run of five reads 4, 4, 4, 4,
    // 5; from six on the four nearest the new cell take four and those above them one, and the new cell reads 4.
    AsSent,
    // As AsSent, and read as every other cell is: a length past four is taken as four. So the new cell of a run of five
    // is no head, and the cell above it, the fourth, is the symbol's head.
    AsSentReadAsFour,
    // As a game's records draw it: within its step, and a run's length grows on past four. From five on the cells
    // before the new one are drawn each alone, but when the new cell is one of the step's first five, where they stand
    // as a symbol of four; the new cell is drawn alone.
    InRecords,
};

// A board per whole 34 ids; what is left over is ignored.
std::vector<Pieces> DecodeSteps(const std::vector<int>& ids, Runs runs = Runs::WithinStep);
// The cells that the symbol with this head covers within its reel, from the top.
Cells CellsUnder(const Pieces& board, int head);

struct ScatterIconInfo {
    Cells cells;
    int Scatter_Count = 0;       // reels that hold one
    int Spot_Light_ReelNum = 0;  // the third of those reels; the columns to its right are teased
    int FreeGame_WinSpin = 0;

    bool Teases(int reel) const { return Scatter_Count >= kScattersToTease && reel > Spot_Light_ReelNum; }
};

// One step of a cascade.
struct GameResult {
    Pieces board;
    std::vector<Win> wins;  // one per winning cell of the first reel; amounts are before the multiplier
    Cells winners;          // heads, in cell order
    Cells changing;         // those of them that stay: their frame turns to gold, or they turn wild
    Cells removed;
    Cells newBoosters;   // the heads that raise the multiplier in this step; in a free game also without a win
    int Multiplier = 1;  // what the step's win is multiplied by
    double original_totalWin = 0;
    double count_totalWin = 0;
    ScatterIconInfo Scatter_Info;

    bool IsWin() const { return !wins.empty(); }
    // Where the symbol in this cell lies in the next step, unless it is removed.
    int LandingCell(int cell) const;
};

// What multiplies a step in which no booster counts: one that wins without a booster, or one without a win. "The last
// step's" is 0 after a step without boosters.
enum class Carry {
    FreeGameValue,         // in a free game the free game's value, otherwise the last step's, at least 1
    LastAndFreeGameValue,  // the last step's, and in a free game the free game's value on top; at least 1
};

// Works through the steps of one spin.
class WinCalculate {
public:
    // `carried` is the free game's value that a free spin starts with; 0 for a paid spin.
    WinCalculate(PayTable pays, double totalBet, int carried = 0, Carry carry = Carry::FreeGameValue);

    const GameResult& Check_GameResult(Pieces board);

    const std::vector<GameResult>& Steps() const { return steps_; }
    double Total() const;
    // The free game's value by now: what it started with, and 2 for each booster that has counted.
    int Meter() const { return meter_; }

private:
    std::optional<Win> WayFrom(const Pieces& board, int start) const;
    void CountBoosters(GameResult& step);

    PayTable pays_;
    double totalBet_;
    bool free_;
    int carried_;
    Carry carry_;
    int meter_;
    int last_ = 0;    // the multiplier of the last step, if it held boosters
    Cells followed_;  // where the last step's boosters, but for a chain, lie now
    std::vector<GameResult> steps_;
};

// Pays are multiples of the total bet, per way. The server sends hundredths, and holds if its table is whole.
PayTable PaysInForce(const PayTable& own, const ServerPays& server);

}  // namespace gh::top_reel_cascade
