// The flags by which the spin button, the game manager and its states keep in step. Reach them as Flags().
#pragma once

#include "base/Shared.h"

namespace gh {

struct RoundFlags : Shared<RoundFlags> {
    bool IsOpenGame = false;      // the result has arrived, and the reels may start
    bool WaitServerLock = false;  // a bet is out
    bool 準備完成 = false;        // ready: the current state takes a tap
    bool 按鈕點擊紀錄 = false;    // tapped: a tap has reached the manager in this state
    bool 跳過滾動紀錄 = false;    // skip: the player wants the running show cut short

    // The games' own. The spin button shows "stop" while CanQuickClick is set.
    bool crossGameLock = false;
    bool quickDoneClick = false;
    bool isQuickClick = false;
    bool CanQuickClick = false;
};

inline RoundFlags& Flags() {
    return RoundFlags::Get();
}

}  // namespace gh
