/*
 * Plays the dealer's side of a round: settles the prize, lights the lamps, works out what each
 * field pays and writes the record. OpenRound turns the odds among the colours, and both the draw
 * and the pays read that turn through PayTable, so it has to stand still while a round runs. Draw
 * asks PlotOf for prize and duel, by scenario name or by chance, then picks the main lamp, then
 * the further lamps that depend on it. The duel is only staged to fit: it changes no pay.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/ApeRegent2/Rules.h"
#include "games/arcade/dealer/TableDealer.h"

namespace gh::server {
namespace {

using namespace ape_regent2;
using ape_regent2::EGameType;
using ape_regent2::RtBaseGame;
using enum EGameType;

constexpr int kBackgrounds = 3;
constexpr int kBetSongs = 6;
constexpr int kFoes = 8;
// Which colour has which of a character's odds changes from round to round.
constexpr int kCharacterOdds[kCharacters][kColours] = {{46, 40, 25}, {23, 20, 12}, {13, 11, 7}, {8, 7, 4}};
// A field weighs this divided by its odds: odds of 46 weigh 217, odds of 4 weigh 2500. Weight
// times odds stays near 10,000, so the main lamp gives each field about the same return. It has to
// stay far above the largest odds, or the whole-number division rounds the weights coarsely.
constexpr int kWeightAtEvens = 10'000;
constexpr int kSpecialEvery = 25;
constexpr int kLostDuelEvery = 8;
// In tens, so that the bonus a stake of the room's smallest unit earns is whole cents.
constexpr int kSmallestBonus = 30, kLargestBonus = 200, kBonusStep = 10;
constexpr int kFewestMoves = 2, kMostMoves = 4;
// Counts the main lamp, so five further lamps are added to it.
constexpr int kHalfLamps = 6;

// A special prize comes with its special run and a super duel, or with the open-prize flag and a duel against the
// foe that both strips stop on.
enum class Duel { None, Match, Super, BadMoves };

struct Prize {
    const char* scenario;
    EGameType kind;
    int weight;
    int multiplier = 0;
};
// Weights count only against each other. They add up to 110, so a special round drawn by chance is
// two-lamps 40 times in 110.
constexpr Prize kPrizes[] = {
    {"two-lamps", 二連, 40},      {"three-lamps", 三連, 15},      {"four-lamps", 四連, 6},
    {"seal-of-gods", 封神, 6},    {"72-changes", 七十二變, 10},   {"fairy-blossoms", 仙女散花, 3},
    {"across-seas", 縱橫四海, 4}, {"one-character", 腳色全中, 6}, {"four-kings", 四大天王, 4},
    {"all-as-one", 四海歸一, 1},  {"linked-bonus", 連線彩金, 3},  {"half-the-ring", 半壁江山, 2},
    {"one-colour", 顏色全中, 3},  {"midas-x2", 點石成金, 4, 2},   {"midas-x3", 點石成金, 2, 3},
    {"midas-x4", 點石成金, 1, 4},
};

// As it stands by default this is a plain round without a duel, which PlotOf also returns for a
// scenario name it doesn't know.
struct Plot {
    EGameType kind = 一般獎;
    Duel duel = Duel::None;
    int multiplier = 0;
};

int ResultOf(int character, int colour, bool down) {
    // Character and colour wrap round, so callers may add steps to them freely. Character 5,
    // colour 4, down: 5 % 4 * 3 + 4 % 3 + 1 + 12 = 17.
    return character % kCharacters * kColours + colour % kColours + 1 + (down ? kResultKeys : 0);
}

// The foe that guards a prize in the strips.
int GuardOf(EGameType kind) {
    // The range test needs 三連 to be numbered between 二連 and 四連. A kind named nowhere here falls to
    // the Dragon.
    if (kind == 封神 || kind == 七十二變 || (kind >= 二連 && kind <= 四連)) return ToInt(EFighterlType::Spider);
    if (kind == 仙女散花 || kind == 縱橫四海 || kind == 四大天王) return ToInt(EFighterlType::Princess);
    return ToInt(kind == 連線彩金 ? EFighterlType::Wolf : EFighterlType::Dragon);
}

class ApeRegent2Dealer : public TableDealer {
public:
    explicit ApeRegent2Dealer(const DealerContext& context) : TableDealer(context, kResultKeys) {}

    std::vector<int> PayTable() override {
        std::vector<int> odds;
        for (int key = 1; key <= kResultKeys; ++key) {
            // With a shift of 1 the first character's colours 0, 1 and 2 pay 40, 25 and 46 in
            // place of 46, 40 and 25. A character keeps its three odds; only their colours change.
            odds.push_back(kCharacterOdds[ToInt(AnimalOf(key))][(ColourOfResult(key) + colourShift_) % kColours]);
        }
        return odds;
    }

private:
    // The only place the shift changes. Drawing it again between showing the odds and Draw would
    // pay other odds than those shown.
    void OpenRound() override { colourShift_ = chance().Range(0, kColours); }

    TableResult Draw(const std::string& scenario) override {
        const Plot plot = PlotOf(scenario);
        const int mainLamp = DrawLamp();
        const std::vector<int> subLamps = FurtherLamps(plot.kind, mainLamp);

        RtBaseGame drawn{
            .gameType = plot.kind,
            .LotteryBonus = plot.kind == 連線彩金 ? kBonusStep * chance().Range(kSmallestBonus, kLargestBonus) : 0.0,
            .MainLampDouble = plot.multiplier};
        // Both lamp sets must be filled before WinningFields is asked below, since the pays are
        // worked out from its answer.
        drawn.mainResult[mainLamp] = 0;
        for (const int lamp : subLamps) drawn.subResult[lamp] = 0;

        TableResult result;
        GameInfo& info = result.info;
        info.Prize = ToInt(plot.kind);
        info.MainLamp[mainLamp] = 0;
        for (const int lamp : subLamps) info.SubLamp[lamp] = 0;
        info.Bonus = drawn.LotteryBonus;
        info.JpGameType = plot.multiplier;
        info.FreeGameMultiplier = chance().Range(0, kBetSongs);
        StageDuel(plot, info);

        const std::vector<int> odds = PayTable();
        std::ranges::copy(odds, result.odds.begin());
        for (const int field : drawn.WinningFields()) {
            // The multiplier belongs to the main lamp's field alone: at x3, odds of 23 pay 69.
            const bool doubled = plot.multiplier > 1 && field == FieldOf(mainLamp);
            result.pays.at(field - 1) = odds.at(field - 1) * (doubled ? plot.multiplier : 1);
        }
        result.bonusRate = BonusRate(info.Bonus);
        result.history = {.MainLamp = {mainLamp}, .PrizType = info.Prize, .SubLamp = subLamps};
        // ReadRecord finds the parts by position, so a missing multiplier or bonus leaves its
        // place empty but keeps its semicolon.
        result.record = fmt::format("{};{};{};{};{}", info.Prize, mainLamp, Join(subLamps, ","),
                                    plot.multiplier > 0 ? std::to_string(plot.multiplier) : "",
                                    info.Bonus > 0 ? FormatNumber(info.Bonus) : "");
        return result;
    }

    // The journey goes on to new scenery after each special prize.
    void Settle(TableResult& result) override {
        // Scenery is numbered from 1 and goes 1, 2, 3 and back to 1.
        if (result.info.Prize != ToInt(一般獎)) settings.BackGroundIndex = settings.BackGroundIndex % kBackgrounds + 1;
    }

    std::string PlayInfo(const TableResult& result, const Stakes& stakes, double jackpotWin) const override {
        Stakes odds = result.odds;
        std::fill(odds.begin() + kResultKeys, odds.end(), 0);
        Stakes played = stakes;
        std::fill(played.begin() + kResultKeys, played.end(), 0);
        const auto twelve = [](const Stakes& amounts) {
            std::vector<std::string> texts;
            for (int field = 0; field < kResultKeys; ++field) texts.push_back(FormatNumber(amounts[field]));
            return Join(texts, ",");
        };
        // The bonus win is worked out from the stakes as they came in, not from the trimmed copy
        // that is written out.
        return fmt::format("{};{};{};{}", twelve(odds), twelve(played), FormatNumber(result.BonusWin(stakes)),
                           FormatNumber(jackpotWin));
    }

    Plot PlotOf(const std::string& scenario) {
        if (scenario == "duel-lost") return {一般獎, Duel::Match};
        if (scenario == "duel-won") return {封神, Duel::Match};
        if (scenario == "open-prize") return {七十二變, Duel::Match};
        if (scenario == "super-round") return {縱橫四海, Duel::Super};
        if (scenario == "duel-bad-moves") return {二連, Duel::BadMoves};
        std::vector<int> weights;
        for (const Prize& prize : kPrizes) {
            // A prize asked for by name still has its kind of duel drawn by chance. The weights
            // are gathered in the same pass, in table order, so the index drawn below fits
            // kPrizes.
            if (scenario == prize.scenario) return {prize.kind, SpecialDuel(), prize.multiplier};
            weights.push_back(prize.weight);
        }
        if (!scenario.empty()) return {};
        if (chance().OneIn(kSpecialEvery)) {
            const Prize& prize = kPrizes[chance().Weighted(weights)];
            return {prize.kind, SpecialDuel(), prize.multiplier};
        }
        // A matched duel on a plain round is a lost one; it comes up in one plain round out of
        // eight and wins nothing.
        return {一般獎, chance().OneIn(kLostDuelEvery) ? Duel::Match : Duel::None};
    }

    Duel SpecialDuel() { return chance().OneIn(2) ? Duel::Match : Duel::Super; }

    int DrawLamp() {
        std::vector<int> weights = PayTable();
        for (int& weight : weights) weight = kWeightAtEvens / weight;
        // The weighted pick is a field index from 0, made a lamp from 1 to 12. An even chance then
        // moves it to the second half, where lamp 17 stands for field 5 just as lamp 5 does.
        return chance().Weighted(weights) + 1 + (chance().OneIn(2) ? kResultKeys : 0);
    }

    // As the help page tells it; a further lamp never hits the main lamp's field again.
    std::vector<int> FurtherLamps(EGameType kind, int mainLamp) {
        const int character = ToInt(AnimalOf(mainLamp)), colour = ColourOfResult(mainLamp);
        const bool down = mainLamp > kResultKeys;
        std::vector<int> following;
        // The eleven lamps after the main one, going round from 24 to 1. Being fewer than twelve,
        // they stand for the eleven other fields, each once.
        for (int step = 1; step < kResultKeys; ++step) following.push_back((mainLamp - 1 + step) % kResults + 1);
        const auto first = [&](int count) { return std::vector(following.begin(), following.begin() + count); };
        const auto any = [&](int count) {
            // Shuffling and then taking the front keeps the lamps picked different from one
            // another.
            chance().Shuffle(following);
            return first(count);
        };
        switch (kind) {
            case 二連: return first(1);
            case 三連: return first(2);
            case 四連: return first(3);
            // The further lamp is always of character 0, in the other half. If the main lamp is of
            // that character too, the next colour is taken so that the field differs.
            case 封神: return {ResultOf(0, colour + (character == 0 ? 1 : chance().Range(0, kColours)), !down)};
            case 七十二變: return any(2);
            case 仙女散花: return any(4);
            case 縱橫四海: {
                std::vector<int> lamps;
                for (int other = 1; other < kCharacters; ++other) {
                    // One lamp for each of the three other characters, with colour and half left
                    // to chance.
                    lamps.push_back(ResultOf(character + other, chance().Range(0, kColours), chance().OneIn(2)));
                }
                return lamps;
            }
            case 腳色全中: return {ResultOf(character, colour + 1, down), ResultOf(character, colour + 2, !down)};
            case 四大天王:
                return {ResultOf(character + 1, colour, down), ResultOf(character + 2, colour, down),
                        ResultOf(character + 3, colour, down)};
            case 四海歸一: return following;
            case 半壁江山: {
                std::vector<int> lamps;
                for (int step = 1; step < kHalfLamps; ++step) {
                    // Wraps within the main lamp's own half: from 23 the five are 24, 13, 14, 15
                    // and 16.
                    lamps.push_back((mainLamp - 1 + step) % kResultKeys + 1 + (down ? kResultKeys : 0));
                }
                return lamps;
            }
            case 顏色全中: {
                std::vector<int> lamps;
                for (int other = 1; other < 2 * kCharacters; ++other) {
                    // Steps 1 to 3 stay in the main lamp's half and 4 to 7 take the other, so with
                    // the main lamp all eight lamps of the colour are lit.
                    lamps.push_back(ResultOf(character + other, colour, (other >= kCharacters) != down));
                }
                return lamps;
            }
            default: return {};
        }
    }

    void StageDuel(const Plot& plot, GameInfo& info) {
        info.OpenPrizeType = plot.duel != Duel::Super;
        const bool matched = plot.duel == Duel::Match || plot.duel == Duel::BadMoves;
        if (matched) {
            // A lost duel may stop on any strip foe, but a won one must show the foe that guards
            // its prize.
            info.LeftRollActor = info.RightRollActor =
                plot.kind == 一般獎 ? chance().Range(0, kStripFoes) : GuardOf(plot.kind);
        } else {
            info.LeftRollActor = chance().Range(0, kStripFoes);
            // The step is at least 1 and less than kStripFoes, so the two strips can't stop on the
            // same foe.
            info.RightRollActor = (info.LeftRollActor + chance().Range(1, kStripFoes)) % kStripFoes;
        }
        info.FreeGameType = plot.duel == Duel::Super ? chance().Range(0, kFoes) : ToInt(EFighterlType::Princess);
        if (plot.duel == Duel::None) return;
        // Both sides get a move in each pass, so their lists are equally long, two to four moves.
        for (int moves = chance().Range(kFewestMoves, kMostMoves + 1); moves > 0; --moves) {
            info.PlayerFightMove.push_back(chance().Range(0, 2));
            info.EnemyFightMove.push_back(chance().Range(0, 2));
        }
        // A move that can't be made, and one the winner is short of.
        if (plot.duel == Duel::BadMoves) info.EnemyFightMove = {0, 5};
    }

    int colourShift_ = 0;
};

}  // namespace

DealerDescriptor DescribeApeRegent2Dealer() {
    // These five names are matched one by one in PlotOf. A name added here alone would play a
    // plain round.
    std::vector<std::string> scenarios = {"duel-lost", "duel-won", "open-prize", "super-round", "duel-bad-moves"};
    for (const Prize& prize : kPrizes) scenarios.push_back(prize.scenario);
    return DescribeTable(GameKind::ApeRegent2, scenarios, MakeDealer<ApeRegent2Dealer>);
}

}  // namespace gh::server
