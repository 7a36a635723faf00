/*
 * Applies the settings common to all games when the manager is created, and places the floating
 * button.
 */
#include "slot/QvGM_Base.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "platform/AppResources.h"

namespace gh {

void QvGM_Base::OnCreate() {
    TsetStaticVar = BoolSetting("TsetStaticVar", false);
    Sys().Canorientation = false;
    Sys().Setting(MainUser().PlayGameKind);
}

Vec3 QvGM_Base::紅包錨點位置(bool IsVertical) const {
    return IsVertical ? Vec3(270, 420) : Vec3(620, -340);
}

void QvGM_Base::AttachEnergyBar() {
    // Both positions come from the virtual function, so an override moves the button in either
    // orientation.
    能量條.抓取浮動按鈕(紅包錨點位置(false), 紅包錨點位置(true));
}

}  // namespace gh
