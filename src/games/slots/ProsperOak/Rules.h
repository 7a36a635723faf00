// ProsperOak's symbols and pays, and what a board wins on its 243 ways. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Ways.h"

namespace gh::prosper_oak {

// Eight is also the blank beside a free game's big animal; MonkeyBig to DragonBig are that animal's cells.
enum PO_slotName {
    SCATTER = 1,
    Wild,
    FeatureWild,
    Eight,
    J,
    K,
    Q,
    A,
    Monkey,
    Horse,
    Tiger,
    Phoenix,
    Dragon,
    GDHorse,
    GDTiger,
    GDPhoenix,
    GDDragon,
    MonkeyBig,
    HorseBig,
    TigerBig,
    PhoenixBig,
    DragonBig
};
enum class PO_FreeType { None, Monkey, Horse, Tiger, Phoenix, Dragon };

constexpr int kScattersToStart = 3;
constexpr int kFeatureWildWays = 3;
constexpr int kTopLevel = 5;

extern const Grid kGrid;
// Keyed as the server keys them: 3 x group + reels - 2, the groups from Eight (0) to SCATTER (14).
extern const std::map<int, double> kPays;

// The pay key of a symbol's run over so many reels; 0 below three. J to A share J's keys, Horse to Dragon Horse's.
int PayKeyOf(int symbol, int reels);
// The spins and the animal of each free type; the animal's big cells.
int FreeSpinsOf(PO_FreeType type);
int AnimalOf(PO_FreeType type);
int BigFormOf(PO_FreeType type);

// Ways: a wild counts one way for every symbol, the scatter too, and a feature wild three; wilds alone make a run. Each
// symbol of the J and Horse groups pays on its own. Ways pay on the bet unit, the scatter on the total bet. In a free
// game a reel of the big animal and blanks counts three for its animal. `pays` is the server's table once it has an
// entry.
Outcome AwardCal(const Board& board, const Stake& stake, bool freeGame, const std::map<int, double>& pays = kPays);

// The blur strip: the ordinary animals turn golden one by one with the level.
std::vector<int> StripAt(int level);

}  // namespace gh::prosper_oak
