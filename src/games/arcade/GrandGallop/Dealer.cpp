#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/GrandGallop/Rules.h"
#include "games/arcade/dealer/TableDealer.h"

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

class GrandGallopDealer : public TableDealer {
public:
    using TableDealer::TableDealer;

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
        std::iota(steps_.begin(), steps_.end(), 0);
        chance().Shuffle(steps_);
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
        std::vector<int> order(kHorses);
        std::iota(order.begin(), order.end(), 1);
        chance().Shuffle(order);
        const bool deadHeat = scenario == "dead-heat" || (scenario.empty() && chance().OneIn(kDeadHeatEvery));
        const bool falls = scenario == "fall" || (scenario.empty() && chance().OneIn(kFallEvery));
        const bool jackpot = scenario == "jackpot-multiple" || (scenario.empty() && chance().OneIn(kJackpotEvery));

        const auto from = [&](int at) { return std::vector(order.begin() + at, order.end()); };
        std::vector<int> first{order[0]}, second{order[1]}, rest = from(2);
        if (deadHeat) {
            first = {order[0], order[1]};
            second = {order[2]};
            rest = from(3);
        }
        std::vector<int> fallen;
        if (falls) {
            fallen.push_back(rest.back());
            rest.pop_back();
        }

        TableResult result;
        GameInfo& info = result.info;
        info.EnemyFightMove = first;
        info.PlayerFightMove = second;
        info.SlotIcon = fallen;
        info.WildMultiplier = rest;
        info.Prize = jackpot ? chance().Range(kSmallestJackpot, kLargestJackpot + 1) : 0;
        info.FreeGameMultiplier = chance().Range(0, kSongs);

        const std::vector<int> winners = WinningPairs(first, second);
        std::vector<int> multipliers;
        for (int pair = 0; pair < kPairs; ++pair) result.odds[pair] = Multiplier(steps_[pair]);
        for (const int pair : winners) {
            result.pays[pair] = result.odds[pair] * std::max(1, info.Prize);
            multipliers.push_back(Multiplier(steps_[pair]));
        }
        result.history = {.MainLamp = winners.empty() ? std::vector{kNoPair} : winners,
                          .PrizType = info.Prize,
                          .SubLamp = winners.empty() ? std::vector{0} : multipliers};
        result.record = fmt::format("{};{};{}", Join(first, ","), Join(second, ","), info.Prize);
        return result;
    }

    // The odds steps and the stakes in the records' order of pairs, then the jackpot win.
    std::string PlayInfo(const TableResult&, const Stakes& stakes, double jackpotWin) const override {
        std::vector<std::string> steps, amounts;
        for (const int pair : kRecordOrder) {
            steps.push_back(std::to_string(steps_[pair]));
            amounts.push_back(FormatNumber(stakes[pair]));
        }
        return fmt::format("{};{};{}", Join(steps, ","), Join(amounts, ","), FormatNumber(jackpotWin));
    }

    std::array<int, kPairs> steps_{};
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
    return DescribeTable(GameKind::GrandGallop, {"dead-heat", "fall", "jackpot-multiple"},
                         MakeDealer<GrandGallopDealer>, room);
}

}  // namespace gh::server
