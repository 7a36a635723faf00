#include "games/arcade/UpperPlane.h"

#include "core/EnergyBar.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "lobby/MainPlaneManager.h"

namespace gh {
namespace {

constexpr float kMarqueesOutOfTheWay = 220;

}  // namespace

void UpPlaneControl(bool on, GameKind kind, FloatingPlaces button, bool wholePlane) {
    EnergyBar::Get().ChangePostion(on ? button.on : button.off);
    if (wholePlane) {
        if (Sys().Tool) Sys().Tool->SetActive(on);
    } else if (auto plane = MainPlaneManager::Instance()) {
        if (plane->JpAward) plane->JpAward->SetActive(on);
        if (plane->Credit) plane->Credit->SetActive(on);
    }
    if (on) {
        PlaceMarquees(kind);
    } else {
        PlaceMarquees(0, kMarqueesOutOfTheWay, kind);
    }
}

}  // namespace gh
