// LusterTokens' symbols, fifty lines and pays, and what a board of five reels by three rows wins: lines from the left,
// scatters that open free games, and casino chips that pay only in the chip game, a value chip its number times the
// line bet and a tier chip one of four multiples of the total bet. Plain code, shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::luster_tokens {

enum LTU_slotName {
    none = 0,
    Ace,
    Jack,
    Queen,
    King,
    Whisky,
    Poker,
    Dice,
    Boss,
    Jackpot,
    Wild,
    Scatter,
    Suitcase,  // opens in a free game
    BlueChip10,
    BlueChip25,
    BlueChip50,
    BlueChip100,
    BlueChip150,
    BlueChip200,
    BlueChip250,
    BlueChipMini,
    BlueChipSmall,
    BlueChipMedium,
    BlueChipBig,
    GreenChip10,  // a green chip is its blue twin plus 11; in the chip game it drops blue chips
    GreenChip25,
    GreenChip50,
    GreenChip100,
    GreenChip150,
    GreenChip200,
    GreenChip250,
    GreenChipMini,
    GreenChipSmall,
    GreenChipMedium,
    GreenChipBig,
};

enum class LTU_ChipType { None = 0, Blue = 1, Green = 2 };

constexpr int kScattersToStart = 3;
constexpr int kGreenOffset = GreenChip10 - BlueChip10;
constexpr int kChipKeyOffset = 110;
// The server's table replaces the game's own from this many entries.
constexpr std::size_t kServerEntries = 81;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet, with the value chips under symbol + 110.
extern const PayTable kPays;

// The line pays of a table, without the chips' values: for the help.
PayTable LinePaysOf(const PayTable& pays);

bool IsChip(int symbol);
bool IsBlueChip(int symbol);
bool IsGreenChip(int symbol);
// 0 to 3 for Mini, Small, Medium and Big; nothing for a value chip or another symbol.
std::optional<int> TierOf(int symbol);
// The number on a value chip.
int ChipValue(int symbol);
// The blue chip of a green one's value.
int GreenChipTransBlueChips(int symbol);

// What the four tier chips are worth at the live bet, from the room's list: the least total bet, then the multiples
// of the total bet for Big, Medium, Small and Mini. All 0 below the least bet, or when the list is short.
struct ChipTiers {
    double Big = 0, Medium = 0, Small = 0, Mini = 0;

    static ChipTiers At(double totalBet, const std::vector<double>& roomList);
    double Of(int tier) const;
};

struct ChipAwardInfo {
    bool isWin = false;  // the chips pay: the chip game is reported or runs
    int count_Chips = 0;
    double rate_Chips = 0;             // every chip on the board
    double rate_singleRoundChips = 0;  // what the chips won in this spin
    std::array<int, 15> ChipName{};
    std::array<LTU_ChipType, 15> ChipType{};
    std::vector<LTU_ChipType> newChipType;
    Cells pos_Chips;
    Cells pos_newChips;
    std::array<int, 6> axis_Chip{};  // entry r: 0, or the rank of reel r among the reels with new chips
    Cells GreenBonusChip;
    std::vector<Cells> BlueBonusChips;
};

struct ChipRound {
    bool reported = false;  // the server says the chip game is on
    bool running = false;   // it is being played on screen
    // Entry 0 the chip game's spins, 1 those played, 2 unread; from 3 on a group for each green chip that dropped
    // blue chips: its cell, n, then the n cells.
    std::vector<int> counts;
};

struct Evaluation {
    Outcome outcome;  // the lines; the chips' win is in `extra`
    Cells scatters;   // in cell order
    std::array<int, 6> axis_Scatter{};
    ChipAwardInfo chips;
    bool startsChipGame = false;  // the chips of this board start it and are held back until it pays them
};

// `previous` is the chip record that a running chip game carries from spin to spin. The chips are valued at
// `lineBet` and `tiers`. In a free game the lines pay at `multiplier`.
Evaluation AwardCal(const Board& final, const Board& first, const Stake& stake, const PayTable& pays,
                    const ChipRound& chipRound, const ChipAwardInfo& previous, const ChipTiers& tiers);

}  // namespace gh::luster_tokens
