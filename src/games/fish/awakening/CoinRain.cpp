#include "games/fish/awakening/CoinRain.h"

#include <algorithm>
#include <cstdlib>

namespace gh::fish {
namespace {

constexpr int kLeft = -7, kRight = 7, kBottom = -5, kTop = 5;
// A label of a few digits is wider than one unit, and narrower than two.
constexpr int kColumnsApart = 2;

}  // namespace

std::vector<Vec2> RainCells(Chance& chance, int count) {
    struct Cell {
        int x, y;
    };
    std::vector<Cell> cells;
    for (int y = kBottom; y < kTop; ++y) {
        for (int x = kLeft; x < kRight; ++x) cells.push_back({x, y});
    }
    chance.Shuffle(cells);

    std::vector<Cell> taken, crowded;
    for (const Cell& cell : cells) {
        if (std::ssize(taken) == count) break;
        const bool apart = std::ranges::none_of(taken, [&cell](const Cell& other) {
            return other.y == cell.y && std::abs(other.x - cell.x) < kColumnsApart;
        });
        (apart ? taken : crowded).push_back(cell);
    }
    // Only a rain of more coins than the rows hold has to crowd them.
    for (const Cell& cell : crowded) {
        if (std::ssize(taken) == count) break;
        taken.push_back(cell);
    }

    std::vector<Vec2> places;
    for (const Cell& cell : taken) places.emplace_back(cell.x, cell.y);
    return places;
}

}  // namespace gh::fish
