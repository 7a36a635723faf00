/*
 * Switches the top of the screen between betting and show: UpPlaneControl shifts the energy bar,
 * shows or hides the tool plane or two parts of the main plane, and hands the marquees to
 * MoveMarquees, which goes through PlaceMarquees or sets two strips directly.
 */
#include "games/arcade/UpperPlane.h"

#include "core/EnergyBar.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "lobby/MainPlaneManager.h"

namespace gh {
namespace {

constexpr float kMarqueesOutOfTheWay = 220;

}  // namespace

void MoveMarquees(MarqueesAside marquees, GameKind kind, std::optional<Vec2> at) {
    if (marquees == MarqueesAside::All) {
        if (!at) return PlaceMarquees(kind);
        return PlaceMarquees(at->x, at->y, kind);
    }
    const Ref<MarqueeStrip> strips[] = {MarqueeManager::Instance(), CarouselMarqueeManager::Instance()};
    for (const Ref<MarqueeStrip>& strip : strips) {
        if (!strip) continue;
        if (at) {
            strip->MarqueeSetting(at->x, at->y, 0, kind);
        } else {
            strip->MarqueeSetting(kind);
        }
    }
}

void UpPlaneControl(bool on, GameKind kind, FloatingPlaces button, bool wholePlane, MarqueesAside marquees) {
    EnergyBar::Get().ChangePostion(on ? button.on : button.off);
    if (wholePlane) {
        if (Sys().Tool) Sys().Tool->SetActive(on);
    } else if (auto plane = MainPlaneManager::Instance()) {
        if (plane->JpAward) plane->JpAward->SetActive(on);
        if (plane->Credit) plane->Credit->SetActive(on);
    }
    // Turning off sends the strips to (0, 220); turning on passes no position, so they return to
    // the game's own place.
    MoveMarquees(marquees, kind, on ? std::nullopt : std::optional(Vec2(0, kMarqueesOutOfTheWay)));
}

}  // namespace gh
