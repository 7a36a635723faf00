/*
 * Adds a Slot_GameHallManager to the current scene whenever either lobby has loaded; each call of
 * InstallSlot adds another subscription, so one call is enough.
 */
#include "slot/Install.h"

#include "core/SceneNames.h"
#include "engine/Scenes.h"
#include "slot/Utilities.h"

namespace gh {

void InstallSlot() {
    Scenes::Loaded().Subscribe([](const std::string& scene) {
        if (scene == kSlotLobbyScene || scene == kArcadeLobbyScene) {
            Scenes::Current().Add<Slot_GameHallManager>();
        }
    });
}

}  // namespace gh
