/*
 * Deals the table's rounds on the server: odds, winning lamps, outcome, duel and the texts of the
 * records. Draw turns a scenario's name, or chance where the name is empty, into a plot, which
 * decides the further lamps, the bonus and the duel. OpenRound shifts the colours of the odds; the
 * pay table, the weights of the main lamp and the pays all follow that one shift, so it must stay
 * the same from showing the odds to drawing.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/EastwardTrek/Rules.h"
#include "games/arcade/dealer/TableDealer.h"

namespace gh::server {
namespace {

using namespace eastward_trek;
using enum EGameType;

constexpr int kCharacters = 4;
constexpr int kBackgrounds = 3;
// Which colour has which of a character's odds changes from round to round.
constexpr int kCharacterOdds[kCharacters][kColours] = {{46, 40, 25}, {23, 20, 12}, {13, 11, 7}, {8, 7, 4}};
constexpr int kOutcomeOdds[] = {2, 2, 8};
// In the order of kOutcomeOdds and kOutcomeScenarios. Chance times odds is 45% * 2 = 0.9 for
// banker and player, and 10% * 8 = 0.8 for a tie.
constexpr int kOutcomeWeights[] = {45, 45, 10};
constexpr int kWeightAtEvens = 10'000;
constexpr int kSpecialEvery = 25;
constexpr int kLostDuelEvery = 8;
constexpr int kSmallestBonus = 300, kLargestBonus = 2'000;
constexpr int kFewestMoves = 2, kMostMoves = 4;

// With the ending "-no-duel" a prize comes without its special run and its duel.
struct Prize {
    const char* scenario;
    EGameType kind;
    int weight;
};
// The weights add up to 100 and count among special rounds alone: 二連 is 40% of those, 1.6% of the
// rounds without a scenario. A new kind that lights further lamps needs a case in FurtherKeys too.
constexpr Prize kPrizes[] = {
    {"two-lamps", 二連, 40},      {"three-lamps", 三連, 15},      {"four-lamps", 四連, 6},
    {"seal-of-gods", 封神, 6},    {"72-changes", 七十二變, 10},   {"fairy-blossoms", 仙女散花, 3},
    {"across-seas", 縱橫四海, 4}, {"one-character", 腳色全中, 8}, {"four-kings", 四大天王, 4},
    {"all-as-one", 四海歸一, 1},  {"linked-bonus", 連線彩金, 3},
};
constexpr std::string_view kNoDuel = "-no-duel";
constexpr const char* kOutcomeScenarios[] = {"banker", "player", "tie"};

// Match puts the same foe on both rolls; Special has two different foes and clears OpenPrizeType.
// Both come with moves, None has none.
enum class Duel { None, Match, Special };

struct Plot {
    EGameType kind = 一般獎;
    Duel duel = Duel::None;
};

// Both arguments wrap, so callers may count on from a key: KeyOf(4, 3) is KeyOf(0, 0), which is
// key 1.
int KeyOf(int character, int colour) {
    return character % kCharacters * kColours + colour % kColours + 1;
}

class EastwardTrekDealer : public TableDealer {
public:
    using TableDealer::TableDealer;

    std::vector<int> PayTable() override {
        std::vector<int> odds;
        for (int key = 1; key <= kResultKeys; ++key) {
            // With a shift of 1, keys 1, 2 and 3 pay 40, 25 and 46.
            odds.push_back(kCharacterOdds[CharacterOf(key)][(ColourOf(key) + colourShift_) % kColours]);
        }
        odds.insert(odds.end(), std::begin(kOutcomeOdds), std::end(kOutcomeOdds));
        return odds;
    }

private:
    void OpenRound() override { colourShift_ = chance().Range(0, kColours); }

    TableResult Draw(const std::string& scenario) override {
        const Plot plot = PlotOf(scenario);
        const int mainKey = DrawKey();
        const std::vector<int> subKeys = FurtherKeys(plot.kind, mainKey);
        const auto named = std::ranges::find(kOutcomeScenarios, scenario);

        TableResult result;
        GameInfo& info = result.info;
        info.Prize = ToInt(plot.kind);
        info.BankerPlayer = 1 + (named != std::end(kOutcomeScenarios) ? static_cast<int>(named - kOutcomeScenarios)
                                                                      : chance().Weighted(kOutcomeWeights));
        info.MainLamp[mainKey] = chance().Range(0, 2);
        for (const int key : subKeys) info.SubLamp[key] = chance().Range(0, 2);
        if (plot.kind == 連線彩金) info.Bonus = chance().Range(kSmallestBonus, kLargestBonus);
        StageDuel(plot, info);

        std::ranges::copy(PayTable(), result.odds.begin());
        std::vector<int> winners = subKeys;
        // Fields count from 1, the outcomes after the keys: a tie is outcome 3, so field 15, and
        // pays 8.
        winners.insert(winners.end(), {mainKey, kResultKeys + info.BankerPlayer});
        for (const int field : winners) result.pays.at(field - 1) = result.odds.at(field - 1);
        result.bonusRate = BonusRate(info.Bonus);
        result.history = {
            .BankPlayer = info.BankerPlayer, .MainLamp = {mainKey}, .PrizType = info.Prize, .SubLamp = subKeys};
        result.record = fmt::format("{};{};{};{};{}", info.Prize, info.BankerPlayer, mainKey,
                                    subKeys.empty() ? "0" : Join(subKeys, ","), FormatNumber(info.Bonus));
        return result;
    }

    // The journey goes on to new scenery after each special prize.
    void Settle(TableResult& result) override {
        if (result.info.Prize != ToInt(一般獎)) settings.BackGroundIndex = settings.BackGroundIndex % kBackgrounds + 1;
    }

    std::string PlayInfo(const TableResult& result, const Stakes& stakes, double jackpotWin) const override {
        // Takes the odds from the result, since PayTable would give other ones once OpenRound has
        // shifted the colours again.
        return fmt::format("{};{};{};{}", AmountsText(result.odds), AmountsText(stakes),
                           FormatNumber(result.BonusWin(stakes)), FormatNumber(jackpotWin));
    }

    Plot PlotOf(const std::string& scenario) {
        if (scenario == "duel-lost") return {一般獎, Duel::Match};
        if (scenario == "duel-won") return {二連, Duel::Match};
        std::vector<int> weights;
        // An empty scenario matches no name, so the loop then runs to its end and leaves each
        // prize's weight at that prize's own index.
        for (const Prize& prize : kPrizes) {
            if (scenario.starts_with(prize.scenario)) {
                return {prize.kind, scenario.ends_with(kNoDuel) ? Duel::None : Duel::Special};
            }
            weights.push_back(prize.weight);
        }
        // A name that stages no prize, such as an outcome's, gets an ordinary round without a
        // duel.
        if (!scenario.empty()) return {};
        if (chance().OneIn(kSpecialEvery)) {
            return {kPrizes[chance().Weighted(weights)].kind, chance().OneIn(2) ? Duel::Match : Duel::Special};
        }
        return {一般獎, chance().OneIn(kLostDuelEvery) ? Duel::Match : Duel::None};
    }

    int DrawKey() {
        std::vector<int> weights = PayTable();
        weights.resize(kResultKeys);
        // Makes the chance fall as the odds rise: 46 weighs 217 and 4 weighs 2500 of 10918 in all,
        // so chance times odds is about 0.91 for either.
        for (int& weight : weights) weight = kWeightAtEvens / weight;
        return chance().Weighted(weights) + 1;
    }

    // As the help page tells it.
    std::vector<int> FurtherKeys(EGameType kind, int mainKey) {
        const int character = CharacterOf(mainKey), colour = ColourOf(mainKey);
        std::vector<int> following;
        // Starts after the main key and wraps without reaching it again: 11 is followed by 12, 1
        // and so on to 10.
        for (int step = 0; step < kResultKeys - 1; ++step) following.push_back((mainKey + step) % kResultKeys + 1);
        const auto first = [&](int count) { return std::vector(following.begin(), following.begin() + count); };
        const auto any = [&](int count) {
            chance().Shuffle(following);
            return first(count);
        };
        const auto anyColourOf = [&](int other) { return KeyOf(other, chance().Range(0, kColours)); };
        switch (kind) {
            case 二連: return first(1);
            case 三連: return first(2);
            case 四連: return first(3);
            // The next colour keeps this lamp off the main one when that has character 0 too: main
            // key 3 gives key 1.
            case 封神: return {KeyOf(0, colour + 1)};
            case 七十二變: return any(2);
            case 仙女散花: return any(4);
            case 縱橫四海: return {anyColourOf(character + 1), anyColourOf(character + 2), anyColourOf(character + 3)};
            case 腳色全中: return {KeyOf(character, colour + 1), KeyOf(character, colour + 2)};
            case 四大天王:
                return {KeyOf(character + 1, colour), KeyOf(character + 2, colour), KeyOf(character + 3, colour)};
            case 四海歸一: return following;
            default: return {};
        }
    }

    void StageDuel(const Plot& plot, GameInfo& info) {
        constexpr int kFoes = 4;
        const bool guarded = plot.duel == Duel::Match && plot.kind != 一般獎;
        info.OpenPrizeType = plot.duel != Duel::Special;
        // A special prize won by a match must show the foe that belongs to its kind; otherwise the
        // foe is left to chance.
        info.LeftRollActor = guarded ? ToInt(FoeOf(TransEGameTypeToGameType(plot.kind, 0))) : chance().Range(0, kFoes);
        // Without a match the step of 1 to 3 can't come round to the same foe: left 3 and step 2
        // give 1.
        info.RightRollActor = (info.LeftRollActor + (plot.duel == Duel::Match ? 0 : chance().Range(1, kFoes))) % kFoes;
        if (plot.duel == Duel::None) return;
        // Each pass adds a move to both sides, so the two lists are equally long, with two to four
        // moves.
        for (int moves = chance().Range(kFewestMoves, kMostMoves + 1); moves > 0; --moves) {
            info.PlayerFightMove.push_back(chance().Range(0, 2));
            info.EnemyFightMove.push_back(chance().Range(0, 2));
        }
    }

    int colourShift_ = 0;
};

}  // namespace

DealerDescriptor DescribeEastwardTrekDealer() {
    std::vector<std::string> scenarios = {"duel-lost", "duel-won"};
    scenarios.insert(scenarios.end(), std::begin(kOutcomeScenarios), std::end(kOutcomeScenarios));
    for (const Prize& prize : kPrizes) {
        scenarios.insert(scenarios.end(), {prize.scenario, fmt::format("{}{}", prize.scenario, kNoDuel)});
    }
    return DescribeTable(GameKind::VRQ_EastwardTrek, scenarios, MakeDealer<EastwardTrekDealer>);
}

}  // namespace gh::server
