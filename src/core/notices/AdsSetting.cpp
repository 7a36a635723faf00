/*
 * Loads advert pages from a folder, attaches their link addresses and keeps the version record.
 * LoadImagesFromFolder fills spriteDict from the picture names first, because LoadLinks can only
 * give addresses to pages that are already there. The server's version arrives later through a
 * one-time subscription and goes to DBVersion, while NowVersion mirrors the record in the
 * preferences. A malformed name or line is logged and the loading goes on.
 */
#include "core/notices/AdsSetting.h"

#include "base/Strings.h"
#include "engine/SpriteFile.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "platform/Files.h"
#include "platform/Preferences.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kVersionKey = "Ads";
constexpr std::string_view kPictureExtensions[] = {".png", ".jpg", ".jpeg"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// In the order of the extensions, which decides between two pictures of one page.
std::vector<fs::path> PicturesIn(const fs::path& folder) {
    const auto files = FilesIn(folder);
    std::vector<fs::path> pictures;
    // With "1_abc_2.png" and "1_abc_2.jpg" in the folder, the .png is listed first, and LoadPage
    // keeps the first picture of a page.
    for (const std::string_view extension : kPictureExtensions) {
        std::ranges::copy_if(files, std::back_inserter(pictures),
                             [&](const fs::path& file) { return file.extension() == extension; });
    }
    return pictures;
}

// What a line gives up to its first fault; a line of fewer than three characters gives nothing.
linkInfo ReadLink(const std::string& line) {
    linkInfo link;
    // Counts characters, not bytes: the separator "◎" alone takes three bytes in UTF-8.
    if (DecodeUtf8(line).size() < 3) return link;
    const auto parts = Split(line, "◎");
    link.platformName = parts.front();
    const auto platformIndex = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (platformIndex && parts.size() > 2) {
        link.platformIndex = *platformIndex;
        link.link = parts[2];
    } else {
        // "abc◎2" ends here: it keeps the name and index 2, has no address, and is logged.
        if (platformIndex) link.platformIndex = *platformIndex;
        LogWarning("linkInfo 轉換有誤 : {}", line);
    }
    return link;
}

}  // namespace

// Compared in lower case, so capitals in a picture's file name make no difference.
bool AdsPageInfo::IsOwnBrand() const {
    return ToLower(platformName) == "qdx";
}

AdsSetting::AdsSetting()
    : IsAdsEnable(BoolSetting("AdsEnabled", true)), IsTestAdsDownloadUrl(BoolSetting("AdsFromTestAddress")) {}

void AdsSetting::CheckDBVerison() {
    DBVersion.clear();
    // Drops a subscription left from an earlier call, so that two checks in a row don't both wait
    // for an answer.
    AbandonVersionCheck();
    // Subscribed before the request goes out, so the answer can't arrive unheard. A reply without
    // entry 0 leaves DBVersion empty; otherwise the part before the first ";" is taken.
    SocketController::Get().CheckVersionCompleted.Once(*this, [this](const GameData& reply) {
        if (!reply.versionData || !reply.versionData->SameTypeGameVersion.contains(0)) return;
        DBVersion = Split(reply.versionData->SameTypeGameVersion.at(0), ';').front();
    });
    SocketController::SendCheckVersion(VersionCode::AD);
}

void AdsSetting::AbandonVersionCheck() {
    SocketController::Get().CheckVersionCompleted.Unsubscribe(*this);
}

void AdsSetting::VersionRecordCheck() {
    if (Prefs().GetString(kVersionKey).empty()) Prefs().SetString(kVersionKey, "0.0.0.0");
}

void AdsSetting::GetLocalVer() {
    NowVersion = Prefs().GetString(kVersionKey);
}

void AdsSetting::UpdataVersion(const std::string& version) {
    LogInfo("Advert version {}", version);
    Prefs().SetString(kVersionKey, version);
    NowVersion = version;
}

void AdsSetting::LoadImagesFromFolder(const fs::path& folder) {
    // Cleared before the folder is checked, so a missing folder leaves no pages instead of the
    // previous ones.
    spriteDict.clear();
    links.clear();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        LogWarning("找不到資料夾: {}", folder.string());
        return;
    }
    for (const fs::path& file : PicturesIn(folder)) LoadPage(file);
    const int linkCount = LoadLinks(folder / "ADLink.txt");
    LogInfo("共載入 {} 張圖片。", spriteDict.size());
    LogInfo("共讀取 {} 連結。", linkCount);
}

void AdsSetting::LoadPage(const fs::path& file) {
    const Sprite picture = LoadSpriteFromFile(file);
    if (!picture) {
        LogWarning("無法載入圖片：{}", file.string());
        return;
    }
    const std::string name = file.stem().string();
    auto parts = Split(name, '_');
    // Guarantees parts 0 to 2 for the reads below: missing parts become empty strings and extra
    // ones are dropped.
    parts.resize(3);
    const auto pageIndex = ParseInt(parts[0]);
    const auto platformIndex = ParseInt(parts[2]);
    if (!pageIndex || !platformIndex) LogWarning("AdsPageInfo 轉換有誤 : {}", name);
    // The page index is the map key, so a page can't do without it. An unreadable platform index
    // is only logged and becomes 0: "3_abc_x" is still loaded as page 3.
    if (!pageIndex) return;

    AdsPageInfo page{*pageIndex, parts[1], platformIndex.value_or(0), "", picture};
    if (!spriteDict.emplace(*pageIndex, std::move(page)).second) LogWarning("重複圖片名稱：{}，略過。", name);
}

int AdsSetting::LoadLinks(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return 0;
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        LogWarning("讀取檔案失敗：{}\n錯誤：{}", file.string(), "the file cannot be read");
        return 0;
    }
    // Left in place, the mark would become part of the first line's platform name, and that line
    // would match no page.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    for (const std::string& line : SplitNonEmpty(*text, "\r\n")) links.push_back(ReadLink(line));
    // A later line wins, and a line that gave no address takes its pages' address away.
    for (const linkInfo& link : links) {
        for (auto& [index, page] : spriteDict) {
            if (page.platformName == link.platformName && page.platformIndex == link.platformIndex) {
                page.Link = link.link;
            }
        }
    }
    return static_cast<int>(links.size());
}

// Removes files only; pages already in spriteDict stay until the next load.
void AdsSetting::DeleteAllImages(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) LogInfo("資料夾不存在：{}", folder.string());
    for (const fs::path& file : PicturesIn(folder)) {
        // This overload reports failure through the error code instead of throwing, so one file
        // that can't be removed doesn't stop the rest.
        if (!fs::remove(file, error)) LogWarning("無法刪除檔案：{}\n錯誤：{}", file.string(), error.message());
    }
}

std::optional<bool> AdsSetting::BrandSwitchOf(const AdsPageInfo& page) const {
    // Indexes 1 to 5 map to entries 0 to 4. Index 0, which LoadPage gives to an unreadable number,
    // and 6 or more have no switch. Checking first also keeps the cast below from wrapping a
    // negative number.
    if (page.platformIndex < 1 || page.platformIndex > std::ssize(MainGameAdsEnable)) return std::nullopt;
    return MainGameAdsEnable.at(static_cast<std::size_t>(page.platformIndex - 1)) != 0;
}

}  // namespace gh
