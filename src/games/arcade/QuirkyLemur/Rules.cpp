/*
 * Works out what a race's placings mean: its kind, the winning pairs with their summed odds, and
 * the texts and icons that show it. Every function works from its arguments and fixed tables and
 * keeps no state between calls. Bounded drops monkey numbers out of range; KindOf and Award take
 * the placings as given and don't filter them again.
 */
#include "games/arcade/QuirkyLemur/Rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Strings.h"

namespace gh::quirky_lemur {
namespace {

constexpr int kEagleFlyOver = 2;

// Keeps the order and any repeats of the numbers that pass; place serves only the warning.
std::vector<int> Monkeys(const std::vector<int>& numbers, std::string_view place) {
    std::vector<int> kept;
    for (const int number : numbers) {
        if (number >= 1 && number <= kMonkeys) {
            kept.push_back(number);
        } else {
            LogWarning("QuirkyLemur: monkey {} among the {} is left out", number, place);
        }
    }
    return kept;
}

// Adds nothing when PairOf has no pair for the two numbers.
void AddPair(std::vector<int>& pairs, int a, int b) {
    if (const auto pair = PairOf(a, b)) pairs.push_back(*pair);
}

}  // namespace

Placings Bounded(const Placings& placings) {
    // Copying the whole first carries over the fields that aren't lists of monkeys, such as
    // jackpot and banker.
    Placings kept = placings;
    kept.first = Monkeys(placings.first, "first");
    kept.second = Monkeys(placings.second, "second");
    kept.fallen = Monkeys(placings.fallen, "fallen");
    kept.rest = Monkeys(placings.rest, "others");
    return kept;
}

QuirkyLemur_GameType KindOf(const Placings& placings) {
    using enum QuirkyLemur_GameType;
    const bool jackpot = placings.jackpot >= 1;
    const bool falls = !placings.fallen.empty();
    const bool several = placings.first.size() > 1;
    constexpr QuirkyLemur_GameType kKinds[2][2][2] = {
        {{Normal, ApeRegentMulti}, {EagleFall, ApeRegentMultiFall}},
        {{ApeRegentJP, ApeRegentJPMulti}, {ApeRegentJPFall, ApeRegentJPMultiFall}},
    };
    // Each flag indexes as 0 or 1: a jackpot of 3, none fallen and two firsts reads
    // kKinds[1][0][1], ApeRegentJPMulti. The banker counts only when all three flags are off.
    const QuirkyLemur_GameType kind = kKinds[jackpot][falls][several];
    return kind == Normal && placings.banker == kEagleFlyOver ? Eagle : kind;
}

RaceAward Award(const Placings& placings, const std::map<int, int>& multipliers) {
    RaceAward award{.jackpot = placings.jackpot, .kind = KindOf(placings)};
    const std::vector<int>& first = placings.first;
    // Tied winners pair with one another before they pair with the seconds: firsts 1 and 2 with
    // second 3 try 1-2, 1-3, 2-3.
    if (first.size() > 1) {
        for (std::size_t i = 0; i < first.size(); ++i) {
            for (std::size_t j = i + 1; j < first.size(); ++j) AddPair(award.pairs, first[i], first[j]);
        }
    }
    for (const int winner : first) {
        for (const int second : placings.second) AddPair(award.pairs, winner, second);
    }
    for (const int pair : award.pairs) {
        const auto odds = multipliers.find(pair);
        // A pair without odds stays in the award but adds nothing to the sum.
        if (odds != multipliers.end()) award.odd += odds->second;
    }
    return award;
}

// Replaces each index by its multiple in place, so a table must go through only once. The first
// pair that is missing or out of range ends the work, with the earlier ones already converted.
void ConvertOdds(std::map<int, int>& table) {
    for (int pair = 0; pair < kPairs; ++pair) {
        const auto entry = table.find(pair);
        if (entry == table.end() || entry->second < 0 || entry->second >= kPairs) return;
        entry->second = Multiplier(entry->second);
    }
}

// Pairs (1,2), (1,3) and (2,3) give firsts 1, 2 and seconds 2, 3; the 2 already stands on the
// left, so the text is "12-3". No valid pairs give "-".
std::string TransAwardToString(const std::vector<int>& pairs) {
    std::vector<int> firsts, seconds;
    for (const int pair : pairs) {
        if (pair < 0 || pair >= kPairs) continue;
        firsts.push_back(kPairMonkeys[pair].first);
        seconds.push_back(kPairMonkeys[pair].second);
    }
    const auto distinctSorted = [](std::vector<int>& list) {
        std::ranges::sort(list);
        // Unique drops only neighbouring repeats, hence the sort before it; the binary search
        // below needs the order too.
        list.erase(std::unique(list.begin(), list.end()), list.end());
    };
    distinctSorted(firsts);
    distinctSorted(seconds);
    std::erase_if(seconds, [&](int monkey) { return std::ranges::binary_search(firsts, monkey); });
    return Join(firsts, "") + "-" + Join(seconds, "");
}

// The position of the pair in kRecordOrder, or -1 when it isn't there.
int BoardIconOf(int pair) {
    const auto found = std::ranges::find(kRecordOrder, pair);
    return found == kRecordOrder.end() ? -1 : static_cast<int>(found - kRecordOrder.begin());
}

std::vector<QuirkyLemur_HistoryObj> HistoryList(const std::vector<QuirkyLemur_HistoryObj>& recent,
                                                const QuirkyLemur_HistoryObj* finished) {
    std::vector<QuirkyLemur_HistoryObj> list;
    // The finished race, if given, goes in front and takes one of the kHistoryEntries places.
    if (finished) list.push_back(*finished);
    for (const QuirkyLemur_HistoryObj& race : recent) {
        if (std::ssize(list) == kHistoryEntries) break;
        list.push_back(race);
    }
    return list;
}

HistoryTag TagOf(const QuirkyLemur_HistoryObj& race) {
    // The jackpot is tested first, so a race with a jackpot of 3 and several pairs shows "X3", not
    // Multiplex.
    if (race.jackpot != 0) return {"Jackpot", fmt::format("X{}", race.jackpot)};
    if (race.AwardList.size() > 1) return {"Multiplex", ""};
    return {};
}

BoardPlaces PlacesOnTheBoard(std::vector<int> first, std::vector<int> second) {
    // One monkey on each side is shown lower number first, whichever won: 5 and 2 become "2" and
    // "5". Otherwise each side is sorted by itself, so 5, 3 and 2 become "35" and "2".
    if (first.size() == 1 && second.size() == 1 && second[0] < first[0]) {
        std::swap(first[0], second[0]);
    } else {
        std::ranges::sort(first);
        std::ranges::sort(second);
    }
    return {Join(first, ""), Join(second, "")};
}

}  // namespace gh::quirky_lemur
