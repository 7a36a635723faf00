/*
 * Works out a spin's cost as line value times bet unit times the game's units per level value. The
 * game is read from Sys().mGameKind on each call, so the same arguments can cost something else
 * once another game is open.
 */
#include "core/BetFormulas.h"

#include <array>
#include <charconv>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "net/protocol/LevelBets.h"

namespace gh {

double CalculateLineValue(int lineCount) {
    const GameKind kind = Sys().mGameKind;
    return kFlatBetGames.Contains(kind) ? 1 : LevelValue(kind, lineCount);
}

double CalculateTotalBet(int lineCount, double betUnitValue) {
    return CorrectionPrecision(CalculateLineValue(lineCount) * betUnitValue * UnitsPerLevelValue(Sys().mGameKind));
}

LineAndResult SetLineAndResult() {
    return SetLineAndResult(MainUser().LineCount, MainUser().BetUnitIndex);
}

LineAndResult SetLineAndResult(int lineCount, int betIndex) {
    return {CalculateLineValue(lineCount), CalculateTotalBet(lineCount, Room().GetBetUnitValue(betIndex))};
}

double CorrectionPrecision(double number) {
    constexpr int kSignificantDigits = 15;
    // Writes the number out and reads it back: 0.30000000000000004 is written as 0.3 and returns
    // as the double nearest to that. Sign, point, 15 digits and exponent fit in 32 characters.
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, kSignificantDigits);
    std::from_chars(text.data(), written.ptr, number);
    return number;
}

}  // namespace gh
