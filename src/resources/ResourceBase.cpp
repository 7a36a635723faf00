/*
 * Brings files into the data folder in two ways: as one archive that is fetched, unpacked and
 * deleted, or file by file against a manifest for the bundles and one for the music. Both ways go
 * through DownloadFunction, and every step leaves its result in IsFailed, which the next one reads
 * before it goes on. In the second way the manifests on the device are the record of what is held.
 * An entry is added only once its file is saved, so an interrupted update fetches just the rest.
 */
#include "resources/ResourceBase.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "platform/DataFolder.h"
#include "platform/Http.h"
#include "platform/Zip.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr float kTransferShare = 0.95f;

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

void Delete(const fs::path& file) {
    // Removing a file that does not exist returns false without an error, and that is not worth a
    // warning.
    if (std::error_code error; !fs::remove(file, error) && error) {
        LogWarning("Cannot delete {}: {}", file.string(), error.message());
    }
}

const AssetBundleLoadData* FindEntry(const Manifest& manifest, const std::string& name) {
    // The result points into the caller's manifest, so it must not be kept across an insert there.
    const auto found = std::ranges::find(manifest, name, &AssetBundleLoadData::Name);
    return found == manifest.end() ? nullptr : &*found;
}

std::string EncodedPath(const std::string& name) {
    // Slashes have to stay slashes for a bundle in a subfolder: "ui/a b" becomes "ui/a%20b".
    return Replace(PercentEncode(name), "%2F", "/");
}

}  // namespace

std::string DownloadAddress(const std::string& base, const std::string& name) {
    // The base has to bring its own final slash, unlike the address for CheckDownLoadMultipleData,
    // which adds one.
    return fmt::format("{}{}/{}", base, kDownloadPlatform, name);
}

std::string PercentText(float share) {
    return fmt::format("{}%", RoundToInt(share * 100));
}

// The arguments are copies because a routine runs on over many frames, when the caller's own
// strings may be gone.
Routine ResourceBase::DownloadFunction(std::string url, fs::path target) {
    HttpDownload download(url, target);
    while (!download.Poll().done) {
        // A transfer that is half done shows as 0.95 * 0.5 = 0.475; unpacking takes the bar to 1.
        OutLine(kTransferShare * download.Status().progress);
        co_await NextFrame();
    }
    if (download.Status().Succeeded()) {
        LogInfo("下載成功，文件保存在: {}", target.string());
    } else {
        IsFailed = true;
        LogWarning("下載失敗: {}", download.Status().error);
    }
}

Routine ResourceBase::UnzipWithPath(fs::path archive, UnzipProgress progress) {
    try {
        const ZipReader zip = ZipReader::FromFile(archive);
        const size_t total = zip.Names().size();
        for (size_t index = 0; index < total; ++index) {
            if (!zip.Extract(index, DataFolder())) {
                LogWarning("Skipped an entry of {} that lies outside the data folder", archive.filename().string());
                continue;
            }
            // By entry, the second of four gives 0.5. Otherwise the bar goes to 1 with the first
            // file and stays there, since the transfer before it has already filled most of it.
            OutLine(progress == UnzipProgress::ByEntry ? static_cast<float>(index + 1) / static_cast<float>(total) : 1);
            co_await NextFrame();
        }
    } catch (const ZipError& error) {
        IsFailed = true;
        LogWarning("Cannot unpack {}: {}", archive.filename().string(), error.what());
    }
}

Routine ResourceBase::CheckDownLoadData(std::string name, std::string url, std::string serverVersion,
                                        std::string localVersion) {
    if (IsCurrentVersion(localVersion, serverVersion) && Exists(DataFolder() / name)) {
        co_return;
    }
    const fs::path archive = DataFolder() / (name + ".zip");
    co_await DownloadFunction(url, archive);
    if (!IsFailed) {
        co_await UnzipWithPath(archive);
        // Also done after a failed unpacking, so that a broken archive does not stay on the
        // device.
        Delete(archive);
    }
}

Routine ResourceBase::CheckDownLoadMultipleData(std::string url) {
    const fs::path gameFolder = DataFolder() / EnumName(mGameKind);
    if (IsCurrentVersion(NowVersion, DBVersion) && Exists(gameFolder)) {
        co_return;
    }
    const Mirror mirror{fmt::format("{}/{}/", url, kDownloadPlatform), gameFolder / kDownloadPlatform};
    co_await UpdateBundles(mirror);
    if (!IsFailed) {
        co_await UpdateMusic(mirror);
    }
}

// The manifest behind `into` must outlive the routine; both callers keep it in their own frame
// while they wait. It is left untouched on failure.
Routine ResourceBase::FetchManifest(Mirror mirror, std::string name, Manifest& into) {
    const fs::path file = DataFolder() / name;
    const std::string url = mirror.url + name;
    co_await DownloadFunction(url, file);
    if (IsFailed) {
        co_return;
    }
    const auto manifest = ReadManifest(file);
    Delete(file);
    if (manifest) {
        into = *manifest;
    } else {
        IsFailed = true;
        LogWarning("The server's {} is not a manifest", name);
    }
}

