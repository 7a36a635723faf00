/*
 * Switches auto play and turbo off for a while and restores them later, keeping the player's
 * settings in between and bringing the panels into line.
 */
#include "slot/kit/SuspendedAuto.h"

#include "core/Stores.h"
#include "slot/panel/BetSettingController.h"

namespace gh {
namespace {

// A panel with speed levels shows the level, not only whether turbo is on.
void ShowTurbo(BetController& panel) {
    panel.SwitchTurbo();
    for (const Ref<BetSettingController>& settings : panel.mBetSettingController) {
        if (settings) settings->ShowSwitches();
    }
}

}  // namespace

// Everything is saved before anything is reset. A second call before GiveBack would save the
// suspended settings over the player's.
void SuspendedAuto::Suspend(const std::vector<Ref<BetController>>& panels) {
    InterfaceInfomation& display = UserInterfaceInfo();
    saved_ = true;
    quick_ = display.IsQuick;
    auto_ = display.CheckAuto();
    times_ = display.AutoTime;
    speedLevel_ = display.QuickSpeedLevel;
    if (!quick_ && !auto_) {
        return;
    }
    display.IsQuick = false;
    display.QuickSpeedLevel = 0;
    for (const Ref<BetController>& panel : panels) {
        if (panel) {
            panel->IndepGameAutoReset();
            ShowTurbo(*panel);
        }
    }
}

void SuspendedAuto::GiveBack(const std::vector<Ref<BetController>>& panels) {
    // Clearing the mark makes a second call, or one without Suspend, do nothing.
    if (!std::exchange(saved_, false)) {
        return;
    }
    // If turbo was off, the present setting is left alone.
    if (quick_) {
        UserInterfaceInfo().IsQuick = true;
        UserInterfaceInfo().QuickSpeedLevel = speedLevel_;
    }
    for (const Ref<BetController>& panel : panels) {
        if (!panel) continue;
        if (auto_) {
            UserInterfaceInfo().IsAuto = true;
            panel->FreeGameEndAutoRun(times_);
        }
        // Comes after the flags are restored, since the panel is to show the restored state.
        ShowTurbo(*panel);
    }
}

}  // namespace gh
