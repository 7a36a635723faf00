/*
 * Cuts a round's record into its screens and the free game's note, and fails the whole record when
 * a screen's lists are not of the expected length.
 */
#include "games/history/ScreenRecord.h"

#include <stdexcept>

#include <fmt/format.h>

namespace gh {
namespace {

std::vector<int> ValuesOf(const RecordText& screen, int part, int cells) {
    std::vector<int> values = screen.Cut(part, ',').Ints();
    // Both lists of a returned screen therefore have `cells` entries and pair up index by index.
    if (std::ssize(values) != cells) {
        throw std::runtime_error(fmt::format("a screen has {} values, not {}", values.size(), cells));
    }
    return values;
}

}  // namespace

ScreenRecord ReadScreenRecord(std::string_view result, int cells) {
    const RecordText parts(result, ';');
    const RecordText screens = parts.Cut(0, '?');
    const RecordText free = parts.Cut(1, '_');
    ScreenRecord record;
    // Field 0 only tells that there is a free game: "1_10_3" gives the note "(10-3)".
    if (free.Has(0)) {
        record.note = fmt::format("({}-{})", free[1], free[2]);
        record.free = true;
    }
    for (int index = 0; index < screens.Count(); ++index) {
        const RecordText screen = screens.Cut(index, '!');
        record.screens.push_back({.cells = ValuesOf(screen, 0, cells),
                                  .multipliers = ValuesOf(screen, 1, cells),
                                  .awards = screen.Entries(2)});
    }
    return record;
}

}  // namespace gh
