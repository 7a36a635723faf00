/*
 * Splits a seat's text at the commas and reads up to two numbers from it; further fields are
 * ignored.
 */
#include "lobby/machines/SeatText.h"

#include "base/Strings.h"

namespace gh {

std::optional<SeatState> ParseSeatText(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ',');
    const std::optional<int> player = ParseInt(fields.front());
    // Tested before the sex is read, because a free seat needs no second field.
    if (player == SeatState::kNobody) return SeatState{};

    const std::optional<int> sex = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
    if (!player || !sex) return std::nullopt;
    return SeatState{*player, *sex};
}

}  // namespace gh
