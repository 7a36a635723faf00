// Self-update: downloads the new app package and its detached signature ("<package>.sig"), and hands the package to
// the installer only if the setting "UpdatePublicKey" verifies it. There is no way back from this page.
#pragma once

#include <filesystem>
#include <string>

#include "resources/ProgressView.h"

namespace gh {

class UpdatePage : public Component {
public:
    // Hidden.
    static UpdatePage& Build(Node& parent);

    void Open(const std::string& url, const std::string& packageName);

private:
    Routine downLoadFromServer(std::string url, std::filesystem::path package);
    void VerifyAndInstall(const std::filesystem::path& package, const std::filesystem::path& signature);
    void ShowFailure(const char* textKey);

    Ref<ProgressView> progress_;
    Ref<Text> infoText_;
};

}  // namespace gh
