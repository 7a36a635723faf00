// What a round on the ring of 26 can come to. A result key, 1 to 12, is one of four characters in one of three colours;
// it is also the number of its bet field, and has a lamp in each half of the ring.
#pragma once

#include <optional>

#include "base/Enum.h"
#include "base/OrderedMap.h"

namespace gh {

inline constexpr int kResultKeys = 12;
inline constexpr int kColours = 3;  // red, green, yellow
inline constexpr int kUpperSpecialLamp = 4;
inline constexpr int kLowerSpecialLamp = 17;

// Banker, player, tie.
GH_ENUM(EGameResultZXH, None, Zhuang, Xian, Huo);
// The foes of a duel. The first four roll in every game; the rest in the larger strips.
GH_ENUM(EFighterlType, Spider, Princess, Dragon, Wolf, GoldenHorn, Crab, Bone, MoneyMonster);

// The prize kinds as the server sends them: ordinary, Sealing of the Gods, 72 Changes, two, three and four lamps,
// Fairy Blossoms, Across the Seas, one character, Four Kings, All as One, linked bonus.
GH_ENUM(EGameType, None, 一般獎, 封神, 七十二變, 二連, 三連, 四連, 仙女散花, 縱橫四海, 腳色全中, 四大天王, 四海歸一,
        連線彩金);
// And as they are shown, with the one-character and one-colour prizes told apart.
GH_ENUM(GameType, None, 一般獎, 二連, 三連, 四連, 封神, 七十二變, 仙女散花, 縱橫四海, 四海歸一, 四大天王, 悟空全中,
        八戒全中, 悟淨全中, 牛魔王全中, 紅燈全中, 綠燈全中, 黃燈全中, 連線彩金);

constexpr bool IsResultKey(int key) {
    return key >= 1 && key <= kResultKeys;
}
constexpr int ColourOf(int key) {
    return (key - 1) % kColours;
}
constexpr int CharacterOf(int key) {
    return (key - 1) / kColours;
}
constexpr bool IsOutcome(EGameResultZXH outcome) {
    return outcome >= EGameResultZXH::Zhuang && outcome <= EGameResultZXH::Huo;
}
// The bet field of banker, player or tie.
constexpr int FieldOf(EGameResultZXH outcome) {
    return kResultKeys + ToInt(outcome);
}

// Half 0 is the upper one.
int ToLampIndex(int key, int half);

// The ring of 24 numbers its results 1 to 24, each a lamp of its own: one of four figures in one of three colours, on
// the right half (1 to 12) or the left (13 to 24). The halves share the twelve bet fields, and so the pay table.
inline constexpr int kLamps24 = 24;

constexpr bool IsLampResult24(int result) {
    return result >= 1 && result <= kLamps24;
}
// 1 to 23 sit on their own lamp, 24 on lamp 0.
constexpr int ToLampIndex24(int result) {
    return result > kLamps24 - 1 ? result - kLamps24 : result;
}
// The bet field, 1 to 12; the pay table's key is one less.
constexpr int FieldOf24(int result) {
    return (result - 1) % kResultKeys + 1;
}
constexpr int FigureOf24(int result) {
    return (FieldOf24(result) - 1) / kColours;
}
constexpr bool IsLeftHalf24(int result) {
    return result > kResultKeys;
}
// A ring of 26 whose results are 1 to 24, one to a lamp: the twelve keys on the upper half (1 to 12) and again on the
// lower (13 to 24), on the lamps that the special lamps leave free. Both halves of a pair hit one bet field.
namespace ring26 {

inline constexpr int kResults = 24;
inline constexpr int kLamps = 26;

constexpr bool IsResult(int result) {
    return result >= 1 && result <= kResults;
}
// The bet field, 1 to 12; the pay table's key is one less.
constexpr int FieldOf(int result) {
    return (result - 1) % kResultKeys + 1;
}
constexpr int ColourOfResult(int result) {
    return (result - 1) % kColours;
}
// Of the four figures of the twelve keys.
constexpr int FigureOf(int result) {
    return (result - 1) % kResultKeys / kColours;
}
// 1 to 3 keep their number, 4 to 15 pass lamp 4, 16 to 23 lamps 4 and 17, and 24 is lamp 0.
constexpr int LampOf(int result) {
    const int lamp = result >= 4 && result <= 15          ? result + 1
                     : result >= 16 && result <= kResults ? result + 2
                                                          : result;
    return lamp >= kLamps ? lamp - kLamps : lamp;
}

}  // namespace ring26

// None for an unknown kind.
GameType TransEGameTypeToGameType(EGameType kind, int firstSubLamp);

// Result key to half, in the order of the runs.
using LightDictionary = OrderedMap<int, int>;

struct RtBaseGame {
    EGameType gameType = EGameType::None;
    LightDictionary mainResult{};
    LightDictionary subResult{};
    EGameResultZXH bpResult = EGameResultZXH::None;
    bool OpenPrizeType = false;  // a special prize comes without its special run
    double LotteryBonus = 0;

    // Empty for a result that cannot be shown: no main lamp, a key, kind or outcome that is unknown, or a run of
    // lamps that isn't two to four long.
    std::optional<GameType> AwardKind() const;
    // The last of the main lamps, or 0.
    int MainLight() const;
    std::vector<int> WinningFields() const;
};

}  // namespace gh
