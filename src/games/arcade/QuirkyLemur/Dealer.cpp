/*
 * Plays the server's part for this game: it deals the odds and the two climbing orders for a
 * round, then draws the placings that end it. A scenario's name picks a recipe of events, and Draw
 * turns the recipe into placings by taking monkeys from one shuffled order, so none is placed
 * twice. The short table spans two rounds: Draw notes the scenario, Settle sets a flag from it,
 * and the next OpenRound uses the flag up.
 */
#include <algorithm>
#include <numeric>

#include "games/arcade/QuirkyLemur/Rules.h"
#include "games/arcade/pairs/dealer/PairRaceDealer.h"

namespace gh::server {
namespace {

using namespace quirky_lemur;

constexpr int kEagleEvery = 8;
constexpr int kFallEvery = 9;
constexpr int kJackpotEvery = 25;
constexpr int kSeveralEvery = 12;
constexpr int kSharedSecondEvery = 10;
constexpr int kSmallestJackpot = 2, kLargestJackpot = 5;
constexpr int kEagleMark = 2;
// What a short table sends: the pairs' odds and a part of the first order.
constexpr int kShortTable = kPayTableLength - 7;

// The races of the scenarios by their events; the stock ones, and none, are drawn at random.
struct RaceRecipe {
    // The flags combine freely, and with none set the race has one first, one second and no event.
    bool eagle = false, fall = false, jackpot = false, several = false, sharedSecond = false, noSecond = false;
};

std::optional<RaceRecipe> RecipeOf(const std::string& scenario) {
    // The names must match those listed in DescribeQuirkyLemurDealer; one that is missing here
    // would run as a plain race.
    const std::pair<std::string_view, RaceRecipe> kRecipes[] = {
        {"normal", {}},
        {"eagle", {.eagle = true}},
        {"eagle-fall", {.fall = true}},
        {"ape-regent-jp", {.jackpot = true}},
        {"ape-regent-multi", {.several = true}},
        {"ape-regent-jp-multi", {.jackpot = true, .several = true}},
        {"ape-regent-jp-fall", {.fall = true, .jackpot = true}},
        {"ape-regent-multi-fall", {.fall = true, .several = true}},
        {"ape-regent-jp-multi-fall", {.fall = true, .jackpot = true, .several = true}},
        {"shared-second", {.sharedSecond = true}},
        {"no-second", {.several = true, .noSecond = true}},
        {"short-pay-table", {}},
    };
    for (const auto& [name, recipe] : kRecipes) {
        if (name == scenario) return recipe;
    }
    return std::nullopt;
}

class QuirkyLemurDealer : public PairRaceDealer {
public:
    using PairRaceDealer::PairRaceDealer;

    // The pairs' odds steps, then the two orders the climb runs through.
    std::vector<int> PayTable() override {
        // The list is built from what OpenRound stored and draws nothing itself, so asking again
        // within a round gives the same table.
        std::vector<int> list(steps_.begin(), steps_.end());
        list.insert(list.end(), firstOrder_.begin(), firstOrder_.end());
        list.insert(list.end(), secondOrder_.begin(), secondOrder_.end());
        if (shortTable_) list.resize(kShortTable);
        return list;
    }

private:
    void OpenRound() override {
        DealSteps();
        // Each order is refilled with the indexes 0 to 5 before it is shuffled, so it holds every
        // monkey once.
        for (auto* order : {&firstOrder_, &secondOrder_}) {
            std::iota(order->begin(), order->end(), 0);
            chance().Shuffle(*order);
        }
        // Reading the flag also clears it, so a single round gets the short table.
        shortTable_ = std::exchange(shortNext_, false);
    }

    RaceRecipe RandomRecipe() {
        // Each event is drawn on its own, so several can meet in one race. The second place is
        // never left empty here.
        return {.eagle = chance().OneIn(kEagleEvery),
                .fall = chance().OneIn(kFallEvery),
                .jackpot = chance().OneIn(kJackpotEvery),
                .several = chance().OneIn(kSeveralEvery),
                .sharedSecond = chance().OneIn(kSharedSecondEvery)};
    }

    TableResult Draw(const std::string& scenario) override {
        drawnFor_ = scenario;
        // An empty name draws a random recipe; a name that is not in the list gets the plain race.
        const RaceRecipe recipe = RecipeOf(scenario).value_or(scenario.empty() ? RandomRecipe() : RaceRecipe());
        std::vector<int> order = RandomOrder();
        // Takes monkeys off the front of the order, so each call sees only those not yet placed.
        const auto take = [&](int count) {
            std::vector<int> taken(order.begin(), order.begin() + count);
            order.erase(order.begin(), order.begin() + count);
            return taken;
        };
        RacePlacings placings;
        placings.first = take(recipe.several ? chance().Range(2, 4) : 1);
        // The recipe without a second place also asks for several firsts, since a lone first would
        // leave no pair to win.
        if (!recipe.noSecond) placings.second = take(recipe.sharedSecond ? 2 : 1);
        if (recipe.fall) {
            // The fallen come from those left over, so the count is capped: three firsts and two
            // seconds leave one monkey, and a draw of two is cut to one.
            const int falling = std::min(chance().Range(1, 3), static_cast<int>(order.size()));
            placings.fallen.assign(order.end() - falling, order.end());
            order.resize(order.size() - falling);
        }
        placings.rest = order;
        placings.jackpot = recipe.jackpot ? chance().Range(kSmallestJackpot, kLargestJackpot + 1) : 0;
        TableResult result = Finish(placings);
        // Finish is given only the placings, so the eagle's mark is written into its result
        // afterwards.
        result.info.BankerPlayer = recipe.eagle ? kEagleMark : 0;
        return result;
    }

    // After a round of the scenario, the next bet time's table comes short.
    void Settle(TableResult&) override {
        if (drawnFor_ == "short-pay-table") shortNext_ = true;
    }

    std::array<int, kMonkeys> firstOrder_{0, 1, 2, 3, 4, 5};
    std::array<int, kMonkeys> secondOrder_{0, 1, 2, 3, 4, 5};
    std::string drawnFor_;
    bool shortTable_ = false;
    bool shortNext_ = false;
};

}  // namespace

DealerDescriptor DescribeQuirkyLemurDealer() {
    RoomInfo room = DefaultTable();
    room.BetUnit = "1_5_10_50";
    room.MinRateLimit = 1;
    room.MinStartRateLimit = 1;
    room.MaxRateLimit = 1000;
    return DescribeTable(GameKind::QuirkyLemur,
                         {"normal", "eagle", "eagle-fall", "ape-regent-jp", "ape-regent-multi", "ape-regent-jp-multi",
                          "ape-regent-jp-fall", "ape-regent-multi-fall", "ape-regent-jp-multi-fall", "shared-second",
                          "no-second", "short-pay-table"},
                         MakeDealer<QuirkyLemurDealer>, room);
}

}  // namespace gh::server
