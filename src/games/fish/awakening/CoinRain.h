// Where the coins of a rain land: on whole units of the sea, with their labels apart.
#pragma once

#include <vector>

#include "base/Chance.h"
#include "base/Math.h"
#include "games/fish/Field.h"
#include "games/fish/awards/LabelRoom.h"

namespace gh::fish {

// `count` places in units, x from -7 to 6 and y from -5 to 4, no two alike. Two in one row stand at least two
// columns apart, so that the labels of their coins do not run into each other, as long as the rows have room.
std::vector<Vec2> RainCells(Chance& chance, int count);

// Anywhere in the middle of the sea but its upper middle: x from -500 to 499 and y from -250 to 249, where an x of 1
// to 299 in the upper half moves out to 300..499, and one of -299 to -1 to -300..-499.
Vec2 ScatteredCoinSpot(Chance& chance);

// The same, with both ends of each range included: x from -500 to 500 and y from -250 to 250, where an x of 1 to 299
// in the upper half is drawn again from 300..500, and one of -299 to -1 from -300..-500.
Vec2 FreeBlastSpot(Chance& chance);

// Places for bursts that follow one another while the labels of the earlier ones still show. Each place is drawn by
// the show's own rule; a draw whose label would run into one still showing is drawn again, a few times, and the
// clearest draw is kept.
class CoinSpread {
public:
    // A label of a few digits is narrower than two units, and lower than this.
    static constexpr Vec2 kApart{2 * kUnit, 60};

    // Labels show for `showsFor` seconds.
    explicit CoinSpread(double showsFor) : showsFor_(showsFor) {}

    // A place drawn by `draw` at time `now`, which is then taken until its label has gone.
    Vec2 Next(Chance& chance, double now, Vec2 (*draw)(Chance&));

private:
    struct Shown {
        Vec2 at;
        double since;
    };

    // How far `at` stands from the nearest label, in labels: below 1 they touch.
    float Clearance(Vec2 at) const;

    double showsFor_;
    std::vector<Shown> shown_;
};

}  // namespace gh::fish
