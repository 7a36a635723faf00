/*
 * Turns a round's result as sent into what the game shows: the lamp for a key, the prize kind and
 * the bet fields that win. The prize kind is given only after the keys and the outcome have been
 * checked, whereas the list of fields simply passes over unknown ones.
 */
#include "games/arcade/lampring/rules/Results.h"

#include <algorithm>

namespace gh {
namespace {

constexpr int kRingSize = 26;
constexpr int kShortestPeat = 2;
constexpr int kLongestPeat = 4;

// Counts on the enumerators from `first` onwards standing in a row, so the order in GameType
// matters.
GameType Offset(GameType first, int steps) {
    return static_cast<GameType>(ToInt(first) + steps);
}

bool HasOnlyResultKeys(const LightDictionary& lights) {
    return std::ranges::all_of(lights, [](const auto& light) { return IsResultKey(light.first); });
}

}  // namespace

int ToLampIndex(int key, int half) {
    // Keys from 4 up skip the upper special lamp, and the lower half lies 13 lamps on. Key 4 is
    // lamp 5 or 18, and key 12 is lamp 13 or, from 26, lamp 0.
    const int upper = key < kUpperSpecialLamp ? key : key + 1;
    return half < 1 ? upper : (upper + kRingSize / 2) % kRingSize;
}

GameType TransEGameTypeToGameType(EGameType kind, int firstSubLamp) {
    // The two enumerations are ordered differently, so the kinds are matched by name and can't be
    // cast.
    switch (kind) {
        case EGameType::一般獎: return GameType::一般獎;
        case EGameType::封神: return GameType::封神;
        case EGameType::七十二變: return GameType::七十二變;
        case EGameType::二連: return GameType::二連;
        case EGameType::三連: return GameType::三連;
        case EGameType::四連: return GameType::四連;
        case EGameType::仙女散花: return GameType::仙女散花;
        case EGameType::縱橫四海: return GameType::縱橫四海;
        case EGameType::腳色全中:
            // Three keys in a row share a character: key 5 gives (5 - 1) / 3 = 1, one step past
            // the first, 八戒全中.
            return IsResultKey(firstSubLamp) ? Offset(GameType::悟空全中, CharacterOf(firstSubLamp))
                                             : GameType::牛魔王全中;
        case EGameType::四大天王: return GameType::四大天王;
        case EGameType::四海歸一: return GameType::四海歸一;
        case EGameType::連線彩金: return GameType::連線彩金;
        default: return GameType::None;
    }
}

std::optional<GameType> RtBaseGame::AwardKind() const {
    if (mainResult.empty() || !HasOnlyResultKeys(mainResult) || !HasOnlyResultKeys(subResult) || !IsOutcome(bpResult)) {
        return std::nullopt;
    }
    if (gameType >= EGameType::二連 && gameType <= EGameType::四連) {
        // The number of lamps decides the kind, not the kind sent: two main lamps and one further
        // lamp give 三連 even if 二連 was sent.
        const int count = static_cast<int>(mainResult.size() + subResult.size());
        if (count < kShortestPeat || count > kLongestPeat) return std::nullopt;
        return Offset(GameType::二連, count - kShortestPeat);
    }
    if (gameType == EGameType::腳色全中 && subResult.empty()) return std::nullopt;
    // A one-character prize is the character of its first further lamp.
    const GameType kind = TransEGameTypeToGameType(gameType, subResult.empty() ? 0 : subResult.begin()->first);
    return kind == GameType::None ? std::nullopt : std::optional(kind);
}

int RtBaseGame::MainLight() const {
    // std::prev needs an element before the end, hence the test for an empty run.
    return mainResult.empty() ? 0 : std::prev(mainResult.end())->first;
}

std::vector<int> RtBaseGame::WinningFields() const {
    std::vector<int> fields;
    for (const LightDictionary* lights : {&mainResult, &subResult}) {
        for (const auto& [key, half] : *lights) {
            // A key in both runs is listed twice.
            if (IsResultKey(key)) fields.push_back(key);
        }
    }
    // The outcomes follow the twelve keys, as fields 13 to 15.
    if (IsOutcome(bpResult)) fields.push_back(FieldOf(bpResult));
    return fields;
}

}  // namespace gh
