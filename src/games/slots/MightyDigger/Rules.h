// MightyDigger's symbols, twenty-five lines and pays, the awards of the mine carts, and what a board wins. Plain
// code, shared with the dealer.
#pragma once

#include <array>
#include <optional>

#include "slot/kit/rules/Lines.h"

namespace gh::mighty_digger {

enum MightyDigger_slotName {
    None = 0,
    Donkey,
    Pickaxe,
    Miner,
    Topaz,
    Ruby,
    Amethyst,
    Sapphire,
    Kettle,
    Lamp,
    Dynamite,  // the scatter: it ends a line, and blows up the cart above its reel
    WILD,
    FakeWild = 17,  // the wild that a dice cart plants on a cell, as it is drawn
    WILD2 = 18,
};

// What a mine cart carries. The amounts and the dice totals ride on the cart beside its code.
enum MightyDigger_Award {
    Ore = 116,
    Gold,
    Small,
    Medium,
    Large,
    WinSpins,    // the dice give that many respins
    Multiplier,  // the dice multiply the respins' line wins
    Wilds,       // the dice plant that many wilds for the respins
    GrandJackpot,
    SuperBonus,
};

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kTrainLength = 6;  // entry 0 has just left; entries 1 to 5 ride over reels 0 to 4
constexpr int kSuperBonusSpins = 3;
constexpr int kLocalPayEntries = 30;
constexpr int kServerPaysFrom = kLocalPayEntries + 1;
constexpr int kDieFaces = 6;
constexpr int kMostDice = 2 * kDieFaces;

extern const Grid kGrid;
extern const LineTable kLines;
extern const SymbolRoles kRoles;
// Multiples of the line bet, keyed symbol * 10 + run.
extern const PayTable kPays;
// Multiples of the total bet that the seven jackpot texts show, lowest first.
inline constexpr std::array<double, 7> kJackpotOdds{1, 3, 10, 30, 100, 300, 900};

// The room's table once it has more entries than the game's own, else the game's own.
PayTable PaysFrom(const ServerPays& server);

bool IsAmount(int award);  // Ore to Large: a multiple of the total bet
bool IsDice(int award);    // WinSpins, Multiplier, Wilds
// Two dice show a total above one die's faces.
inline int DiceFor(int total) {
    return total > kDieFaces ? 2 : 1;
}
// The faces that show `total` on `dice` dice (the second face is 0 with one die). Of the pairs that sum to it,
// `draw` (any number from 0) picks one, so the split never loops; a total that no face or pair can show is clamped
// to the nearest that can.
std::array<int, 2> SplitDice(int total, int dice, int draw);
// The faces that a cart's dice fall on, as many as the cart shows: a pair drawn for a total that one die could show
// splits it as well; one die shown for a total that needs two turns to no face (none).
std::optional<std::array<int, 2>> FacesShown(int total, int shownDice, int draw);
// A draw from 0 up to this picks every split of a total equally, for any number of splits that a total has.
inline constexpr int kDiceDraws = 60;

// The respin bonus as it stands after a round: `LeftWild_X` and `EnemyFightMove` of the broadcast.
struct Respins {
    int granted = 0;
    int played = 0;
    int multiplier = 1;
    Cells wilds;

    int Left() const { return std::max(granted - played, 0); }
};

// What the carts hit by one board pay, in credit, beside its lines.
struct CartPay {
    double amounts = 0;  // of amount carts
    double jackpot = 0;  // a grand-jackpot cart, or all five carts blown up
};
// `carts` and `values` are the train as broadcast; `hit` the reels whose carts blow up with this board, and
// `before` those already blown up in the feature running.
CartPay PayCarts(const std::vector<int>& carts, const std::vector<int>& values, const std::vector<int>& hit,
                 const std::vector<int>& before, double totalBet, double jackpot);

class MightyDigger_WinCalculate {
public:
    explicit MightyDigger_WinCalculate(const ServerPays& server = {}) : pays_(PaysFrom(server)) {}

    // The played lines, left to right; each multiplied by the stake's multiplier (the super bonus's, or the respin
    // bonus's). The dynamites are the scatters, one per reel.
    Outcome Evaluate(const Board& board, const Stake& stake) const;

    const PayTable& Pays() const { return pays_; }

private:
    PayTable pays_;
};

// The reels that show a dynamite.
std::vector<int> DynamiteReels(const Board& board);
// Per reel, how many dynamites the board shows up to that reel's last one, counting reel by reel from the top; 0 for a
// reel without one. The sixth entry stays 0.
std::array<int, 6> DynamiteMarks(const Board& board);
// Whether the board's dynamites win, which sounds them as the wins are shown: any dynamite while no cart of the feature
// has been awarded; after that the highest reel with a dynamite must not be that of the cart awarded last. `awarded`
// holds the reels of the awarded carts in the order they were awarded.
bool DynamitesWin(const Board& board, const std::vector<int>& awarded);
// The awarded carts of a respin bonus taken up, in the order the feature counts them: the respins' cart while respins
// remain and the multiplier's from 2 up, by reel, then the wilds' carts while their wilds stand. A cart blown up beside
// them that gives none of these is not among them, though its reel is held. `carts` is the train, entry r + 1 over
// reel r.
std::vector<int> CartsTakenUp(const std::vector<int>& carts, int respinsLeft, int multiplier, bool wildsStand);
// Above this mark a free reel's dynamite no longer holds the reel back.
constexpr int kMarkForSuspense = 5;

}  // namespace gh::mighty_digger