Routine ResourceBase::UpdateBundles(Mirror mirror) {
    Manifest server;
    co_await FetchManifest(mirror, kBundleManifest, server);
    if (IsFailed) {
        co_return;
    }

    // What is on the device, in the server's order; bundles that the server has dropped are forgotten.
    const fs::path localFile = mirror.folder / kBundleManifest;
    Manifest known = ReadManifest(localFile).value_or(Manifest());
    const auto listed = [&] {
        Manifest local;
        for (const AssetBundleLoadData& entry : server) {
            if (const auto* held = FindEntry(known, entry.Name)) {
                local.push_back(*held);
            }
        }
        return local;
    };
    // A bundle is fetched if it is new, if its hash has changed, or if its file is gone although
    // the manifest still lists it.
    const auto isNeeded = [&](const AssetBundleLoadData& entry) {
        const auto* held = FindEntry(known, entry.Name);
        return held == nullptr || held->Hash != entry.Hash || !Exists(mirror.folder / entry.Name);
    };
    IsFailed = !WriteManifest(localFile, listed());

    // The one more stands for the music.
    assetbundleCount_ = 0;
    // Counted before the loop, while known still shows the old state. With three bundles to fetch
    // the text starts at "0 / 4".
    assetbundleCompleteCount_ = 1 + static_cast<int>(std::ranges::count_if(server, isNeeded));
    MultipleAssetBundleTextCtrl(true);
    UpdateMultipleAssetBundleTextCtrl();

    for (const AssetBundleLoadData& entry : server) {
        if (IsFailed || !isNeeded(entry)) {
            continue;
        }
        const std::string url = mirror.url + EncodedPath(entry.Name);
        const fs::path target = mirror.folder / entry.Name;
        co_await DownloadFunction(url, target);
        if (!IsFailed) {
            // In front, because FindEntry takes the first match: the new hash then hides the old
            // entry of the same name, and listed() writes the new one.
            known.insert(known.begin(), entry);
            TakeOver(localFile, listed(), entry.Name);
        }
    }
}

// Unlike the bundles, the music is compared by position and its list is cut after a new entry, so whatever follows a
// new entry is downloaded again.
Routine ResourceBase::UpdateMusic(Mirror mirror) {
    Manifest server;
    co_await FetchManifest(mirror, kMusicManifest, server);
    const fs::path localFile = mirror.folder / kMusicManifest;
    Manifest local = ReadManifest(localFile).value_or(Manifest());

    // After a failed manifest download the server's list is empty and nothing runs. A manifest
    // that TakeOver cannot write ends the loop as well.
    for (size_t position = 0; position < server.size() && !IsFailed; ++position) {
        const AssetBundleLoadData& entry = server[position];
        const fs::path target = mirror.folder / entry.Name;
        const bool isNew = FindEntry(local, entry.Name) == nullptr;
        const bool hasPosition = position < local.size();
        if (!isNew && hasPosition && local[position].Hash == entry.Hash && Exists(target)) {
            continue;
        }
        const std::string url = mirror.url + EncodedPath(entry.Name);
        co_await DownloadFunction(url, target);
        if (IsFailed) {
            co_return;
        }
        if (isNew) {
            // With "m1 n2" held and "l1 m1 n2" on the server, l cuts the list to "l1". That makes
            // m new in its turn, and then n, so all three are fetched.
            local.assign(server.begin(), server.begin() + static_cast<std::ptrdiff_t>(position) + 1);
        } else if (hasPosition) {
            local[position].Hash = entry.Hash;
        }
        TakeOver(localFile, local, entry.Name);
    }
}

// Written after every bundle, so that a download that is cut short goes on where it stopped.
void ResourceBase::TakeOver(const fs::path& manifestFile, const Manifest& manifest, const std::string& bundle) {
    // Called only when the file is saved. The other way round, a break in between would leave a
    // manifest that claims a bundle the device does not have.
    IsFailed = !WriteManifest(manifestFile, manifest);
    ++assetbundleCount_;
    LogInfo("{} Download Complete {}/{}", bundle, assetbundleCount_, assetbundleCompleteCount_);
    UpdateMultipleAssetBundleTextCtrl();
}

void ResourceBase::MultipleAssetBundleTextCtrl(bool isActive) {
    if (multipleAssetBundleText) {
        multipleAssetBundleText->SetActive(isActive);
    }
}

void ResourceBase::UpdateMultipleAssetBundleTextCtrl() {
    if (multipleAssetBundleText) {
        multipleAssetBundleText->SetText(fmt::format("{} / {}", assetbundleCount_, assetbundleCompleteCount_));
    }
}

}  // namespace gh
