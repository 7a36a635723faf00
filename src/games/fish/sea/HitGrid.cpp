#include "games/fish/sea/HitGrid.h"

#include <algorithm>

namespace gh::fish {

HitGrid::HitGrid(Rect space, int columns, int rows)
    : space_(space),
      columns_(columns),
      rows_(rows),
      cellSize_{space.Width() / static_cast<float>(columns), space.Height() / static_cast<float>(rows)},
      cells_(static_cast<std::size_t>(columns * rows)) {}

void HitGrid::Clear() {
    for (auto& cell : cells_) cell.clear();
    count_ = 0;
}

// Written so that a coordinate that is not a number lands in the first cell rather than anywhere.
int HitGrid::Column(float x) const {
    const float at = (x - space_.min.x) / cellSize_.x;
    return at >= static_cast<float>(columns_) ? columns_ - 1 : at >= 0 ? static_cast<int>(at) : 0;
}

int HitGrid::Row(float y) const {
    const float at = (y - space_.min.y) / cellSize_.y;
    return at >= static_cast<float>(rows_) ? rows_ - 1 : at >= 0 ? static_cast<int>(at) : 0;
}

// Both ends are clamped alike, so two rectangles that overlap always share a cell.
HitGrid::Span HitGrid::CellsOf(const Rect& bounds) const {
    return {Column(bounds.min.x), Row(bounds.min.y), Column(bounds.max.x), Row(bounds.max.y)};
}

void HitGrid::Add(const Rect& bounds) {
    const std::uint32_t entry = count_++;
    const Span span = CellsOf(bounds);
    for (int row = span.bottom; row <= span.top; ++row) {
        for (int column = span.left; column <= span.right; ++column) cells_[row * columns_ + column].push_back(entry);
    }
}

const std::vector<std::uint32_t>& HitGrid::Near(const Rect& bounds) {
    near_.clear();
    if (seenIn_.size() < count_) seenIn_.resize(count_, query_);
    if (++query_ == 0) std::ranges::fill(seenIn_, query_++);
    const Span span = CellsOf(bounds);
    for (int row = span.bottom; row <= span.top; ++row) {
        for (int column = span.left; column <= span.right; ++column) {
            for (const std::uint32_t entry : cells_[row * columns_ + column]) {
                if (std::exchange(seenIn_[entry], query_) != query_) near_.push_back(entry);
            }
        }
    }
    // Most shots fall in one cell, whose entries are in order already.
    if (span.left != span.right || span.bottom != span.top) std::ranges::sort(near_);
    return near_;
}

}  // namespace gh::fish
