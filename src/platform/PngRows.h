// Reads a PNG file a row at a time, as 8-bit RGBA, so that a large picture need never be held whole.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace gh {

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size of a PNG that can be read row by row; 0 x 0 for any other file, an interlaced one among them.
PngSize RowByRowSize(std::string_view file);

// Hands each row to `take` in turn, top first; the row's storage is reused for the next one. False if the file is
// damaged or can't be read row by row; rows already handed over stay handed over.
bool ReadRows(std::string_view file, const std::function<void(std::span<std::uint8_t> row)>& take);

}  // namespace gh
