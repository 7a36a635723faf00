#include "slot/kit/SuspendedAuto.h"

#include "core/Stores.h"

namespace gh {

void SuspendedAuto::Suspend(const std::vector<Ref<BetController>>& panels) {
    InterfaceInfomation& display = UserInterfaceInfo();
    saved_ = true;
    quick_ = display.IsQuick;
    auto_ = display.CheckAuto();
    times_ = display.AutoTime;
    if (!quick_ && !auto_) {
        return;
    }
    display.IsQuick = false;
    for (const Ref<BetController>& panel : panels) {
        if (panel) {
            panel->IndepGameAutoReset();
            panel->SwitchTurbo();
        }
    }
}

void SuspendedAuto::GiveBack(const std::vector<Ref<BetController>>& panels) {
    if (!std::exchange(saved_, false)) {
        return;
    }
    UserInterfaceInfo().IsQuick |= quick_;
    for (const Ref<BetController>& panel : panels) {
        if (!panel) continue;
        if (auto_) {
            UserInterfaceInfo().IsAuto = true;
            panel->FreeGameEndAutoRun(times_);
        }
        panel->SwitchTurbo();
    }
}

}  // namespace gh
