// The layouts in which a game server sends its odds, each read into the table that the game looks awards up in.
#pragma once

#include <map>
#include <vector>

#include "base/Shared.h"

namespace gh {

using OddsTable = std::map<int, int>;

// Throws on a list that it can't read, and has then stored nothing.
using PayTableReader = OddsTable (*)(const std::vector<int>& list);

// What GrandGallop's pay-table reply says about the coming race besides the odds.
struct RaceCard : Shared<RaceCard> {
    int Starter = 0;
    int Finisher = 0;
    int Sprinter = 0;
    int Weather = 0;
    std::vector<int> ranking_location;  // six horses in the order of their places, then two modes
};

namespace pay_table {

// Key, odds, key, odds, ...
OddsTable Pairs(const std::vector<int>& list);
// A value's position is its key.
OddsTable Positions(const std::vector<int>& list);
// Positions, with the wild and two-scatter awards (37 to 40) halved.
OddsTable PositionsWithHalvedWilds(const std::vector<int>& list);
// Pairs; the ten barrel multipliers among them also go to the round store's LeftWild_X.
OddsTable PairsWithBarrels(const std::vector<int>& list);
// The positions of fifteen pair bets, followed by the RaceCard.
OddsTable HorseRace(const std::vector<int>& list);
// The same, followed by two orders of six runners for the round store's WheelInfo and LineMagnificationForm. A
// table too short for the first order leaves the pay table as it is.
OddsTable ClimbingRace(const std::vector<int>& list);
// For a game that prices its wins from a table of its own.
OddsTable Ignored(const std::vector<int>& list);

// Pairs completed to a fixed set of awards: an award left out pays 0, and other keys are dropped. Where the set has
// chest awards, the server's families 120 and 130 trade places.
OddsTable FairwayAwards(const std::vector<int>& list);
OddsTable PoLaAwards(const std::vector<int>& list);
OddsTable QuiverCubAwards(const std::vector<int>& list);
OddsTable AnchorOdysseyPlusAwards(const std::vector<int>& list);
OddsTable LotusLadAwards(const std::vector<int>& list);

}  // namespace pay_table
}  // namespace gh
