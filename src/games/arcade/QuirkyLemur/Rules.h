// What the client and the dealer both know of QuirkyLemur, the race of six climbing monkeys: the pairs and the odds
// ladder of the races of six, which pairs a finish pays and what the race shows at its middle, and the recent
// results' strip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "games/arcade/pairs/rules/PairRules.h"

namespace gh {

// The event of a race, from its placings.
GH_ENUM(QuirkyLemur_GameType, None, Normal, Eagle, EagleFall, ApeRegentJP, ApeRegentMulti, ApeRegentJPMulti,
        ApeRegentJPFall, ApeRegentMultiFall, ApeRegentJPMultiFall);

namespace quirky_lemur {

// The pairs, their keys and the odds ladder of the races of six.
using namespace pair_race;

inline constexpr int kMonkeys = pair_race::kRunners;
inline constexpr auto& kPairMonkeys = pair_race::kPairRunners;

// The pairs in the order of every per-pair list. Pair i is staked under bet key i + 1.
enum QuirkyLemur_EGameResult {
    QL_1_6,
    QL_1_5,
    QL_1_4,
    QL_1_3,
    QL_1_2,
    QL_2_6,
    QL_2_5,
    QL_2_4,
    QL_2_3,
    QL_3_6,
    QL_3_5,
    QL_3_4,
    QL_4_6,
    QL_4_5,
    QL_5_6,
};

// The pay-table reply: the fifteen pairs' odds steps, then two orders of the six monkey indexes (0 to 5, leader
// first) that the race runs through before its finish.
inline constexpr int kFirstOrderAt = kPairs;
inline constexpr int kSecondOrderAt = kPairs + kMonkeys;
inline constexpr int kPayTableLength = kPairs + 2 * kMonkeys;

// A race as the server sends it, monkey numbers 1 to 6.
struct Placings {
    std::vector<int> first;   // several when they share it
    std::vector<int> second;  // may be empty
    std::vector<int> fallen;  // carried off by eagles
    std::vector<int> rest;    // the other places, in order
    int jackpot = 0;          // the jackpot multiple, 0 for none
    int banker = 0;           // 2 sends an eagle over the race
};

// A number outside 1 to 6 is logged and left out.
Placings Bounded(const Placings& placings);

// What the client makes of a race.
struct RaceAward {
    std::vector<int> pairs;  // the winning pairs: the first places among themselves, then each with every second
    int odd = 0;             // the sum of their multipliers
    int jackpot = 0;
    QuirkyLemur_GameType kind = QuirkyLemur_GameType::None;
};

QuirkyLemur_GameType KindOf(const Placings& placings);
// `multipliers` is the pay table keyed by pair; a pair missing from it adds nothing to the sum.
RaceAward Award(const Placings& placings, const std::map<int, int>& multipliers);

// Turns the pay table's odds steps into multipliers, in pair order, up to the first step the ladder lacks: that one
// and those after it are left as they are.
void ConvertOdds(std::map<int, int>& table);

// The winning pairs as the players write them: the first monkeys run together, a "-", then the second ones that are
// not among the first: "2-5", "12-3".
std::string TransAwardToString(const std::vector<int>& pairs);

// The race's board lists the pairs in ascending order, 1-2, 1-3 ... 5-6: the icon of a pair.
int BoardIconOf(int pair);

// One race of the recent results' strip.
struct QuirkyLemur_HistoryObj {
    std::vector<int> AwardList;  // the winning pairs
    std::vector<int> OddsList;   // the multipliers; the strip shows their sum
    int jackpot = 0;
};

inline constexpr int kHistoryEntries = 5;

// The strip's races: the race just finished first when there is one, then the server's recent results, five in all.
std::vector<QuirkyLemur_HistoryObj> HistoryList(const std::vector<QuirkyLemur_HistoryObj>& recent,
                                                const QuirkyLemur_HistoryObj* finished);

// The strip's tag of a race: "Jackpot" with "X3", "Multiplex" for several pairs, or nothing.
struct HistoryTag {
    std::string tag;
    std::string multiple;
};
HistoryTag TagOf(const QuirkyLemur_HistoryObj& race);

// The result board's first and second places, as the pair is written: one first and one second lower number first,
// otherwise each place in ascending order. "2" and "5" for a first 5 and a second 2.
struct BoardPlaces {
    std::string first, second;
};
BoardPlaces PlacesOnTheBoard(std::vector<int> first, std::vector<int> second);

}  // namespace quirky_lemur
}  // namespace gh
