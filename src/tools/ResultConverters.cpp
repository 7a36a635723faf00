/*
 * Fills the lists from the round's stored cells or from rows made by hand, flattened row by row.
 */
#include "tools/ResultConverters.h"

#include "core/Stores.h"

namespace gh {

void ResultConverter::ReadCells(std::vector<int>& list) {
    constexpr int kCells = 15;
    list.clear();
    for (int cell = 1; cell <= kCells; ++cell) list.push_back(Round().SlotInfo.at(cell));
}

void VastAzure_ResultEditor::CalReal() {
    ToTempArray_Real();
    ToArtArray_Real();
}

std::vector<int> VastAzure_ResultEditor::DesignedCells() const {
    std::vector<int> cells;
    for (const LineEditor& row : lineEditor) {
        // The enum starts with none, so the first real symbol becomes 0 and none becomes -1.
        for (const ISN_slotName symbol : row.slotName) cells.push_back(ToInt(symbol) - 1);
    }
    return cells;
}

}  // namespace gh
