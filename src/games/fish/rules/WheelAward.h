// The catch text of the wheel crab: "outer;middle;inner;stops;win". A ring is slots of "key:label" joined by commas,
// and the stops are one key for each ring that spins.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gh::fish {

struct WheelAward {
    static constexpr int kRings = 3;
    static constexpr std::array<int, kRings> kSlots{8, 6, 3};

    std::array<std::vector<std::string>, kRings> labels;
    std::array<int, kRings> endPos{};  // from 1; 0 for a key that the ring lacks
    int SpinTimes = 0;                 // the spins after the first; 3 or more ends with the top prize's show
    double win = 0;

    static std::optional<WheelAward> Read(const std::string& text);
    // The ring's rotation at which this slot, from 1, stands under the pointer.
    static float AngleOf(int ring, int slot);
};

}  // namespace gh::fish
