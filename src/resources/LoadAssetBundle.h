// For trying a bundle out: mounts the file and shows its picture "Page" on this node.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Bundle.h"
#include "engine/Component.h"

namespace gh {

class LoadAssetBundle : public Component {
public:
    explicit LoadAssetBundle(std::filesystem::path path) : path_(std::move(path)) {}

    void OnCreate() override;
    void OnStart() override;

private:
    std::filesystem::path path_;
    std::shared_ptr<Bundle> bundle_;
};

}  // namespace gh
