/*
 * Deals the rounds of a race table on the server. OpenRound draws the odds, predictions, weather
 * and race script, which PayTable flattens into one list of numbers; Draw later picks the
 * finishing order and passes it to Finish for the result. Draw reads neither the script nor the
 * predictions, so they do not settle who wins.
 */
#include <algorithm>
#include <numeric>

#include "games/arcade/GrandGallop/Rules.h"
#include "games/arcade/pairs/dealer/PairRaceDealer.h"

namespace gh::server {
namespace {

using namespace grand_gallop;

constexpr int kWeathers = 4;
constexpr int kPlayerModes = 2;
constexpr int kTrackModes = 3;
constexpr int kSongs = 4;
constexpr int kDeadHeatEvery = 12;
constexpr int kFallEvery = 8;
constexpr int kJackpotEvery = 40;
constexpr int kSmallestJackpot = 2, kLargestJackpot = 5;

class GrandGallopDealer : public PairRaceDealer {
public:
    using PairRaceDealer::PairRaceDealer;

    // The list has no separators, so each part is found by position: steps, three predictions, one
    // weather, then the script. A number added in between shifts everything after it.
    std::vector<int> PayTable() override {
        std::vector<int> list(steps_.begin(), steps_.end());
        list.insert(list.end(), predictions_.begin(), predictions_.end());
        list.push_back(weather_);
        list.insert(list.end(), script_.begin(), script_.end());
        return list;
    }

private:
    // The odds and the race are fixed before betting opens; the placings only when the bets are in.
    void OpenRound() override {
        DealSteps();
        // Predictions number the horses from 1, while the script below counts them from 0.
        for (int& prediction : predictions_) prediction = chance().Range(1, kHorses + 1);
        weather_ = chance().Range(1, kWeathers + 1);
        std::array<int, kHorses> order{};
        std::iota(order.begin(), order.end(), 0);
        chance().Shuffle(order);
        std::ranges::copy(order, script_.begin());
        script_[kHorses] = chance().Range(0, kPlayerModes);
        script_[kHorses + 1] = chance().Range(0, kTrackModes);
    }

    TableResult Draw(const std::string& scenario) override {
        const std::vector<int> order = RandomOrder();
        // Naming a scenario switches the other chances off; without one the three are drawn
        // independently and can meet in one round.
        const bool deadHeat = scenario == "dead-heat" || (scenario.empty() && chance().OneIn(kDeadHeatEvery));
        const bool falls = scenario == "fall" || (scenario.empty() && chance().OneIn(kFallEvery));
        const bool jackpot = scenario == "jackpot-multiple" || (scenario.empty() && chance().OneIn(kJackpotEvery));

        const auto from = [&](int at) { return std::vector(order.begin() + at, order.end()); };
        RacePlacings placings{.first = {order[0]}, .second = {order[1]}, .rest = from(2)};
        if (deadHeat) {
            placings.first = {order[0], order[1]};
            placings.second = {order[2]};
            placings.rest = from(3);
        }
        // Must follow the dead heat, which rebuilds the rest: order 3,0,5,1,2,4 then gives first 3
        // and 0, second 5, rest 1,2,4, and the fall moves 4 out of the rest.
        if (falls) {
            placings.fallen.push_back(placings.rest.back());
            placings.rest.pop_back();
        }
        placings.jackpot = jackpot ? chance().Range(kSmallestJackpot, kLargestJackpot + 1) : 0;
        TableResult result = Finish(placings);
        result.info.FreeGameMultiplier = chance().Range(0, kSongs);
        return result;
    }

    std::array<int, 3> predictions_{};
    int weather_ = 1;
    std::array<int, kScriptLength> script_{0, 1, 2, 3, 4, 5, 0, 0};
};

}  // namespace

DealerDescriptor DescribeGrandGallopDealer() {
    RoomInfo room = DefaultTable();
    room.BetUnit = "1_10_100";
    room.MinRateLimit = 1;
    room.MinStartRateLimit = 1;
    room.MaxRateLimit = 1000;
    // These names must match the strings Draw compares.
    return DescribeTable(GameKind::GrandGallop, {"dead-heat", "fall", "jackpot-multiple"},
                         MakeDealer<GrandGallopDealer>, room);
}

}  // namespace gh::server
