/*
 * Draws random places for coins and bursts, keeping their labels apart while there is room.
 * RainCells deals out a whole rain at once from a shuffled grid. CoinSpread places one burst at a
 * time: it draws by a rule such as ScatteredCoinSpot, and remembers the places whose labels still
 * show.
 */
#include "games/fish/awakening/CoinRain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace gh::fish {
namespace {

// The right and top ends are left out, which makes 14 columns by 10 rows, or 140 cells.
constexpr int kLeft = -7, kRight = 7, kBottom = -5, kTop = 5;
// A label of a few digits is wider than one unit, and narrower than two.
constexpr int kColumnsApart = 2;
// Enough for a clear place among the labels of four waves of two, almost always.
constexpr int kDraws = 40;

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
        // With a count above 140 both lists run out, and 140 places come back.
        if (std::ssize(taken) == count) break;
        taken.push_back(cell);
    }

    std::vector<Vec2> places;
    for (const Cell& cell : taken) places.emplace_back(cell.x, cell.y);
    return places;
}

Vec2 ScatteredCoinSpot(Chance& chance) {
    int x = chance.Range(-500, 500);
    const int y = chance.Range(-250, 250);
    // A draw of (120, 40) gets a new x from 300 to 499, while (120, -40) stays. A y of 0 belongs
    // to the upper half.
    if (y >= 0 && x > 0 && x < 300) x = chance.Range(300, 500);
    if (y >= 0 && x < 0 && x > -300) x = -chance.Range(300, 500);
    return {x, y};
}

Vec2 FreeBlastSpot(Chance& chance) {
    int x = chance.Range(-500, 501);
    const int y = chance.Range(-250, 251);
    if (y >= 0 && x > 0 && x < 300) x = chance.Range(300, 501);
    if (y >= 0 && x < 0 && x > -300) x = -chance.Range(300, 501);
    return {x, y};
}

float CoinSpread::Clearance(Vec2 at) const {
    float clearance = std::numeric_limits<float>::infinity();
    for (const Shown& other : shown_) {
        const Vec2 gap = at - other.at;
        // Labels touch only if they are close both ways, so the larger share decides: 3 units
        // across and 30 up give max(1.5, 0.5) = 1.5, which is clear.
        clearance = std::min(clearance, std::max(std::abs(gap.x) / kApart.x, std::abs(gap.y) / kApart.y));
    }
    return clearance;
}

Vec2 CoinSpread::Next(Chance& chance, double now, Vec2 (*draw)(Chance&)) {
    std::erase_if(shown_, [this, now](const Shown& shown) { return now - shown.since >= showsFor_; });
    Vec2 best;
    // Starting below 0 lets the first draw be kept even when it falls right on another label.
    float bestClearance = -1;
    for (int attempt = 0; attempt < kDraws && bestClearance < 1; ++attempt) {
        const Vec2 at = draw(chance);
        if (const float clearance = Clearance(at); clearance > bestClearance) {
            best = at;
            bestClearance = clearance;
        }
    }
    shown_.push_back({best, now});
    return best;
}

}  // namespace gh::fish
