// What the hall's loader and the game buttons share: downloading into the data folder and unpacking there.
// A failure of any step sets IsFailed and ends the routine; the caller clears the flag first and reads it afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/widgets/Text.h"
#include "net/protocol/GameKind.h"
#include "resources/Manifest.h"

namespace gh {

// The folder of the download server, and of each download, that holds this app's files.
inline constexpr char kDownloadPlatform[] = "Android";

class ResourceBase : public Component {
public:
    GameKind mGameKind = GameKind::None;
    bool IsComplete = false;
    bool IsFailed = false;
    std::string DBVersion;   // the server's
    std::string NowVersion;  // the device's
    float fLoading = 0;
    Ref<Text> multipleAssetBundleText;  // optional: "2 / 5" during a download bundle by bundle

    // Downloads the archive at `url` as "<name>.zip" and unpacks it, unless the versions agree and the folder `name`
    // exists. The archive carries its own top folder.
    Routine CheckDownLoadData(std::string name, std::string url, std::string serverVersion, std::string localVersion);
    // Brings mGameKind's files up to date against the two manifests below `url`, with the same exception.
    Routine CheckDownLoadMultipleData(std::string url);

    Routine DownloadFunction(std::string url, std::filesystem::path target);

    enum class UnzipProgress { FullAfterEachFile, ByEntry };
    // Into the data folder, one entry a frame. An entry whose name would leave the folder is skipped.
    Routine UnzipWithPath(std::filesystem::path archive, UnzipProgress progress = UnzipProgress::FullAfterEachFile);

    void MultipleAssetBundleTextCtrl(bool isActive);

protected:
    // The share that is done. A transfer counts for 95 % at most.
    virtual void OutLine(float share) = 0;

private:
    // Where a download bundle by bundle comes from and goes to.
    struct Mirror {
        std::string url;
        std::filesystem::path folder;
    };

    Routine FetchManifest(Mirror mirror, std::string name, Manifest& into);
    Routine UpdateBundles(Mirror mirror);
    Routine UpdateMusic(Mirror mirror);
    void TakeOver(const std::filesystem::path& manifestFile, const Manifest& manifest, const std::string& bundle);
    void UpdateMultipleAssetBundleTextCtrl();

    int assetbundleCount_ = 0;
    int assetbundleCompleteCount_ = 0;
};

// "<base address>Android/<name>".
std::string DownloadAddress(const std::string& base, const std::string& name);

// A share of 0 to 1 as "42%".
std::string PercentText(float share);

}  // namespace gh
