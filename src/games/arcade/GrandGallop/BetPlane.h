// The race's bet panel. Repeating follows the odds: a stake goes to the pair that now has the multiplier its pair had.
#pragma once

#include <array>

#include "games/arcade/GrandGallop/Rules.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"

namespace gh::grand_gallop {

// Each pair's multiplier this round, or none while the pay table lacks it.
std::optional<int> MultiplierOf(int pair);

class GallopBetPlane : public BetPlaneController {
public:
    using BetPlaneController::BetPlaneController;

    // The seat whose stakes are on view; only the player's own takes stakes, once the round's odds are in.
    Ref<PlayerInfoController> seats;
    // Off, the whole table's view is not refreshed from the table's stakes: a room of the developer's own has none.
    bool followsTable = true;

    // Last round's multipliers and stakes, by pair.
    std::array<int, kPairs> autoOdd{};
    std::array<double, kPairs> autoBet{};

    // When betting closes: the stakes, and the multipliers they were placed at.
    void Save();

    // The stakes on the board are those of the seat on view: the player's own, another seat's, or the whole table's.
    void OnFrame() override;

protected:
    BetForm RepeatForm() const override;
    bool CanRepeatYet() const override;
    bool TakesStakes() const override;
};

}  // namespace gh::grand_gallop
