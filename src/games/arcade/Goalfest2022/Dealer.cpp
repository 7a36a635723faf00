/*
 * Deals the rounds of the table on the server side. Opening a round turns the colours' odds; Draw
 * then makes a plot from the scenario or from chance, picks the lamps, and writes them out as the
 * result for the table, the payments, the history entry and the stored record. The colour shift is
 * the one state kept between these steps, and the pay table is worked out from it afresh at each
 * request.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/Goalfest2022/Rules.h"
#include "games/arcade/dealer/TableDealer.h"

namespace gh::server {
namespace {

using namespace goalfest2022;
using goalfest2022::GameType;
using goalfest2022::RtBaseGame;

constexpr int kMoves = 4;
// Which colour has which of a team's odds changes from round to round.
constexpr int kTeamOdds[kTeams][kColours] = {{46, 40, 25}, {23, 20, 12}, {13, 11, 7}, {8, 7, 4}};
// Divided by a field's odds to give its weight in the draw. It must stay well above the highest
// odds, or the integer division would blur the weights: 10,000 / 46 is 217, and 10,000 / 4 is
// 2,500.
constexpr int kWeightAtEvens = 10'000;
constexpr int kSpecialEvery = 20;
constexpr int kAllPrizesOdds[] = {40, 50, 60};
constexpr int kShootLightLamps[] = {4, 8, 12, 21};
constexpr int kFewestShots = 2, kMostShots = 6;
// All prizes at odds that reach each tier of the win: 5, 20, 50 and 100 times the stake.
constexpr int kTierOdds[] = {8, 30, 60, 150};

// What a round is to be before its lamps are drawn. PlotOf fills it partly by position, so the
// order of the fields matters.
struct Plot {
    GameType kind = GameType::Normal;
    int shots = 0;         // the shoot light's further lamps
    int top = -1;          // 1 from the upper special lamp, 0 the lower; -1 either
    int odds = 0;          // of all prizes; 0 any of the usual
    bool special = false;  // on the special result
};

class Goalfest2022Dealer : public TableDealer {
public:
    explicit Goalfest2022Dealer(const DealerContext& context) : TableDealer(context, kResultKeys) {}

    std::vector<int> PayTable() override {
        std::vector<int> odds;
        for (int key = 1; key <= kResultKeys; ++key) {
            // One shift serves all teams, so each keeps its three odds and only their colours
            // change. With a shift of 1 the first team pays 40 on colour 0, 25 on colour 1 and 46
            // on colour 2.
            odds.push_back(kTeamOdds[ToInt(TeamOf(key))][(ColourOfResult(key) + colourShift_) % kColours]);
        }
        return odds;
    }

private:
    // The shift must hold until the draw is done: DrawResult takes its weights from PayTable and
    // Draw its payments, and both have to match the odds the round opened with.
    void OpenRound() override { colourShift_ = chance().Range(0, kColours); }

    TableResult Draw(const std::string& scenario) override {
        const Plot plot = PlotOf(scenario);
        RtBaseGame drawn{.gameType = plot.kind, .TopOrDownLamp = plot.top >= 0 ? plot.top : chance().Range(0, 2)};
        const int mainLight = plot.special ? kSpecial : DrawResult();
        const int allPrizes = plot.odds > 0 ? plot.odds : kAllPrizesOdds[chance().Range(0, std::ssize(kAllPrizesOdds))];
        // Under all prizes the main lamp's value carries the multiplier; in any other round it is
        // 0, and the multiplier drawn above goes unused.
        drawn.mainResult[mainLight] = plot.kind == GameType::AllPrize ? allPrizes : 0;
        if (plot.kind == GameType::ShootLight) {
            for (const int result : Others(mainLight, plot.shots)) drawn.subResult[result] = 0;
        }

        TableResult result;
        GameInfo& info = result.info;
        info.Prize = ToInt(plot.kind);
        for (const auto& [light, value] : drawn.mainResult) info.MainLamp[light] = value;
        for (const auto& [light, value] : drawn.subResult) info.SubLamp[light] = value;
        info.FreeGameMode = drawn.TopOrDownLamp;
        info.FreeGameAction = chance().Range(0, kMoves);
        info.FreeGameRound = chance().Range(1, kTeams + 1);
        // Picks a second team, also counted from 1, that is never the first. The step added is 0
        // to 2 and the remainder adds one more: after team 4 come 1, 2 or 3. A step of 3 would
        // give the same team again.
        info.FreeGameTotalRound = (info.FreeGameRound + chance().Range(0, kTeams - 1)) % kTeams + 1;

        const std::vector<int> odds = PayTable();
        std::ranges::copy(odds, result.odds.begin());
        for (const int field : drawn.WinningFields()) {
            result.pays.at(field - 1) = plot.kind == GameType::AllPrize ? allPrizes : odds.at(field - 1);
        }
        std::vector<int> subs;
        for (const auto& [light, value] : drawn.subResult) subs.push_back(light);
        const int shownOdds = plot.kind == GameType::AllPrize ? allPrizes : 0;
        result.history = {.BankPlayer = drawn.SubLightCount(),
                          .MainLamp = {mainLight},
                          .PrizType = info.Prize,
                          .SubLamp = subs,
                          .JP1 = IsResult(mainLight) ? odds.at(FieldOf(mainLight) - 1) : 0,
                          .JP2 = shownOdds};
        // Kind, main light, further lamps and multiplier, with the last left empty outside all
        // prizes. All prizes at 50 on light 5 is written as 3;5;;50.
        result.record = fmt::format("{};{};{};{}", info.Prize, mainLight, Join(subs, ","),
                                    shownOdds > 0 ? std::to_string(shownOdds) : "");
        return result;
    }

    // The twelve odds, then the twelve stakes, in field order. The odds are those stored with the
    // result, so they stay the round's own whatever the shift is later.
    std::string PlayInfo(const TableResult& result, const Stakes& stakes, double) const override {
        const auto twelve = [](const Stakes& amounts) {
            std::vector<std::string> texts;
            for (int field = 0; field < kResultKeys; ++field) texts.push_back(FormatNumber(amounts[field]));
            return Join(texts, ",");
        };
        return fmt::format("{};{}", twelve(result.odds), twelve(stakes));
    }

    // Turns a scenario's name into a plot. A name it does not know gives an ordinary round, as
    // does chance in 19 of 20 rounds without a scenario.
    Plot PlotOf(const std::string& scenario) {
        for (const int lamps : kShootLightLamps) {
            if (scenario == fmt::format("shoot-light-top-{}", lamps)) return {GameType::ShootLight, lamps, 1};
            if (scenario == fmt::format("shoot-light-bottom-{}", lamps)) return {GameType::ShootLight, lamps, 0};
        }
        for (const int odds : kAllPrizesOdds) {
            if (scenario == fmt::format("all-prize-{}", odds)) return {GameType::AllPrize, 0, -1, odds};
        }
        if (scenario == "all-prize-special") return {.kind = GameType::AllPrize, .special = true};
        if (scenario == "special") return {.special = true};
        if (scenario == "shoot-light-special") return {GameType::ShootLight, kFewestShots, 1, 0, true};
        for (int tier = 0; tier < std::ssize(kTierOdds); ++tier) {
            if (scenario == fmt::format("tier-{}", tier)) return {GameType::AllPrize, 0, -1, kTierOdds[tier]};
        }
        if (!scenario.empty() || !chance().OneIn(kSpecialEvery)) return {};
        // Of the special rounds a third are all prizes, which is 1 round in 60, and a quarter of
        // those fall on the special result. The rest are shoot lights with 2 to 6 further lamps,
        // from either special lamp.
        if (chance().OneIn(3)) return {.kind = GameType::AllPrize, .special = chance().OneIn(4)};
        return {GameType::ShootLight, chance().Range(kFewestShots, kMostShots + 1)};
    }

    int DrawResult() {
        std::vector<int> weights = PayTable();
        // Weights inverse to the odds give every field nearly the same expected return. The twelve
        // weights add up to 10,918 under any shift, so odds of 4 come up in about 23% of draws and
        // odds of 46 in about 2%; chance times odds is just under 0.92 for each.
        for (int& weight : weights) weight = kWeightAtEvens / weight;
        // The weighted index counts from 0 and results from 1; an even chance then moves the
        // result to the second set of lamps, twelve numbers on.
        return chance().Weighted(weights) + 1 + (chance().OneIn(2) ? kResultKeys : 0);
    }

    // Other results, in a random order.
    std::vector<int> Others(int result, int count) {
        std::vector<int> others;
        for (int other = 1; other <= kResults; ++other) {
            if (other != result) others.push_back(other);
        }
        chance().Shuffle(others);
        // Capped at what is left, since resizing beyond it would add lamps numbered 0.
        others.resize(std::min<std::size_t>(others.size(), count));
        return others;
    }

    int colourShift_ = 0;
};

}  // namespace

DealerDescriptor DescribeGoalfest2022Dealer() {
    // The names must be spelled as PlotOf compares them; both build them from the same tables. A
    // tier is named by its index, not its odds: tier-1 deals all prizes at 30.
    std::vector<std::string> scenarios;
    for (const char* side : {"top", "bottom"}) {
        for (const int lamps : kShootLightLamps) scenarios.push_back(fmt::format("shoot-light-{}-{}", side, lamps));
    }
    for (const int odds : kAllPrizesOdds) scenarios.push_back(fmt::format("all-prize-{}", odds));
    scenarios.push_back("all-prize-special");
    scenarios.push_back("special");
    scenarios.push_back("shoot-light-special");
    for (int tier = 0; tier < std::ssize(kTierOdds); ++tier) scenarios.push_back(fmt::format("tier-{}", tier));
    return DescribeTable(GameKind::Goalfest2022, scenarios, MakeDealer<Goalfest2022Dealer>);
}

}  // namespace gh::server
