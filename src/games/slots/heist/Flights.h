// How a steal carries the values of the heist slots: a strongroom runs its value down as it gives it away, one coin
// (or ingot) leaves it for every thief, slowly at first and fast at the end, and a thief counts its take up once its
// coin is in.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/Tween.h"
#include "slot/kit/CellView.h"

namespace gh::heist {

struct HeistFlights {
    // The picture of the coin that goes to the thief in this place among the takers, 0 the first.
    std::function<std::string(int place)> look = [](int) { return std::string("Coin"); };
    float size = 72;
    float countDown = 0.3f;  // seconds in which a strongroom's value runs down to 0
    float flight = 1;
    float countUp = 0.2f;
    // Where on the receiving cell a coin lands, as a fraction of the cell's size from its centre (+y up).
    Vec2 landAt{};
    // Where on the giving cell a coin waits and leaves from, in units from its centre (+y up).
    Vec2 leaveFrom{};
    // Where a thief's take is written, in units from its cell's centre (+y up).
    Vec2 takeAt{};
    // While a take counts it is shortened to thousands from 1000 on; once counted, from this.
    double countedShortenFrom = 1000;
    // A take counts up in gold once it held more than three total bets before the coin; with this, from exactly three.
    bool goldFromThree = false;
    // A coin stays where it landed until GatherCoins; without, it is gone on arrival.
    bool coinsStay = false;
    // The counts, and the amount on a thrown bag, write the plain number: no group separators, and no decimals that
    // the value does not have. Values at rest keep the display's fixed form.
    bool plainCounts = false;
    // A take's amount pops once it has counted up, where by default the thief's whole cell lands as the count begins.
    bool amountPopsWhenCounted = false;
};

// The coin flies from one cell to another in a node of the screen.
Tween FlyCoin(const HeistFlights& flights, int place, Node& from, Node& to);
// Takes away the coins that have stayed where they landed.
void GatherCoins();

// The text of a value that counts or is thrown, shortened to thousands from `shortenFrom` on; `plain` as in
// HeistFlights.
std::string CountText(double value, double shortenFrom, bool plain);

// The value on a cell runs from `from` to `to`; `gold` picks the colour for the whole count.
Tween CountValue(CellView& view, double from, double to, float seconds, bool gold, double shortenFrom,
                 double countedShortenFrom, bool plain, std::function<void()> then = {});

}  // namespace gh::heist
