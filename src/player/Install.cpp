/*
 * Hands BuildTogether one step that puts the panel on a persistent node and then the floating
 * button under the system's icon node.
 */
#include "player/Install.h"

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "player/ChangePageController.h"
#include "player/floating/DragControl.h"

namespace gh {

void InstallPlayer() {
    BuildTogether([] {
        ChangePageController::Build(Scenes::AddPersistent("MyPlayerData"));
        DragControl::Build(*Sys().Icon);
    });
}

}  // namespace gh
