/*
 * Reads the wheel's rings, stop keys and win into one award, finding each ring's stop while its
 * cells are read, and works out the angle for a cell.
 */
#include "games/fish/rules/WheelAward.h"

#include "base/Strings.h"

namespace gh::fish {
namespace {

constexpr std::string_view kTopPrizeKey = "17";
constexpr std::size_t kStopsField = 3, kWinField = 4;

}  // namespace

std::optional<WheelAward> WheelAward::Read(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ';');
    const auto win = fields.size() > kWinField ? ParseDouble(fields[kWinField]) : std::nullopt;
    // Having a win means having five fields, so the stops and the three rings can be indexed
    // without further checks.
    if (!win) return std::nullopt;

    WheelAward award;
    award.win = *win;
    const std::vector<std::string> stops = Split(fields[kStopsField], ',');
    for (int ring = 0; ring < kRings; ++ring) {
        const bool hasStop = ring < std::ssize(stops);
        if (hasStop && ring > 0) ++award.SpinTimes;
        for (const std::string& slot : Split(fields[ring], ',')) {
            const std::vector<std::string> parts = Split(slot, ':');
            if (parts.size() < 2 || std::ssize(award.labels[ring]) == kSlots[ring]) return std::nullopt;
            award.labels[ring].push_back(parts[1]);
            // The first cell with the key wins; a repeated key changes neither the position nor
            // the spins.
            if (!hasStop || award.endPos[ring] != 0 || parts[0] != stops[ring]) continue;
            award.endPos[ring] = static_cast<int>(award.labels[ring].size());
            if (parts[0] == kTopPrizeKey) ++award.SpinTimes;
        }
    }
    return award;
}

float WheelAward::AngleOf(int ring, int slot) {
    constexpr std::array<int, kRings> kOffsets{22, 60, 0};
    // Whole steps of 45, 60 and 120 degrees: slot 2 of the outer ring gives 22 - 90 = -68.
    return static_cast<float>(kOffsets.at(ring) - 360 / kSlots.at(ring) * slot);
}

}  // namespace gh::fish
