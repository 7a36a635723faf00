/*
 * Turns the room's ladder texts into lists of numbers, looks up the player's chosen steps in them
 * and tests the player's total bet. The setters must fill the lists before the getters give
 * anything useful. The room holds the choices, while MainUser() holds the indexes into them, the
 * total bet and the credit. The last check joins the credit test and the limit test, unless the
 * round waives both.
 */
#include "core/store/RoomGlobal.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Strings.h"
#include "core/Stores.h"

namespace gh {
namespace {

// Builds a separate list and returns it only when complete, so a throw halfway leaves the caller's
// ladder untouched.
template <class Number>
std::vector<Number> ReadLadder(std::string_view text, std::optional<Number> (*parse)(std::string_view)) {
    std::vector<Number> ladder;
    for (const std::string& item : Split(text, '_')) {
        const std::optional<Number> number = parse(item);
        if (!number) {
            throw std::invalid_argument(fmt::format("\"{}\" in a room's ladder is not a number", item));
        }
        ladder.push_back(*number);
    }
    return ladder;
}

void ReadOptionalLadder(std::string_view json, const char* key, std::vector<double>& ladder) {
    const auto object = nlohmann::json::parse(json, nullptr, false);
    // Malformed text parses to a discarded value, for which contains is false, so the old ladder
    // survives it.
    if (!object.contains(key) || !object[key].is_primitive() || object[key].is_null()) {
        return;
    }
    const auto& value = object[key];
    ladder.clear();
    // A bare number is dumped to text first, so 5 and "5" both give a ladder of one step.
    for (const std::string& item : Split(value.is_string() ? value.get<std::string>() : value.dump(), '_')) {
        if (const auto number = ParseDouble(item)) {
            ladder.push_back(*number);
        }
    }
}

}  // namespace

void RoomGlobal::SetLineMinLimit(int lines) {
    lineMinLimit_ = lines;
    MainUser().LineCount = lines;
}

void RoomGlobal::SettingBetUnit(std::string_view text) {
    BetUnit = ReadLadder(text, ParseDouble);
    ResetLockBetSetting = 1;
}

void RoomGlobal::SettingLevelUnit(std::string_view text) {
    LevelUnit = ReadLadder(text, ParseInt);
    // One line per level: "1_2_5" gives a limit of 3.
    LineMaxLimit = static_cast<int>(LevelUnit.size());
}

void RoomGlobal::SettingExtraBetUnit(std::string_view json) {
    ReadOptionalLadder(json, "EXBET", ExtraBetUnit);
}

void RoomGlobal::SettingIndepMultiplies(std::string_view json) {
    ReadOptionalLadder(json, "INDEP", IndepGameBetMultiLevel);
}

double RoomGlobal::GetBetUnitValue() const {
    return GetBetUnitValue(MainUser().BetUnitIndex);
}

double RoomGlobal::GetBetUnitValue(int index) const {
    // With three units, index -1 reads the first and 7 the third. The empty test comes first
    // because clamp needs an upper bound of at least 0.
    return BetUnit.empty() ? 0 : BetUnit[std::clamp(index, 0, static_cast<int>(BetUnit.size()) - 1)];
}

double RoomGlobal::GetExtraBetUnitValue() const {
    return ExtraBetUnit.empty() ? 0 : GetExtraBetUnitValue(MainUser().ExtraBetUnitIndex);
}

double RoomGlobal::GetExtraBetUnitValue(int index) const {
    return ExtraBetUnit.at(index);
}

double RoomGlobal::GetIndepMultiLevelValue() const {
    const int index = MainUser().IndepUnitIndex;
    // Unlike the extra bet, an index outside the ladder gives 0 here instead of throwing.
    return index >= 0 && index < std::ssize(IndepGameBetMultiLevel) ? GetIndepMultiLevelValue(index) : 0;
}

double RoomGlobal::GetIndepMultiLevelValue(int index) const {
    return IndepGameBetMultiLevel.at(index);
}

void RoomGlobal::TestProJectSetting(std::string_view betUnits, double minBet, int minLines, int maxLines) {
    SettingBetUnit(betUnits);
    MinRateLimit = minBet;
    SetLineMinLimit(minLines);
    LineMaxLimit = maxLines;
}

double RoomGlobal::計算幣分單位() const {
    const InterfaceInfomation& display = UserInterfaceInfo();
    return display.IsRate ? ConversionRaito * display.ExchangeRatio : ConversionRaito;
}

int RoomGlobal::確認押注() const {
    // Corrected before comparing, so that floating-point residue does not push a bet across a
    // limit. Both limits are inclusive: with 1 and 100, a bet of 100 is in range.
    const double totalBet = CorrectionPrecision(MainUser().TotalBet);
    if (totalBet > MaxRateLimit) {
        return kBetTooHigh;
    }
    return totalBet < MinRateLimit ? kBetTooLow : kBetInRange;
}

bool RoomGlobal::確認金額() const {
    return CorrectionPrecision(MainUser().CurCredit()) >= MainUser().TotalBet;
}

bool RoomGlobal::確認押注金額() const {
    return Round().IgnoreBetCheck || (確認金額() && 確認押注() == kBetInRange);
}

}  // namespace gh
