#include "resources/LoadAssetBundle.h"

#include "engine/Build.h"

namespace gh {

void LoadAssetBundle::OnCreate() {
    try {
        bundle_ = Bundle::FromFile(path_);
        LogInfo("Succes");
    } catch (const BundleError& error) {
        LogWarning("Failed: {}", error.what());
    }
}

void LoadAssetBundle::OnStart() {
    if (const Sprite page = bundle_ ? bundle_->TryFindSprite("Page") : Sprite()) {
        AddImage(*this, "Page(Clone)", page);
        LogInfo("a");
        LogInfo("b");
        LogInfo("PageSucces Build!");
    }
}

}  // namespace gh
