// The bet panel of a race of six. Repeating follows the odds: a stake goes to the pair that now has the multiplier its
// pair had. The stakes on the board are those of the seat on view, and only the player's own seat takes stakes.
#pragma once

#include <array>
#include <optional>

#include "games/arcade/pairs/rules/PairRules.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"

namespace gh::pair_race {

// The cabinet's keys of the pairs: F4 to F8 for the pairs of runner 1, then 4 to 7, R T Y, F G, and V.
inline constexpr Key kPairKeys[kPairs] = {Key::F4,     Key::F5,     Key::F6,     Key::F7,     Key::F8,
                                          Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7, Key::R,
                                          Key::T,      Key::Y,      Key::F,      Key::G,      Key::V};
inline constexpr const char* kKeyCaps[kPairs] = {"F4", "F5", "F6", "F7", "F8", "4", "5", "6",
                                                 "7",  "R",  "T",  "Y",  "F",  "G", "V"};

// The help page of the ladder: its fifteen multipliers, and a note under them.
void AddOddsPage(Node& page, const Phrase& note);

// Each pair's multiplier this round, from a pay table of odds steps, or none while it lacks the pair.
std::optional<int> MultiplierOf(int pair);

class PairBetPlane : public BetPlaneController {
public:
    using BetPlaneController::BetPlaneController;

    // The seat whose stakes are on view.
    Ref<PlayerInfoController> seats;
    // Off, the whole table's view is not refreshed from the table's stakes: a room of the developer's own has none.
    bool followsTable = true;
    // On: while another seat's stakes are on view, the chips and the tool buttons take no tap.
    bool watchLocksPanel = false;
    // On: repeat puts last round's stakes in place of every stake on the board, so that a pair no saved stake goes to
    // is emptied. Off, such a pair keeps its own.
    bool repeatReplacesStakes = false;
    // On: another seat's stakes are taken onto the board as its page is put in view, and stay as they were until a
    // page is put in view again, that one too. Off, they follow the seat's stakes as they change.
    bool seatViewTakenOnce = false;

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
    bool PanelLocked() const override;

private:
    BetForm seatView_;          // with `seatViewTakenOnce`, the seat's stakes as its page was put in view
    int seatViewOpening_ = -1;  // the page's putting in view that they were taken at
};

}  // namespace gh::pair_race
