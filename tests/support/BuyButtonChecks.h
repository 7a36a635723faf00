// What the slots with a buy button ask of it, played through the driver.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "devtools/drive/Driver.h"
#include "slot/kit/SlotGame.h"

namespace gh {

// Plays each scenario. Once `usable` holds after the reels' stop it must hold on every frame, through the round's end,
// until the game is at rest: the button is never covered as the show gives way to the next round.
inline void ExpectUsableFromTheStopToTheRest(Driver& driver, const SlotGame& game,
                                             std::initializer_list<const char*> scenarios,
                                             const std::function<bool()>& usable) {
    for (const char* scenario : scenarios) {
        SCOPED_TRACE(scenario);
        driver.Deal(scenario);
        driver.Stake();
        driver.WaitUntil("the stop", [&] { return game.reels->getResult; });
        driver.WaitUntil("the button", usable);
        int coveredFrames = 0;
        driver.WaitUntil("the rest", [&] {
            coveredFrames += usable() ? 0 : 1;
            return game.IsAtRest();
        });
        EXPECT_EQ(coveredFrames, 0);
        EXPECT_TRUE(usable());
    }
}

}  // namespace gh
