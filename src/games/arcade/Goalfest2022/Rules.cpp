/*
 * Answers what a round shows and pays from the record's own fields, changing nothing. AwardKind
 * decides whether the round can be shown; the lamps, fields, win and board times are then worked
 * out from the two dictionaries. Their order counts: StartLamp goes by the first main lamp, while
 * MainLight and AllPrizesOdds go by the last.
 */
#include "games/arcade/Goalfest2022/Rules.h"

#include <algorithm>

namespace gh::goalfest2022 {
namespace {

// A key that lands on a lamp of the ring, where keys past the last lamp begin again, or the special result.
bool IsLamp(int result) {
    return result == kSpecial || (LampOf(result) >= 0 && LampOf(result) < ring26::kLamps);
}

// The share of the board's length that the shoot light's lamps add: up to 2, 3-4, 5-8, then every four more.
constexpr struct {
    // ScoreBoardTimes takes the first row that fits, so upTo has to rise from row to row: 9 lamps
    // pass over 2, 4 and 8 and stop at 12, for 33 seconds and level 2.
    int upTo;
    float open;
    int level;
} kShootLightTimes[] = {{2, 8, 1}, {4, 13, 1}, {8, 23, 1}, {12, 33, 2}, {16, 43, 2}, {20, 53, 2}};
constexpr float kLongest = 63;
constexpr float kWaitForSpecials = 4;
// Besides the board's length, this value decides which special lamp StartLamp gives for the
// special result of all prizes.
constexpr int kEvenAllPrizes = 50;

}  // namespace

// The kind may hold a number outside the enum, hence the range test. An empty subResult passes, as
// all_of is true of nothing.
std::optional<GameType> RtBaseGame::AwardKind() const {
    if (gameType < GameType::Normal || gameType > GameType::AllPrize || mainResult.empty()) return std::nullopt;
    const auto lamps = [](const LightDictionary& lamps) {
        return std::ranges::all_of(lamps, [](const auto& lamp) { return IsLamp(lamp.first); });
    };
    if (!lamps(mainResult) || !lamps(subResult)) return std::nullopt;
    return gameType;
}

int RtBaseGame::MainLight() const {
    return mainResult.empty() ? 0 : std::prev(mainResult.end())->first;
}

int RtBaseGame::AllPrizesOdds() const {
    return mainResult.empty() ? 0 : std::prev(mainResult.end())->second;
}

int RtBaseGame::SpecialLamp() const {
    return TopOrDownLamp == 1 ? kUpperSpecialLamp : kLowerSpecialLamp;
}

int RtBaseGame::StartLamp() const {
    // An empty round counts as lamp 0, since begin() could not be read.
    const int lamp = mainResult.empty() ? 0 : LampOf(mainResult.begin()->first);
    if (lamp < kOffTheRing) return lamp;
    if (gameType == GameType::AllPrize)
        return AllPrizesOdds() == kEvenAllPrizes ? kLowerSpecialLamp : kUpperSpecialLamp;
    // Beyond the last lamp the ring begins again.
    return lamp % ring26::kLamps;
}

// A normal round wins each of its main lamps; the other kinds win at most one through StartLamp,
// and a shoot light then adds its further lamps in their given order. Lamps are not checked for
// repeats.
std::vector<int> RtBaseGame::WonLamps() const {
    std::vector<int> lamps;
    if (mainResult.empty()) return lamps;
    if (gameType == GameType::Normal) {
        for (const auto& [result, value] : mainResult) {
            if (LampOf(result) < kOffTheRing) lamps.push_back(LampOf(result));
        }
        return lamps;
    }
    // The special result of a shoot light is no lamp to be won; that of all prizes wins the lamp it starts from.
    if (gameType == GameType::AllPrize || LampOf(mainResult.begin()->first) < kOffTheRing) lamps.push_back(StartLamp());
    if (gameType == GameType::ShootLight) {
        for (const auto& [result, value] : subResult) {
            if (LampOf(result) < kOffTheRing) lamps.push_back(LampOf(result));
        }
    }
    return lamps;
}

std::vector<int> RtBaseGame::WinningFields() const {
    std::vector<int> fields;
    if (gameType == GameType::AllPrize) {
        for (int field = 1; field <= kResultKeys; ++field) fields.push_back(field);
        return fields;
    }
    for (const LightDictionary* lamps : {&mainResult, &subResult}) {
        for (const auto& [result, value] : *lamps) {
            // Keys such as 0, 25 or 26 hit no field, even where they light a lamp. Results 5 and
            // 17 share field 5, which is listed once so that Win pays it once.
            if (IsResult(result) && std::ranges::count(fields, FieldOf(result)) == 0) fields.push_back(FieldOf(result));
        }
    }
    return fields;
}

double RtBaseGame::Win(const std::vector<double>& stakes, const std::vector<int>& odds) const {
    double win = 0;
    for (const int field : WinningFields()) {
        // Fields count from 1 and the vectors from 0. A field past the end of a short vector
        // counts as 0 instead of being read.
        const double stake = field - 1 < std::ssize(stakes) ? stakes[field - 1] : 0;
        const int times = gameType == GameType::AllPrize ? AllPrizesOdds()
                          : field - 1 < std::ssize(odds) ? odds[field - 1]
                                                         : 0;
        win += stake * times;
    }
    return win;
}

// A normal round takes the defaults of BoardTimes: no wait, 8 seconds open and no special song.
BoardTimes RtBaseGame::ScoreBoardTimes() const {
    switch (gameType) {
        case GameType::Normal: return {};
        case GameType::ShootLight:
            for (const auto& step : kShootLightTimes) {
                if (SubLightCount() <= step.upTo) return {kWaitForSpecials, step.open, step.level};
            }
            return {kWaitForSpecials, kLongest, 3};
        case GameType::AllPrize:
            if (AllPrizesOdds() < kEvenAllPrizes) return {kWaitForSpecials, 13, 1};
            if (AllPrizesOdds() == kEvenAllPrizes) return {kWaitForSpecials, 33, 2};
            return {kWaitForSpecials, kLongest, 3};
        default: return {kWaitForSpecials, 8, 0};
    }
}

}  // namespace gh::goalfest2022
