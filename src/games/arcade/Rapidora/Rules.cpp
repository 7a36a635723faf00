/*
 * Works out from a round's kind and results which lamps light, which bet fields win and what a
 * seat is paid. Plan and WinningFields read the same two dictionaries but treat a key differently:
 * Plan may light both of its lamps, while WinningFields names it once, so that Win pays it once.
 * AwardKind is a gate of its own that the other methods do not call. The free functions keep no
 * state and lean on the ring's layout.
 */
#include "games/arcade/Rapidora/Rules.h"

#include <algorithm>
#include <numeric>

#include "base/Math.h"
#include "base/Strings.h"

namespace gh::rapidora {
namespace {

constexpr int kShootsToTheLowerLamp = 6;  // fewer go to the lower special lamp
constexpr double kBonusToTheUpperLamp = 1000;

bool HasOnlyResultKeys(const LightDictionary& lights) {
    return std::ranges::all_of(lights, [](const auto& light) { return IsResultKey(light.first); });
}

bool Holds(const std::vector<int>& seats, int seat) {
    return std::ranges::count(seats, seat) > 0;
}

}  // namespace

int OtherLampOf(int key, int half) {
    return ToLampIndex(key, half < 1 ? 1 : 0);
}

std::optional<GameType> RtBaseGame::AwardKind() const {
    // The range test rests on the enum's order, and catches a number cast to GameType that names
    // no prize.
    if (gameType < GameType::Normal || gameType > GameType::Lottery || mainResult.empty()) return std::nullopt;
    // A round without further results passes, since all_of is true of an empty dictionary; one bad
    // key in either rejects the round.
    if (!HasOnlyResultKeys(mainResult) || !HasOnlyResultKeys(subResult)) return std::nullopt;
    return gameType;
}

int RtBaseGame::MainLight() const {
    return mainResult.empty() ? 0 : mainResult.begin()->first;
}

int RtBaseGame::MainHalf() const {
    return mainResult.empty() ? 0 : mainResult.begin()->second;
}

LampPlan RtBaseGame::Plan() const {
    LampPlan plan;
    if (mainResult.empty()) return plan;
    plan.main.push_back(ToLampIndex(MainLight(), MainHalf()));
    const bool big = gameType >= GameType::BigThree && gameType <= GameType::Grand;
    // Added before the loop, so the main result's other lamp heads the further lamps.
    if (big) plan.sub.push_back(OtherLampOf(MainLight(), MainHalf()));
    for (const auto& [key, half] : subResult) {
        if (gameType == GameType::ShootLight) plan.sub.push_back(ToLampIndex(key, half));
        // A big prize ignores the half sent: key 2 adds lamps 2 and 15 either way.
        if (big) plan.sub.insert(plan.sub.end(), {ToLampIndex(key, 0), ToLampIndex(key, 1)});
    }
    switch (gameType) {
        case GameType::ShootLight:
            plan.special = SubLightCount() < kShootsToTheLowerLamp ? kLowerSpecialLamp : kUpperSpecialLamp;
            break;
        case GameType::BigThree:
        case GameType::BigFour: plan.special = kLowerSpecialLamp; break;
        case GameType::Bonus:
            // Exactly 1000 still goes to the lower lamp.
            plan.special = bonus.amount > kBonusToTheUpperLamp ? kUpperSpecialLamp : kLowerSpecialLamp;
            break;
        case GameType::Grand:
        case GameType::Bingo:
        case GameType::Lottery: plan.special = kUpperSpecialLamp; break;
        default: break;
    }
    return plan;
}

std::vector<int> RtBaseGame::WinningFields() const {
    std::vector<int> fields;
    for (const LightDictionary* lights : {&mainResult, &subResult}) {
        for (const auto& [key, half] : *lights) {
            // Dropping keys that are no bet field also keeps Win's field - 1 from falling below 0.
            if (IsResultKey(key) && !Holds(fields, key)) fields.push_back(key);
        }
    }
    return fields;
}

// The kind decides which lists count, so seats filled in for a prize the kind does not include win
// nothing.
double RtBaseGame::SeatPrizes(int seat) const {
    double prizes = 0;
    if (IsBonusPrize(gameType) && Holds(bonus.seats, seat)) prizes += bonus.amount;
    if ((gameType == GameType::Bingo || gameType == GameType::Lottery) && Holds(bingo.seats, seat)) {
        prizes += bingo.amount;
    }
    if (gameType == GameType::Lottery && Holds(lottery.seats, seat)) prizes += lottery.amount;
    return prizes;
}

double RtBaseGame::Win(const std::vector<double>& stakes, const std::vector<int>& odds, int seat) const {
    // Any stake will do, even on a field that lost, but without one the lucky-seat prizes are
    // withheld too.
    if (std::accumulate(stakes.begin(), stakes.end(), 0.0) <= 0) return 0;
    double win = SeatPrizes(seat);
    for (const int field : WinningFields()) {
        // A list too short for the field counts as 0 there.
        const double stake = field - 1 < std::ssize(stakes) ? stakes[field - 1] : 0;
        const int times = field - 1 < std::ssize(odds) ? odds[field - 1] : 0;
        win += stake * times;
    }
    return win * Multiple();
}

int ScoreBoardCount(GameType kind, int jackpot) {
    return (kind == GameType::Normal ? 1 : 2) + (jackpot > 1 ? 1 : 0);
}

std::optional<int> LadderStep(const std::vector<int>& ladder, double amount) {
    // Walks down from the top, so the first step reached is the highest. The signed index lets an
    // empty ladder start at -1 and skip the loop.
    for (int step = std::ssize(ladder) - 1; step >= 0; --step) {
        if (amount >= ladder[step]) return step;
    }
    return std::nullopt;
}

std::vector<int> SameColourLamps(int first, int count) {
    constexpr int kHalf = kRingLamps / 2;
    std::vector<int> lamps{first};
    while (std::ssize(lamps) < count) {
        const int last = lamps.back();
        // Folds both halves onto 0 to 12, so one test finds the Rapidoras at 1 to 3 and at 14 to
        // 16.
        const int onTheUpperHalf = last >= kHalf ? last - kHalf : last;
        // Past a Rapidora the way crosses the special lamp.
        const int next = last + (onTheUpperHalf >= 1 && onTheUpperHalf <= 3 ? 4 : 3);
        lamps.push_back(next >= kRingLamps ? next - kRingLamps : next);
    }
    return lamps;
}

std::vector<int> GrandWay(bool clockwise) {
    std::vector<int> lamps;
    for (int step = 0; step <= kLowerSpecialLamp - kUpperSpecialLamp; ++step) {
        // Thirteen steps are half the ring, so both ways end on the same lamp; backwards, 4 - 5
        // wraps to 25.
        lamps.push_back(Wrap(kUpperSpecialLamp + (clockwise ? step : -step), kRingLamps));
    }
    return lamps;
}

std::vector<int> SeatsOf(const std::string& text) {
    std::vector<int> seats;
    if (text.empty()) return seats;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<int> seat = ParseInt(piece);
        if (seat && IsSeat(*seat)) seats.push_back(*seat);
    }
    return seats;
}

}  // namespace gh::rapidora
