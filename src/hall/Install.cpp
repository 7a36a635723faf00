/*
 * Makes the hall scene buildable by name, builds the marquee layer, and lets setting and marquee
 * events place and show the marquees.
 */
#include "hall/Install.h"

#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "engine/Scenes.h"
#include "hall/scene/HallScene.h"

namespace gh {

void InstallHall() {
    Scenes::Register(std::string(kHallScene), BuildHallScene);
    BuildMarquees(*Sys().MarqueeLayer);
    Sys().OnSetting.Subscribe([](GameKind kind) { PlaceMarquees(kind); });
    Sys().OnMarquees.Subscribe(ShowMarquees);
}

}  // namespace gh
