#include "resources/LogoResImageLoader.h"

#include <algorithm>
#include <map>

#include "base/Log.h"
#include "base/Strings.h"
#include "core/text/LocalizationManager.h"
#include "engine/SpriteFile.h"
#include "platform/Files.h"

namespace gh::LogoResImageLoader {
namespace fs = std::filesystem;
namespace {

constexpr char kAdsFolder[] = "AdsFile";
constexpr char kHorizontalAdverts[] = "AD_H_";
constexpr char kVerticalAdverts[] = "AD_V_";

bool IsPicture(const fs::path& file) {
    const std::string extension = ToLower(file.extension().string());
    return extension == ".png" || extension == ".jpg";
}

// Deletes all but the newest of each name among the pictures whose file name starts with `prefix`, whatever the case
// of their extension. A file that cannot be deleted ends it, and the load that asked for it: false.
bool DeleteOlderSameNameImages(const fs::path& folder, std::string_view prefix) {
    std::map<fs::path, fs::path> newest;
    std::error_code error;
    for (fs::path file : FilesIn(folder)) {
        if (!IsPicture(file) || !file.filename().string().starts_with(prefix)) continue;
        const auto [kept, isFirst] = newest.try_emplace(file.stem(), file);
        if (isFirst) continue;
        if (fs::last_write_time(file, error) > fs::last_write_time(kept->second, error)) std::swap(file, kept->second);
        LogInfo("DeleteOlderSameNameImages: delete {}", file.string());
        if (!fs::remove(file, error) && error) {
            LogWarning("DeleteOlderSameNameImages: {} could not be deleted: {}", file.string(), error.message());
            return false;
        }
    }
    return true;
}

// The pictures whose file name starts with `prefix` and ends in ".png" or ".jpg" as written, in the order of their
// file names.
std::vector<fs::path> PicturesIn(const fs::path& folder, std::string_view prefix) {
    std::vector<fs::path> files;
    for (fs::path file : FilesIn(folder)) {
        const std::string name = file.filename().string();
        if (name.starts_with(prefix) && (name.ends_with(".png") || name.ends_with(".jpg"))) {
            files.push_back(std::move(file));
        }
    }
    std::ranges::sort(files, {}, [](const fs::path& file) { return file.filename().string(); });
    return files;
}

// "<name>.png", or else "<name>.jpg".
Sprite LoadNamed(const fs::path& folder, const std::string& name) {
    std::error_code error;
    for (const char* extension : {".png", ".jpg"}) {
        if (const fs::path file = folder / (name + extension); fs::is_regular_file(file, error)) {
            return LoadSpriteFromFile(file);
        }
    }
    return {};
}

void AppendPicture(const fs::path& file, std::vector<Sprite>& pictures) {
    if (Sprite picture = LoadSpriteFromFile(file)) pictures.push_back(std::move(picture));
}

Routine LoadSpread(std::vector<fs::path> files, std::vector<Sprite>& pictures) {
    for (const fs::path& file : files) {
        AppendPicture(file, pictures);
        co_await NextFrame();
    }
}

// `load` names the load that asks, for the log.
bool HasAdverts(const fs::path& folder, std::string_view load) {
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    LogWarning("{}: Ads 資料夾不存在 {}", load, folder.string());
    return false;
}

}  // namespace

void DeleteAdsFolder(const fs::path& platformPath) {
    int count = 0;
    std::error_code error;
    if (!fs::is_directory(platformPath / kAdsFolder, error)) return;
    for (const fs::path& file : FilesIn(platformPath / kAdsFolder)) {
        if (!fs::remove(file, error) && error) {
            LogWarning("DeleteAdsFolder: {} could not be deleted: {}", file.string(), error.message());
            return;
        }
        ++count;
    }
    LogInfo("DeleteAdsFolder: 已刪除 {} 個檔案", count);
}

void LoadAdsResImages(const fs::path& platformPath) {
    LocalizationLogoRes& art = Localization().CurrentLogoRes();
    art.SetAdsLoadingBG({}, {});
    const fs::path folder = platformPath / kAdsFolder;
    if (!HasAdverts(folder, "LoadAdsResImages") || !DeleteOlderSameNameImages(folder, kHorizontalAdverts) ||
        !DeleteOlderSameNameImages(folder, kVerticalAdverts)) {
        return;
    }
    std::vector<Sprite> horizontal;
    std::vector<Sprite> vertical;
    for (const fs::path& file : PicturesIn(folder, kHorizontalAdverts)) AppendPicture(file, horizontal);
    for (const fs::path& file : PicturesIn(folder, kVerticalAdverts)) AppendPicture(file, vertical);
    art.SetAdsLoadingBG(horizontal, vertical);
}

Routine LoadLogoResImages(fs::path platformPath) {
    LocalizationLogoRes& art = Localization().CurrentLogoRes();
    const fs::path folder = platformPath / kAdsFolder;
    std::error_code error;
    const bool hasAdverts = fs::is_directory(folder, error);
    if (!DeleteOlderSameNameImages(platformPath, "SignBG.") || !DeleteOlderSameNameImages(platformPath, "LobbyBG.") ||
        (hasAdverts && (!DeleteOlderSameNameImages(folder, kHorizontalAdverts) ||
                        !DeleteOlderSameNameImages(folder, kVerticalAdverts)))) {
        co_return;
    }
    if (const Sprite picture = LoadNamed(platformPath, "SignBG")) art.SetSignInBG(picture);
    co_await NextFrame();
    if (const Sprite picture = LoadNamed(platformPath, "LobbyBG")) art.SetLobbyBG(picture);
    co_await NextFrame();

    if (!HasAdverts(folder, "LoadLogoResImages")) co_return;
    std::vector<Sprite> horizontal;
    std::vector<Sprite> vertical;
    co_await LoadSpread(PicturesIn(folder, kHorizontalAdverts), horizontal);
    co_await LoadSpread(PicturesIn(folder, kVerticalAdverts), vertical);
    art.SetAdsLoadingBG(horizontal, vertical);
}

}  // namespace gh::LogoResImageLoader
