/*
 * Converts bet levels to the values sent for them, and finds the level again by trying each one.
 */
#include "net/protocol/LevelBets.h"

namespace gh {

int LevelValue(GameKind kind, int level) {
    // Without this, level 0 of ProsPerOak would be worth 28.
    if (level < 1) {
        return 0;
    }
    switch (kind) {
        case GameKind::SunnyPoult:
        case GameKind::ProsPerOak: return 20 * level + 28;
        case GameKind::LeYunDaHao3: return 88 * level;
        // 1, 4, 7, 10, then 15: the step skips 13.
        case GameKind::SunWyrm: return 3 * level - 2 < 11 ? 3 * level - 2 : 3 * level;
        default: return level;
    }
}

double UnitsPerLevelValue(GameKind kind) {
    constexpr double kSunWyrmUnitsPerValue = 25;
    return kind == GameKind::SunWyrm ? kSunWyrmUnitsPerValue : 1;
}

// Values rise with the level, so at most one matches: 88 in ProsPerOak is level 3.
std::optional<int> LevelOfValue(GameKind kind, int value) {
    constexpr int kMostLevels = 99;
    for (int level = 1; level <= kMostLevels; ++level) {
        if (LevelValue(kind, level) == value) {
            return level;
        }
    }
    return std::nullopt;
}

}  // namespace gh
