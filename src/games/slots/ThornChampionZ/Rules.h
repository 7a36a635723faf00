// ThornChampionZ's symbols and pays, and what a board wins: 243 ways paying multiples of the total bet, and roses that
// carry a credit, a jackpot or free games as the server dealt them. Plain code, shared with the dealer.
#pragma once

#include <string>

#include "slot/kit/rules/Grid.h"
#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::thorn_champion {

enum ThornChampionZ_slotName {
    None = 0,
    J,
    Q,
    K,
    A,
    Fan,
    Mask,
    Horse,
    Lady,
    Championz,
    Logo,
    Scatter,
    Wild,
    BlueRose,
    RedRose,
    OrangeRose,
    GoldenRose,
};

enum class TCZ_RoseType { None, BlueRose, RedRose, OrangeRose, GoldenRose };
enum class TCZ_Jackpot { None, Mini, Minor, Major, Mega, Grand };
inline constexpr int kJackpotLevels = 5;
inline constexpr int kRoseTypes = 4;

// What the server's prize number of a rose cell means: 2 to 6 are the jackpots, -1 free games, 0 and 1 a credit.
inline constexpr int kFreeGamePrize = -1;
inline constexpr int kFirstJackpotPrize = 2;

struct TCZ_RoseInfo {
    TCZ_RoseType type = TCZ_RoseType::None;
    int pos = 0;
    TCZ_Jackpot jackpot = TCZ_Jackpot::None;
    double award_Rate = 0;  // credit
    int freeGame_Amount = 0;
};

// Award codes of the record beyond the ways' symbol x 10 + reels: a rose's credit by its colour, and the jackpots.
inline constexpr int kBlueRoseCredit = 132;
inline constexpr int kRedRoseCredit = 142;
inline constexpr int kOrangeRoseCredit = 152;
inline constexpr int kMiniCode = 161;  // Minor 171, Major 181, Mega 191, Grand 201
inline constexpr int kCodeStep = 10;

extern const Grid kGrid;
// Per way, times the total bet. The scatter pays nothing.
extern const PayTable kPays;

bool IsRose(int symbol);
TCZ_RoseType RoseTypeOf(int symbol);
int RoseSymbol(TCZ_RoseType type);

// The rose credits of each cell, from the text between the broadcast's first two "!": numbers joined by ",", of which
// those that don't read are left out.
std::vector<double> ReadRoseCredits(const std::string& text);

// A rose on each rose cell, in cell order. The three lists are indexed by cell; a cell that one of them lacks carries
// nothing of it.
std::vector<TCZ_RoseInfo> RoseInfo(const Board& board, const std::vector<int>& prizes,
                                   const std::vector<int>& freeGames, const std::vector<double>& credits);

// The rose meter that wilds charge. The server counts its steps; the client follows that count in rounds with
// wilds. Once full it blooms at the next spin and starts again from its first stage.
struct TCZ_EnergyMeter {
    int maxGrowthStage = 3;
    int curGrowthStage = 0;
    bool isBloom = false;

    // Takes the server's count and returns the steps it rose by, which may be 0 or below. What goes past full is not
    // kept.
    int DrawTheWild(int serverCount);
    void Bloomed() { isBloom = false; }
};

// The ways wins, the scatters, and the roses' credits as `extra`. The scatters win from three, or whenever the server
// added free rounds.
Outcome AwardCal(const Board& board, const std::vector<TCZ_RoseInfo>& roses, double totalBet, bool roundsAdded = false);

}  // namespace gh::thorn_champion
