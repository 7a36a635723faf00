// Buckets for the hit areas of the sea, so that a shot is tested only against the areas near it rather than against
// every area of every fish.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Math.h"

namespace gh::fish {

class HitGrid {
public:
    // Cells cover `space`; what lies beyond it falls into the cells at its edge.
    HitGrid(Rect space, int columns, int rows);

    void Clear();
    // Entries are numbered in the order they are added.
    void Add(const Rect& bounds);
    // The entries whose cells `bounds` touches, each once and in ascending order. Some may lie a little apart; the
    // list is good until the next call.
    const std::vector<std::uint32_t>& Near(const Rect& bounds);

private:
    struct Span {
        int left, bottom, right, top;
    };

    Span CellsOf(const Rect& bounds) const;
    int Column(float x) const;
    int Row(float y) const;

    Rect space_;
    int columns_, rows_;
    Vec2 cellSize_;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::uint32_t count_ = 0;
    std::vector<std::uint32_t> seenIn_;  // the last query that listed each entry
    std::uint32_t query_ = 0;
    std::vector<std::uint32_t> near_;
};

}  // namespace gh::fish
