// JesterPrizeRiot's symbols and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Ways.h"

namespace gh::jester_prize_riot {

enum JesterPrizeRiot_slotName { J = 1, Q, K, A, Rabbit, Seal, Bear, Elephant, Magician, Logo, Scatter };
enum class JPR_ExBonus { None, Normal, Marvelous, Dazzling, Bravo };

// The cells of the last three reels may carry a strongroom value: a prize, in bets, for the symbol that lies there.
constexpr int kFirstStrongroomCell = 6;
constexpr int kStrongroomCells = 9;
// The key of a strongroom prize among the wins of a history record.
constexpr int kStrongroomKey = 131;
constexpr int kScattersToStart = 3;
constexpr int kMostScatters = 5;

extern const Grid kGrid;
// Times the total bet and the number of ways.
extern const PayTable kPays;

JPR_ExBonus ExBonusOf(double value);
// Of a free game in which 3, 4 or 5 scatters have been collected, and the reverse; otherwise 0.
int MultiplierFor(int scatters);
int ScattersFor(int multiplier);

class Strongroom {
public:
    Strongroom() = default;
    // As sent, in tenths: nine values, and in a free spin nine more that they rise to. Only whole bets count.
    explicit Strongroom(std::vector<int> tenths) : tenths_(std::move(tenths)) {}

    // 0 for a cell without one.
    int ValueAt(int cell) const;
    int RaisedAt(int cell) const;
    // The cells whose values a win of this symbol collects: all that hold it, even beyond the end of its run.
    Cells Collected(const Board& board, int symbol) const;

private:
    int Entry(int index) const;

    std::vector<int> tenths_;
};

// Each win's amount is its ways and its strongroom values together, times the stake's multiplier.
Outcome AwardCal(const Board& board, const Strongroom& strongroom, const Stake& stake, bool inFreeGame);

}  // namespace gh::jester_prize_riot
