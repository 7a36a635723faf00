#include "resources/Install.h"

#include "core/SceneNames.h"
#include "core/SysManager.h"
#include "engine/Build.h"
#include "engine/Scenes.h"
#include "resources/LoadingPanel.h"
#include "resources/QvGameAssetBundle.h"
#include "resources/QvHallLoading.h"

namespace gh {

void InstallResources() {
    Scenes::Register(std::string(kLoadingScene), BuildLoadingScene);

    Node& panel = Scenes::AddPersistent("LoadingPanel");
    SetSorting(panel, SortingLayer::Sys, SysOrder::kTransitions);
    LoadingPanel::Build(panel);

    Sys().OnUnloadGame.Subscribe([] {
        QvGameAssetBundle::Get().UnLoadLanguageBundle();
        QvGameAssetBundle::Get().UnLoadAssetBundle();
    });
    Scenes::Loaded().Subscribe([](const std::string& scene) {
        if (scene == kHallScene) QvGameAssetBundle::Get().BackInHall();
    });
}

}  // namespace gh
