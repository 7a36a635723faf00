// PrairieBison's symbols, forty lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include <optional>

#include "slot/kit/rules/Lines.h"

namespace gh::prairie_bison {

enum PB_slotName {
    Ten = 1,
    J,
    Q,
    K,
    A,
    Chameleon,
    Eagle,
    Moose,
    Wolf,
    Bonus,         // the scatter: on three reels it starts the free game, and it ends a line
    Buffalo_A,     // pays as itself; reels full of it start the respin game
    Buffalo_B,     // the wild; reels full of it start the respin game too
    Buffalo_Wild,  // a held reel's cells in the respin game, and the middle reel in the free game
};

constexpr int kRows = 4;
constexpr int kAllReels = 5;
constexpr int kMiddleReel = 2;
constexpr int kFreeGames = 10;
constexpr int kBonusReelsToStart = 3;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet.
extern const PayTable kPays;

// The award key of a run: 1 for three tens up to 33 for five Buffalo_B; 0 for a symbol that has none.
int AwardKey(int symbol, int count);
std::optional<PayTable::SymbolCount> SplitAwardKey(int key);
// The server's table as soon as it has a single entry, else the game's own.
PayTable PaysFrom(const ServerPays& server);
// The game's own table keyed by award.
ServerPays AwardPays();

// What runs when the board is judged.
struct Feature {
    bool freeGame = false;       // the middle reel is held by the free game's buffalo
    bool respin = false;         // the respin game runs
    std::vector<int> heldReels;  // the reels it holds, in order
    int art = 0;                 // its buffalo: Buffalo_A or Buffalo_B

    int HeldCount() const { return static_cast<int>(heldReels.size()); }
};

// The buffalos of a board: which reels are full of one kind, and the run of adjacent full reels among them.
struct BigWild {
    Cells allPosA, allPosB, allPosC;
    int wildTotalCount = 0;    // buffalo cells; 20 is the whole window
    std::vector<int> wildAll;  // full reels, ascending
    int _bigWildCnt = 0;       // the first run of two or more; 1 when there is none but a full reel; 0 with none
    int _bigWildPos = -1;      // its first reel
    int isWildLineAnim = 0;
    int wildslotNum = 0;  // the kind on the full reels

    bool StartsRespins() const { return _bigWildCnt > 1; }
    bool AllWild() const { return wildTotalCount == kGrid.CellCount(); }
};

// The board that the lines see: held reels of Buffalo_B turned wild, or else the free game's middle reel.
Board LineBoard(Board board, const Feature& feature);
// Counted on the line board, except that the free game's middle reel counts as a reel of Buffalo_B.
BigWild FindBigWild(Board board, const Feature& feature);
// What each line win is multiplied by: the held reels once the respin game runs, or a run that starts or grows it.
int LineMultiplier(const BigWild& big, const Feature& feature);
// Whether the respin game opens with this board, or grows.
bool GrowsRespins(const BigWild& big, const Feature& feature);

class PrairieBison_WinCalculate {
public:
    explicit PrairieBison_WinCalculate(const ServerPays& server = {}) : pays_(PaysFrom(server)) {}

    // The played lines and the bonus reels. The multiplier is taken from `big`, which is found on the same board.
    Outcome CalAllBingoLines(const Board& board, const Stake& stake, const Feature& feature, const BigWild& big) const;

    const PayTable& Pays() const { return pays_; }

private:
    Win CalLTR(const Board& board, const PayLine& line, const Stake& stake, int bonusRate) const;

    PayTable pays_;
};

}  // namespace gh::prairie_bison
