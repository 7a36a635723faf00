/*
 * Registers the builders of the two lobby scenes and subscribes to the leaving of a demo game; the
 * game kind is read when a scene is built, not here.
 */
#include "lobby/Install.h"

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "lobby/MachineLobby.h"
#include "lobby/MainPlaneManager.h"

namespace gh {

void InstallLobby() {
    Scenes::Register(std::string(kSlotLobbyScene),
                     [](Node& scene) { MachineLobby::BuildScene(scene, LobbyRulesOf(Sys().mGameKind)); });
    Scenes::Register(std::string(kArcadeLobbyScene),
                     [](Node& scene) { MachineLobby::BuildScene(scene, ArcadeLobbyRules(Sys().mGameKind)); });
    Sys().OnDemoGameLeave.Subscribe(MainPlaneManager::DemoGameLeave);
}

}  // namespace gh
