// What the client and the dealer both know of ApeRegent2. A result is 1 to 24: one of four characters in one of three
// colours, on the upper half of the ring (1 to 12) or the lower (13 to 24). Both halves of a pair hit one bet field.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "games/arcade/lampring/rules/Results.h"

namespace gh::ape_regent2 {

using ring26::kResults;
inline constexpr int kCharacters = 4;
// The foes that the strips roll: Spider to Bone.
inline constexpr int kStripFoes = 7;

// StoneSage, Child, WuJing, MoWang.
GH_ENUM(EAnimalType, StoneSage, Child, WuJing, MoWang);

// The prize kinds as the server sends them.
GH_ENUM(EGameType, None, 一般獎, 封神, 七十二變, 二連, 三連, 四連, 仙女散花, 縱橫四海, 腳色全中, 四大天王, 四海歸一,
        連線彩金, 半壁江山, 顏色全中, 點石成金);
// And as they are shown, with one character and one colour told apart.
GH_ENUM(GameType, None, 一般獎, 二連, 三連, 四連, 封神, 七十二變, 仙女散花, 縱橫四海, 四海歸一, 四大天王, StoneSage全中,
        紅孩兒全中, 悟淨全中, 牛魔王全中, 紅燈全中, 綠燈全中, 黃燈全中, 連線彩金, 半壁江山, 點石成金);

using ring26::ColourOfResult;
using ring26::FieldOf;
using ring26::IsResult;
using ring26::LampOf;
constexpr EAnimalType AnimalOf(int result) {
    return static_cast<EAnimalType>(ring26::FigureOf(result));
}

// None for an unknown kind. One character or one colour takes the first further lamp's; None when that lamp isn't a
// result.
GameType TransEGameTypeToGameType(EGameType kind, int firstSubLamp);
// The key of a main light's odds in the room's table: its bet field's for an upper lamp (1 to 12), that less 12 for a
// lower one.
constexpr int OddsKeyOf(int result) {
    return result <= kResultKeys ? result - 1 : result - kResultKeys - 1;
}
// The kinds whose further lamps are run.
bool HasSubLamps(EGameType kind);
// The special lamp that the special run goes to.
int SpecialLampOf(EGameType kind);

// A round's result, in the server's order of lamps.
struct RtBaseGame {
    EGameType gameType = EGameType::None;
    LightDictionary mainResult{};
    LightDictionary subResult{};
    bool OpenPrizeType = false;  // a special prize comes without its special run, and without the super round
    double LotteryBonus = 0;
    int MainLampDouble = 0;
    // Of a one-colour or four-kings round, and of a one-character round.
    int resultColor = 0;
    EAnimalType resultAnimal = EAnimalType::StoneSage;
    EFighterlType mFighterlType = EFighterlType::Princess;
    // Test results may name what the strips stop on.
    std::optional<std::pair<int, int>> rollCharacters{};

    // Empty for a result that cannot be shown: no main lamp, a key that lands on no lamp of the ring, an unknown
    // kind, or a run of lamps that isn't two to four long.
    std::optional<GameType> AwardKind() const;
    // The last of the main lamps.
    int MainLight() const;
    // The lamps that are run to, in order.
    std::deque<int> MainLamps() const;
    std::deque<int> SubLamps() const;
    // The bet fields hit, each once.
    std::vector<int> WinningFields() const;
    // What a stake of each bet field (1 to 12) wins at the odds (keyed from 0): the fields hit pay their odds, the main
    // lamp's field those times the multiplier of a midas round, and a linked bonus adds its rate of the total stake.
    double Win(const std::vector<double>& stakes, const std::vector<int>& odds) const;
};

// The practice server pays the linked bonus for each hundred staked.
constexpr double BonusRate(double bonus) {
    return bonus / 100;
}

}  // namespace gh::ape_regent2
