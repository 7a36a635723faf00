#include "core/BetFormulas.h"

#include <array>
#include <charconv>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"

namespace gh {

double CalculateLineValue(int lineCount) {
    const double level = lineCount;
    switch (const GameKind kind = Sys().mGameKind) {
        case GameKind::SunnyPoult:
        case GameKind::ProsPerOak: return lineCount < 1 ? 0 : 20 * level + 28;
        case GameKind::LeYunDaHao3: return 88 * level;
        case GameKind::SunWyrm: return 3 * level - 2 < 11 ? 3 * level - 2 : 3 * level;
        default: return kFlatBetGames.Contains(kind) ? 1 : level;
    }
}

double CalculateTotalBet(int lineCount, double betUnitValue) {
    constexpr double kSunWyrmUnitsPerLine = 25;
    const double unitsPerLine = Sys().mGameKind == GameKind::SunWyrm ? kSunWyrmUnitsPerLine : 1;
    return CorrectionPrecision(CalculateLineValue(lineCount) * betUnitValue * unitsPerLine);
}

LineAndResult SetLineAndResult() {
    return SetLineAndResult(MainUser().LineCount, MainUser().BetUnitIndex);
}

LineAndResult SetLineAndResult(int lineCount, int betIndex) {
    return {CalculateLineValue(lineCount), CalculateTotalBet(lineCount, Room().GetBetUnitValue(betIndex))};
}

double CorrectionPrecision(double number) {
    constexpr int kSignificantDigits = 15;
    std::array<char, 32> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, kSignificantDigits);
    std::from_chars(text.data(), written.ptr, number);
    return number;
}

}  // namespace gh
