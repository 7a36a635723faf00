/*
 * Turns the shared Maintenance state and the ConnetBack flag into what the player sees; it keeps
 * no state itself, so ReportLinkLoss asks for its tip again on each call.
 */
#include "lobby/LinkWatch.h"

#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "engine/Scenes.h"

namespace gh {

bool IsLinkLossNews() {
    return !Sys().ConnetBack && Sys().Maintenance != LinkState::Normal;
}

bool ReportLinkLoss() {
    if (Sys().Maintenance == LinkState::ServerMaintenance) {
        Scenes::Load(kErrorScene);
        return false;
    }
    Sys().ErrorTipSwitch(ErrorMessage::ConnetError, false);
    return true;
}

void ShowReconnectingTip() {
    if (Sys().Maintenance == LinkState::Reconnecting) Sys().ErrorTipSwitch(ErrorMessage::ConnetLoading, false);
}

}  // namespace gh
