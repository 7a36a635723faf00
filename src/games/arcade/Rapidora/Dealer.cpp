/*
 * Deals Rapidora's rounds for the server: a shift of the odds is drawn when the round opens, a
 * scenario name or chance becomes a Plot, and Deal turns the plot into lamps, lucky seats and a
 * multiple. Draw then writes that outcome out as round info, pays, seat prizes, history and a
 * record text. The odds come from PayTable throughout, so the shift has to hold still from
 * OpenRound to Draw. SeatPlayInfo reads the outcome that Draw kept, and so belongs after it.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/arcade/Rapidora/Rules.h"
#include "games/arcade/dealer/TableDealer.h"

namespace gh::server {
namespace {

using namespace rapidora;
using rapidora::GameType;
using rapidora::RtBaseGame;

// Which colour of a logo has which odds changes from round to round.
constexpr int kLogoOdds[kLogos][kColours] = {{46, 38, 30}, {24, 20, 16}, {14, 12, 10}, {8, 7, 5}};
// Divided by a key's odds to give its weight in DrawKey: odds of 46 weigh 217 and odds of 5 weigh
// 2000, so odds times chance comes out nearly equal across the keys.
constexpr int kWeightAtEvens = 10'000;
constexpr int kSpecialEvery = 8;
constexpr int kMultipleEvery = 12;
constexpr int kFewestShoots = 2, kMostShoots = 8;
constexpr int kFewestLucky = 3, kMostLucky = 11;
constexpr int kMostLottery = 3;
// The random bonus shown while betting, which the bonus prize also comes within.
constexpr int kBonusFrom = 100, kBonusTo = 2000;
const std::vector<int> kBingoLadder{300, 500, 750, 1000, 1250, 1500};
const std::vector<int> kLotteryLadder{3000, 5000, 8000, 10000, 20000, 30000, 40000, 50000};

// What is fixed about a round before it is dealt. PlotOf fills it by position, so the order of the
// fields matters; a scenario that leaves the multiple out gets 0, which is none, and not chance's.
struct Plot {
    GameType kind = GameType::Normal;
    int shoots = 0;      // 0: as many as chance gives
    int bingoSeats = 0;  // 0: as many as chance gives
    int multiple = 0;    // -1: as chance gives
};

std::string SeatsText(const std::vector<int>& seats) {
    return Join(seats, ",");
}

class RapidoraDealer : public TableDealer {
public:
    explicit RapidoraDealer(const DealerContext& context) : TableDealer(context, kResultKeys) {}

    std::vector<int> PayTable() override {
        std::vector<int> odds;
        for (int key = 1; key <= kResultKeys; ++key) {
            // Keys run from 1, so a key's odds stand at key - 1. The shift turns the colours
            // within a logo's row: colour 2 under a shift of 2 reads column 4 % 3 = 1, which for
            // the first logo is 38.
            odds.push_back(kLogoOdds[ToInt(LogoOf(key))][(ToInt(ColorOf(key)) + colourShift_) % kColours]);
        }
        return odds;
    }

private:
    void OpenRound() override { colourShift_ = chance().Range(0, kColours); }

    TableResult Draw(const std::string& scenario) override {
        const Plot plot = PlotOf(scenario);
        RtBaseGame drawn = Deal(plot);

        TableResult result;
        GameInfo& info = result.info;
        info.Prize = ToInt(drawn.gameType);
        for (const auto& [key, half] : drawn.mainResult) info.MainLamp[key] = half;
        for (const auto& [key, half] : drawn.subResult) info.SubLamp[key] = half;
        info.Bonus = drawn.bonus.amount;
        info.WildMultiplier = drawn.bonus.seats;
        // The bingo travels in the Right fields and EnemyFightMove, the lottery in the Left ones
        // and PlayerFightMove. Both amounts are rungs of whole-number ladders, so the cast loses
        // nothing.
        info.RightRollActor = static_cast<int>(drawn.bingo.amount);
        info.RightWild_X = drawn.bingo.seats;
        info.LeftRollActor = static_cast<int>(drawn.lottery.amount);
        info.LeftWild_X = drawn.lottery.seats;
        info.EnemyFightMove = kBingoLadder;
        info.PlayerFightMove = kLotteryLadder;
        info.JpGameType = drawn.Jackpot;

        const std::vector<int> odds = PayTable();
        std::ranges::copy(odds, result.odds.begin());
        // Fields are counted from 1 and the arrays from 0. Odds of 38 under a multiple of 3 pay
        // 114.
        for (const int field : drawn.WinningFields()) result.pays.at(field - 1) = odds.at(field - 1) * drawn.Multiple();
        for (int seat = 1; seat <= kSeats; ++seat) {
            if (const double prize = drawn.SeatPrizes(seat); prize > 0)
                result.seatPrizes[seat] = prize * drawn.Multiple();
        }

        std::vector<int> subs;
        for (const auto& [key, half] : drawn.subResult) subs.push_back(key);
        const int mainLight = drawn.MainLight();
        result.history = {.MainLamp = {mainLight},
                          .PrizType = info.Prize,
                          .SubLamp = subs,
                          .Bonus1 = drawn.bonus.amount,
                          .Bonus2 = drawn.bingo.amount,
                          .Bonus3 = drawn.lottery.amount,
                          .JP1 = odds.at(mainLight - 1),
                          .JP2 = drawn.Jackpot,
                          .ExtInfo = {{"Bonus", SeatsText(drawn.bonus.seats)},
                                      {"Bingo", SeatsText(drawn.bingo.seats)},
                                      {"Lotto", SeatsText(drawn.lottery.seats)}}};
        // ReadRecord takes these parts by position: kind, main lamp, further lamps, multiple,
        // bonus. Main lamp 5 with lamps 1 and 9, a multiple of 3 and no bonus prize ends in
        // "5;1,9;3;", the last part left empty.
        result.record = fmt::format("{};{};{};{};{}", info.Prize, mainLight, Join(subs, ","),
                                    drawn.Jackpot > 0 ? std::to_string(drawn.Jackpot) : "",
                                    IsBonusPrize(drawn.gameType) ? FormatNumber(drawn.bonus.amount) : "");
        drawn_ = std::move(drawn);
        return result;
    }

    // The seat's own prizes in the record, each before the multiple.
    std::string SeatPlayInfo(int seat, const TableResult& result, const Stakes& stakes,
                             double jackpotWin) const override {
        const auto twelve = [](const Stakes& amounts) {
            std::vector<std::string> texts;
            for (int field = 0; field < kResultKeys; ++field) texts.push_back(FormatNumber(amounts[field]));
            return Join(texts, ",");
        };
        // Empty for a seat that is not among the prize's, or when the round's kind does not award
        // that prize. The kind has to be asked because DealLuckySeats fills in the bingo and the
        // lottery even for a plain bonus round.
        const auto won = [seat](const LuckySeats& prize, bool counts) {
            return counts && std::ranges::count(prize.seats, seat) > 0 ? FormatNumber(prize.amount) : "";
        };
        const GameType kind = drawn_.gameType;
        return fmt::format("{};{};{};{};{};{}", twelve(result.odds), twelve(stakes),
                           won(drawn_.bonus, IsBonusPrize(kind)),
                           won(drawn_.bingo, kind == GameType::Bingo || kind == GameType::Lottery),
                           won(drawn_.lottery, kind == GameType::Lottery), FormatNumber(jackpotWin));
    }

    // A known name gives its fixed plot. Otherwise the multiple is left to chance, and an empty
    // name has one chance in 8 of a special kind; an unknown name stays an ordinary round.
    Plot PlotOf(const std::string& scenario) {
        const struct {
            const char* name;
            Plot plot;
        } kScenarios[] = {{"normal", {}},
                          {"shoot-light", {GameType::ShootLight}},
                          {"shoot-light-5", {GameType::ShootLight, 5}},
                          {"shoot-light-6", {GameType::ShootLight, 6}},
                          {"big-three", {GameType::BigThree}},
                          {"big-four", {GameType::BigFour}},
                          {"grand", {GameType::Grand}},
                          {"bonus", {GameType::Bonus}},
                          {"bingo", {GameType::Bingo}},
                          {"bingo-6", {GameType::Bingo, 0, 6}},
                          {"bingo-7", {GameType::Bingo, 0, 7}},
                          {"lottery", {GameType::Lottery}},
                          {"jackpot-x3", {GameType::Normal, 0, 0, 3}}};
        for (const auto& [name, plot] : kScenarios) {
            if (scenario == name) return plot;
        }
        Plot plot{.multiple = -1};
        if (!scenario.empty() || !chance().OneIn(kSpecialEvery)) return plot;
        plot.kind = static_cast<GameType>(chance().Range(ToInt(GameType::ShootLight), ToInt(GameType::Lottery) + 1));
        return plot;
    }

    RtBaseGame Deal(const Plot& plot) {
        RtBaseGame drawn{.gameType = plot.kind};
        const int main = DrawKey();
        drawn.mainResult[main] = chance().Range(0, 2);
        // The main key is skipped here, so the loops below can run over whole groups and it still
        // never turns up among the further lamps.
        const auto add = [&](int key) {
            if (key != main) drawn.subResult[key] = chance().Range(0, 2);
        };
        switch (plot.kind) {
            case GameType::ShootLight: {
                std::vector<int> others = Others(main);
                // The count must not exceed the number of other keys: resize would pad with 0,
                // which is no key.
                others.resize(plot.shoots > 0 ? plot.shoots : chance().Range(kFewestShoots, kMostShoots + 1));
                for (const int key : others) add(key);
                break;
            }
            case GameType::BigThree:
                for (int key = 1; key <= kResultKeys; ++key) {
                    if (LogoOf(key) == LogoOf(main)) add(key);
                }
                break;
            case GameType::BigFour:
                for (int key = 1; key <= kResultKeys; ++key) {
                    if (ColorOf(key) == ColorOf(main)) add(key);
                }
                break;
            case GameType::Grand:
                for (int key = 1; key <= kResultKeys; ++key) add(key);
                break;
            default: break;
        }
        if (IsBonusPrize(plot.kind)) DealLuckySeats(plot, drawn);
        // A plot's multiple of 0 or more stands; -1 gives one round in 12 a multiple of 2, 3 or 4,
        // and the others 0.
        drawn.Jackpot = plot.multiple >= 0 ? plot.multiple : chance().OneIn(kMultipleEvery) ? chance().Range(2, 5) : 0;
        return drawn;
    }

    // The bonus's seats; the bingo's among them, and the lottery's among those.
    void DealLuckySeats(const Plot& plot, RtBaseGame& drawn) {
        std::vector<int> seats;
        for (int seat = 1; seat <= kSeats; ++seat) seats.push_back(seat);
        chance().Shuffle(seats);
        const int bingoCount = plot.bingoSeats > 0 ? plot.bingoSeats : chance().Range(1, kFewestLucky + 1);
        // At least one seat more than the bingo has: a plot of 7 bingo seats gives the bonus 8 or
        // more, whatever the draw.
        seats.resize(std::max(bingoCount + 1, chance().Range(kFewestLucky, kMostLucky + 1)));
        drawn.bonus = {static_cast<double>(chance().Range(kBonusFrom, kBonusTo + 1)), Sorted(seats)};
        // Sorted works on a copy, so the list is still in shuffled order and cutting its tail
        // leaves a random choice among the bonus's seats. Sorting in place would favour the low
        // numbers.
        seats.resize(bingoCount);
        drawn.bingo = {static_cast<double>(chance().Pick(kBingoLadder)), Sorted(seats)};
        // Capped by the bingo's seats, since growing the list would add seat 0.
        seats.resize(std::min<int>(seats.size(), chance().Range(1, kMostLottery + 1)));
        drawn.lottery = {static_cast<double>(chance().Pick(kLotteryLadder)), Sorted(seats)};
    }

    static std::vector<int> Sorted(std::vector<int> seats) {
        std::ranges::sort(seats);
        return seats;
    }

    int DrawKey() {
        std::vector<int> weights = PayTable();
        for (int& weight : weights) weight = kWeightAtEvens / weight;
        return chance().Weighted(weights) + 1;
    }

    // The other keys, in a random order.
    std::vector<int> Others(int key) {
        std::vector<int> others;
        for (int other = 1; other <= kResultKeys; ++other) {
            if (other != key) others.push_back(other);
        }
        chance().Shuffle(others);
        return others;
    }

    int colourShift_ = 0;
    RtBaseGame drawn_;
};

RoomInfo RapidoraTable() {
    RoomInfo room = DefaultTable();
    room.ExtData1 = std::vector{kBonusFrom, kBonusTo};
    return room;
}

}  // namespace

DealerDescriptor DescribeRapidoraDealer() {
    // These names have to match kScenarios in PlotOf: one that is missing there would be dealt as
    // an ordinary round with a chance multiple.
    return DescribeTable(GameKind::Rapidora,
                         {"normal", "shoot-light", "shoot-light-5", "shoot-light-6", "big-three", "big-four", "grand",
                          "bonus", "bingo", "bingo-6", "bingo-7", "lottery", "jackpot-x3"},
                         MakeDealer<RapidoraDealer>, RapidoraTable());
}

}  // namespace gh::server
