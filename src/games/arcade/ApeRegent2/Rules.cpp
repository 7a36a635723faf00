/*
 * Works out what a round's record shows and what it pays, from its kind, its lamp keys and its own
 * figures. AwardKind decides whether the round can be shown at all, MainLamps and SubLamps turn
 * keys into places on the ring, and Win adds up the fields that WinningFields finds. SubLamps and
 * WinningFields both ask HasSubLamps, so further lamps that aren't run to don't pay either. The
 * functions keep no state and can be called in any order.
 */
#include "games/arcade/ApeRegent2/Rules.h"

#include <algorithm>
#include <numeric>

namespace gh::ape_regent2 {
namespace {

constexpr int kShortestPeat = 2;
constexpr int kLongestPeat = 4;

// Works only while the kinds counted from `first` stand in GameType in the same order as the
// characters, colours or run lengths that give the steps.
GameType Offset(GameType first, int steps) {
    return static_cast<GameType>(ToInt(first) + steps);
}

// Every key lands on a lamp of the ring, where keys past the last lamp begin again.
bool HoldsOnlyResults(const LightDictionary& lamps) {
    // An empty dictionary passes, so a round without further lamps is still shown.
    return std::ranges::all_of(lamps, [](const auto& lamp) {
        const int index = LampOf(lamp.first);
        return index >= 0 && index < ring26::kLamps;
    });
}

std::deque<int> LampsOf(const LightDictionary& lamps) {
    std::deque<int> indices;
    for (const auto& [result, value] : lamps) indices.push_back(LampOf(result));
    return indices;
}

}  // namespace

GameType TransEGameTypeToGameType(EGameType kind, int firstSubLamp) {
    using enum EGameType;
    switch (kind) {
        case 一般獎: return GameType::一般獎;
        case 封神: return GameType::封神;
        case 七十二變: return GameType::七十二變;
        case 二連: return GameType::二連;
        case 三連: return GameType::三連;
        case 四連: return GameType::四連;
        case 仙女散花: return GameType::仙女散花;
        case 縱橫四海: return GameType::縱橫四海;
        // A first further lamp that isn't a result names no character and no colour, and so no kind.
        case 腳色全中:
            // Result 20 is WuJing, two steps past StoneSage全中, which gives 悟淨全中.
            return IsResult(firstSubLamp) ? Offset(GameType::StoneSage全中, ToInt(AnimalOf(firstSubLamp)))
                                          : GameType::None;
        case 四大天王: return GameType::四大天王;
        case 四海歸一: return GameType::四海歸一;
        case 連線彩金: return GameType::連線彩金;
        case 半壁江山: return GameType::半壁江山;
        case 顏色全中:
            return IsResult(firstSubLamp) ? Offset(GameType::紅燈全中, ColourOfResult(firstSubLamp)) : GameType::None;
        case 點石成金: return GameType::點石成金;
        default: return GameType::None;
    }
}

bool HasSubLamps(EGameType kind) {
    return kind != EGameType::一般獎 && kind != EGameType::連線彩金 && kind != EGameType::點石成金;
}

int SpecialLampOf(EGameType kind) {
    using enum EGameType;
    return kind == 四海歸一 || kind == 連線彩金 || kind == 半壁江山 || kind == 點石成金 ? kUpperSpecialLamp
                                                                                        : kLowerSpecialLamp;
}

std::optional<GameType> RtBaseGame::AwardKind() const {
    if (mainResult.empty() || !HoldsOnlyResults(mainResult) || !HoldsOnlyResults(subResult)) return std::nullopt;
    const int lamps = static_cast<int>(mainResult.size() + subResult.size());
    switch (gameType) {
        case EGameType::二連:
        case EGameType::三連:
        case EGameType::四連:
            if (lamps < kShortestPeat || lamps > kLongestPeat) return std::nullopt;
            // The number of lamps beats the kind that was sent: 四連 with one main and one further
            // lamp makes 2, so 0 steps from 二連.
            return Offset(GameType::二連, lamps - kShortestPeat);
        case EGameType::腳色全中: return Offset(GameType::StoneSage全中, ToInt(resultAnimal));
        case EGameType::顏色全中:
            // resultColor is a plain number, and one outside the colours would step into a
            // neighbouring kind.
            if (resultColor < 0 || resultColor >= kColours) return std::nullopt;
            return Offset(GameType::紅燈全中, resultColor);
        default: {
            // The 0 is never looked at, since the two kinds that read the first further lamp have
            // returned above.
            const GameType kind = TransEGameTypeToGameType(gameType, 0);
            return kind == GameType::None ? std::nullopt : std::optional(kind);
        }
    }
}

int RtBaseGame::MainLight() const {
    return mainResult.empty() ? 0 : std::prev(mainResult.end())->first;
}

std::deque<int> RtBaseGame::MainLamps() const {
    return LampsOf(mainResult);
}

std::deque<int> RtBaseGame::SubLamps() const {
    return HasSubLamps(gameType) ? LampsOf(subResult) : std::deque<int>();
}

std::vector<int> RtBaseGame::WinningFields() const {
    std::vector<int> fields;
    for (const LightDictionary* lamps : {&mainResult, &subResult}) {
        if (lamps == &subResult && !HasSubLamps(gameType)) continue;
        for (const auto& [result, value] : *lamps) {
            // A key past the results can be run to on the ring and still hit no field. Keys 16, 1
            // and 13 give fields 4 and 1, as 1 and 13 share one.
            if (IsResult(result) && std::ranges::count(fields, FieldOf(result)) == 0) fields.push_back(FieldOf(result));
        }
    }
    return fields;
}

double RtBaseGame::Win(const std::vector<double>& stakes, const std::vector<int>& odds) const {
    // A field missing from the stakes or the odds counts as 0, so short lists neither pay nor read
    // past their end.
    const auto at = [](const auto& list, int index) {
        return index >= 0 && index < std::ssize(list) ? list[index] : 0;
    };
    const bool midas = gameType == EGameType::點石成金 && MainLampDouble > 1;
    // Fields start at 1, so a main light that is no result gives 0 here and the multiplier meets
    // no field.
    const int mainField = IsResult(MainLight()) ? FieldOf(MainLight()) : 0;
    double win = 0;
    for (const int field : WinningFields()) {
        // Only the last main lamp's field is multiplied: a stake of 5 at odds 6 with
        // MainLampDouble 4 wins 120, while another main lamp's field pays its plain odds.
        const double times = midas && field == mainField ? MainLampDouble : 1;
        win += at(stakes, field - 1) * at(odds, field - 1) * times;
    }
    // Comes on top of the fields hit and counts losing stakes too: a bonus of 250 on 20 staked in
    // all adds 2.5 x 20 = 50.
    if (gameType == EGameType::連線彩金)
        win += BonusRate(LotteryBonus) * std::accumulate(stakes.begin(), stakes.end(), 0.0);
    return win;
}

}  // namespace gh::ape_regent2
