// The manager of the newer slots, which have no lines: one bet per spin, four speeds, and a seat that comes back with
// the counts of an unfinished free game but without its flag.
#pragma once

#include "slot/kit/SlotGame.h"

namespace gh {

inline constexpr int kSpeedLevels = 4;

// From 0, the slowest, to kSpeedLevels - 1.
int SpeedLevel();

class SingleBetGame : public SlotGame {
public:
    // The testers' panel may turn the spin into a purchase.
    Routine WaitServer() override;

protected:
    // Shows an unfinished free game. If the seat only reported it, its next spin waits for a tap: the server may have
    // played it out meanwhile, and would take a stake.
    void Resume() override;
    bool SpinsByItself() const override { return freeGame.bonusTime && !awaitsTap_; }
    // Also enters or leaves the free game, if the result shows that the server is not where the screen is.
    void StartRound() override;
    void SendBet() override;
    // Also keeps the bet panel locked during the free game.
    void LocalUpdate() override;

    // The tracker has been begun, or ended, without a show.
    virtual void ReConnect() { LocalUpdate(); }

    // Set in the game's constructor: while the testers' mixed panel is up, the player's auto-buy flag buys the spin
    // too, and is cleared as it is read.
    bool buysOnTheBuyFlag = false;
    // Set in the game's constructor: a free game that the seat reported as running waits for a tap for its first spin
    // too, as one that it only reported does.
    bool resumedFreeSpinWaitsForTap = false;

private:
    bool awaitsTap_ = false;
};

}  // namespace gh
