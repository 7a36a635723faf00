// A seat as the room list gives it: "-1" for a free one, else the player's number and sex, as in "57,1".
#pragma once

#include <optional>
#include <string_view>

namespace gh {

struct SeatState {
    static constexpr int kNobody = -1;

    int player = kNobody;
    int sex = 0;

    bool IsFree() const { return player == kNobody; }
};

// Empty for a malformed text.
std::optional<SeatState> ParseSeatText(std::string_view text);

}  // namespace gh
