// The bet panel of a race of six. Repeating follows the odds: a stake goes to the pair that now has the multiplier its
// pair had. The stakes on the board are those of the seat on view, and only the player's own seat takes stakes.
#pragma once

#include <array>
#include <optional>

#include "games/arcade/pairs/rules/PairRules.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"

namespace gh::pair_race {

// Each pair's multiplier this round, from a pay table of odds steps, or none while it lacks the pair.
std::optional<int> MultiplierOf(int pair);

class PairBetPlane : public BetPlaneController {
public:
    using BetPlaneController::BetPlaneController;

    // The seat whose stakes are on view.
    Ref<PlayerInfoController> seats;
    // Off, the whole table's view is not refreshed from the table's stakes: a room of the developer's own has none.
    bool followsTable = true;

    // Last round's multipliers and stakes, by pair.
    std::array<int, kPairs> autoOdd{};
    std::array<double, kPairs> autoBet{};

    // The stakes, and the multipliers they were placed at.
    void Save(const BetForm& stakes);

    void OnFrame() override;

protected:
    // Each pair's multiplier this round, or none while the pay table lacks it; MultiplierOf by default.
    virtual std::optional<int> PairMultiplier(int pair) const;
    // The round's odds are in, and stakes may be taken.
    virtual bool OddsReady() const;

    BetForm RepeatForm() const override;
    bool CanRepeatYet() const override { return OddsReady(); }
    bool TakesStakes() const override;
};

}  // namespace gh::pair_race
