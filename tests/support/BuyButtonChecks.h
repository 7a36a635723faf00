// What the slots with a buy button ask of it, played through the driver.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "devtools/drive/Driver.h"
#include "engine/draw/Canvas.h"
#include "slot/kit/BuyPanel.h"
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

// Plays the scenario, a win that is celebrated, to its end. On no frame is a button that can be pressed left under the
// celebration's shade: it is lifted clear of it from the frame the celebration opens in.
inline void ExpectClearOfTheCelebration(Driver& driver, const SlotGame& game, const char* scenario,
                                        const BuyPanel& panel) {
    SCOPED_TRACE(scenario);
    driver.Deal(scenario);
    driver.Stake();
    int celebrated = 0;
    int shadedFrames = 0;
    driver.PlayUntil("the rest", [&] {
        const bool open = game.mBigWinArtController->IsOpen;
        celebrated += open ? 1 : 0;
        const bool lifted = panel.button->GetNode().Get<Canvas>().overrideSorting;
        shadedFrames += open && panel.button->interactable && !lifted ? 1 : 0;
        return celebrated > 0 && game.IsAtRest();
    });
    EXPECT_GT(celebrated, 0);
    EXPECT_EQ(shadedFrames, 0);
}

}  // namespace gh
