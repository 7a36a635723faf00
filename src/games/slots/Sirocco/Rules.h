// Sirocco's symbols, twenty lines and pays, and what a board of five reels by four rows wins: lamp wilds that give
// respins, ring scatters that open the free game, and lamps that it collects. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::sirocco {

enum Sirocco_slotName {
    None = 0,  // an empty cell: it stands in for the line's symbol until that is known
    Sirocco,
    Princess,
    Carpet,
    SilverCup,
    Knife,
    Ruby,
    MoneyBag,
    Club,
    Diamond,
    Heart,
    Spade,
    Wild,
    LampWild,     // grows into a lamp sprite over its reel, which walks one reel left at each roll
    RingScatter,  // three or more open the free game
    Lamp,         // collected in the free game
};

// The round's game mode, as the server sends it.
enum class Mode { Normal = 0, Respin = 1, FreeGame = 2, BoughtFreeGame = 3 };

constexpr int kScattersToStart = 3;
// Lamps a free game starts with, won by ring scatters and bought.
constexpr int kLampsWon = 2;
constexpr int kLampsBought = 3;
constexpr int kMaxLampCount = 8;

extern const Grid kGrid;
extern const LineTable kLines;
// Multiples of the line bet. The server's table is never used.
extern const PayTable kPays;

// Lamp wilds. A reel whose four cells are lamp wilds holds a standing lamp sprite; a lamp wild on a reel with other
// symbols is new and extends into a sprite.
struct Sirocco_ReSpinInfo {
    bool IsLampSpriteExtend = false;
    bool IsLampSpriteLeft = false;
    int ReSpinLeft = 0;  // the largest reel with a lamp wild; at least 1 with a free-game trigger
    Cells LampExtend_Position;
    std::vector<int> LampSprite_Position;  // a reel for each lamp wild recorded

    bool LampExtend_inRollCheck(int reel) const;
};

struct Sirocco_ScatterInfo {
    bool isBingo = false;
    int Scat_Count = 0;
    Cells Scat_Postion;
    std::array<int, 6> Scat_Axis{};  // entry r: the ring scatters on reels 0 to r
};

// The free game's record. It outlives a spin: the free game's entry and exit replace it.
struct Sirocco_FreeGameInfo {
    int Mode = 0;           // 0 none, 2 won, 3 bought
    double Award = 0;       // line wins added since it was made, each times ExOdds
    double FeatureWin = 0;  // the spin that opened the free game
    double BetUnit = 0;
    int ExOdds = 1;  // the line multiplier; each new lamp wild of a free game adds 1
    bool IsLamp = false;
    int LampNum = 0;
    Cells LampList;
};

struct Evaluation {
    Outcome outcome;  // the lines; the ring scatters pay nothing
    Sirocco_ScatterInfo scatter;
    Sirocco_ReSpinInfo respin;
};

// Checks the lamp wilds, the ring scatters and the lamps, then scores the played lines at the free-game record's
// multiplier, which the new lamp wilds of a free game (`mode` 2 or above) have raised first. The lamps and the award
// are written into `freeGame`.
Evaluation Evaluate(const Board& board, const Stake& stake, int mode, Sirocco_FreeGameInfo& freeGame);

// The lamp wilds alone: the respin record that a stored board gives.
Sirocco_ReSpinInfo ReSpingCheck(const Board& board);

// The level of a winning line for its sound: 1 for Sirocco down to 5 for the suits; nothing for other symbols.
std::optional<int> CalculateSingleAwardLineLevel(int symbol, int count);
// The distinct levels of the lines, in order.
std::vector<int> CalculateAwardLinesLevels(const std::vector<Win>& wins);

}  // namespace gh::sirocco
