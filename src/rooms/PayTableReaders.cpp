#include "rooms/PayTableReaders.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "core/Stores.h"

namespace gh::pay_table {
namespace {

struct KeyRange {
    int first;
    int last;
};
using AwardSet = std::vector<KeyRange>;

constexpr int kChestLine = 120;
constexpr int kChestAward = 130;
constexpr int kFreeGame = 140;
constexpr int kFamilySize = 10;

// No award, then eleven symbols with counts 0 to 5, then the game's own.
AwardSet LineAwardsAnd(AwardSet awards) {
    awards.push_back({0, 0});
    for (int symbol = 1; symbol <= 11; ++symbol) awards.push_back({symbol * 10, symbol * 10 + 5});
    return awards;
}

int SwapChestFamilies(int key) {
    if (key >= kChestLine && key < kChestAward) return key + kFamilySize;
    if (key >= kChestAward && key < kFreeGame) return key - kFamilySize;
    return key;
}

OddsTable Completed(const std::vector<int>& list, const AwardSet& awards) {
    OddsTable sent = Pairs(list);
    OddsTable table;
    for (const auto [first, last] : awards) {
        for (int key = first; key <= last; ++key) table[SwapChestFamilies(key)] = sent[key];
    }
    return table;
}

constexpr int kPairBets = 15;
constexpr std::size_t kRaceListSize = 27;

std::vector<int> Slice(const std::vector<int>& list, int first, int count) {
    return {list.begin() + first, list.begin() + first + count};
}

}  // namespace

OddsTable Pairs(const std::vector<int>& list) {
    if (list.size() % 2 != 0) throw std::invalid_argument("The pay table's last key has no odds");
    OddsTable table;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        if (!table.emplace(list[i], list[i + 1]).second) throw std::invalid_argument("The pay table repeats a key");
    }
    return table;
}

OddsTable Positions(const std::vector<int>& list) {
    OddsTable table;
    int position = 0;
    for (const int odds : list) table[position++] = odds;
    return table;
}

OddsTable PositionsWithHalvedWilds(const std::vector<int>& list) {
    constexpr KeyRange kHalved = {37, 40};
    OddsTable table = Positions(list);
    for (auto& [position, odds] : table) {
        if (position >= kHalved.first && position <= kHalved.last) odds /= 2;
    }
    return table;
}

OddsTable PairsWithBarrels(const std::vector<int>& list) {
    constexpr int kBarrelKeys[] = {150, 151, 152, 153, 154, 160, 161, 162, 163, 164};
    OddsTable table = Pairs(list);
    std::vector<int> barrels;
    for (const int key : kBarrelKeys) barrels.push_back(table.at(key));
    Round().LeftWild_X = std::move(barrels);
    return table;
}

// A table short of the race card changes nothing: the odds and the card of the last race stay.
OddsTable HorseRace(const std::vector<int>& list) {
    if (list.size() < kRaceListSize) {
        LogError("獲取倍率表Error!");
        return Room().MagnificationForm;
    }
    OddsTable odds = Positions(Slice(list, 0, kPairBets));
    RaceCard& card = RaceCard::Get();
    card.Starter = list[kPairBets];
    card.Finisher = list[kPairBets + 1];
    card.Sprinter = list[kPairBets + 2];
    card.Weather = list[kPairBets + 3];
    card.ranking_location = Slice(list, kPairBets + 4, 8);
    return odds;
}

// A table without the first order is the server's slip, not the client's: the round goes on with the odds it had, and
// the bet time ends with its count all the same. One that breaks off in the second order still brings the odds and
// the first order; the second is what came of it.
OddsTable ClimbingRace(const std::vector<int>& list) {
    constexpr int kRunners = 6;
    constexpr std::size_t kOddsAndFirstOrder = kPairBets + kRunners;
    if (list.size() < kOddsAndFirstOrder) {
        LogError("獲取倍率表Error!");
        return Room().MagnificationForm;
    }
    Round().WheelInfo = Slice(list, kPairBets, kRunners);
    const int secondOrder = std::min<int>(kRunners, static_cast<int>(list.size() - kOddsAndFirstOrder));
    Round().LineMagnificationForm = Slice(list, kOddsAndFirstOrder, secondOrder);
    return Positions(Slice(list, 0, kPairBets));
}

OddsTable Ignored(const std::vector<int>&) {
    return {};
}

OddsTable FairwayAwards(const std::vector<int>& list) {
    return Completed(list, LineAwardsAnd({}));
}

OddsTable PoLaAwards(const std::vector<int>& list) {
    return Completed(list, LineAwardsAnd({{120, 125}, {130, 138}}));
}

OddsTable QuiverCubAwards(const std::vector<int>& list) {
    return Completed(list, LineAwardsAnd({{120, 125}, {130, 138}, {140, 140}}));
}

OddsTable AnchorOdysseyPlusAwards(const std::vector<int>& list) {
    return Completed(list, LineAwardsAnd({{120, 120}, {140, 140}}));
}

OddsTable LotusLadAwards(const std::vector<int>& list) {
    AwardSet awards = {{0, 0}, {95, 95}, {99, 99}, {101, 105}, {111, 112}, {140, 140}};
    for (int symbol = 1; symbol <= 8; ++symbol) {
        awards.push_back({symbol * 10 + 3, symbol * 10 + 5});
        awards.push_back({symbol * 10 + 9, symbol * 10 + 9});
    }
    return Completed(list, awards);
}

}  // namespace gh::pay_table
