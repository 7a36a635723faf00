#include "resources/QvGameAssetBundle.h"

#include <algorithm>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "core/traits/Downloads.h"
#include "core/traits/Families.h"
#include "engine/BundleFormat.h"
#include "engine/Scenes.h"
#include "platform/AppResources.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr char kSceneBundle[] = "scean";
constexpr char kLanguageBundle[] = "englishres";

// The folder comes from the recent-games record too, so it passes the path guard.
fs::path BundleFolder(std::string_view gameFolder, GameKind kind) {
    if (gameFolder.starts_with('/')) gameFolder.remove_prefix(1);
    return PathInside(DataFolder(), gameFolder).value_or(DataFolder() / EnumName(kind)) / kDownloadPlatform;
}

fs::path MusicFile(GameKind kind) {
    return BundleFolder(GameFolder(kind), kind) / MusicFileName(kind);
}

bool IsMainScene(const std::string& name) {
    return name.starts_with("Scean005_") && name.ends_with("_Main");
}

}  // namespace

struct QvGameAssetBundle::BadFile {
    fs::path file;
    std::string reason;
};

void Encypt(std::string& bytes) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ kSceneScrambleByte);
}

Routine QvGameAssetBundle::Choise(GameKind kind) {
    // Ended early too, when the routine is stopped.
    struct Choosing {
        bool& flag;
        explicit Choosing(bool& flag) : flag(flag) { flag = true; }
        ~Choosing() { flag = false; }
        Choosing(const Choosing&) = delete;
        Choosing& operator=(const Choosing&) = delete;
    } choosing(choosing_);
    UnLoadAssetBundle();
    UnLoadLanguageBundle();
    co_await NextFrame();

    const fs::path folder = BundleFolder(Sys().ResourceAD, kind);
    bool loaded = true;
    try {
        if (kPerBundleGames.Contains(kind)) LoadDependencies(folder);
        co_await NextFrame();
        LoadScenes(folder / kSceneBundle);
        LoadLanguage(folder / kLanguageBundle);
    } catch (const BadFile& bad) {
        LogWarning("DataADD Error! {}: {}", bad.file.string(), bad.reason);
        UnLoadAssetBundle();
        // A download bundle by bundle trusts every file that is there.
        std::error_code ignored;
        fs::remove(bad.file, ignored);
        RecordVersion(kind, kNoVersion);
        if (Z) Z->ResetAfterFailedLoad();
        loaded = false;
    }
    // The entry sound follows the load, whatever it loaded; a failed one ends the entry there.
    if (!loaded) {
        co_await NextFrame();
        HallAudio().PlaySound(Sound::Lobby_Enter);
        co_return;
    }
    Localization().LoadBundleAsset(kind);
    // Without its music the game plays silent; the audio player has said why.
    ResourceInstantiate(kind);
    co_await NextFrame();

    HallAudio().PlaySound(Sound::Lobby_Enter);
    const auto main = std::ranges::find_if(scenePaths, IsMainScene);
    ScenceName = main != scenePaths.end() ? *main : scenePaths.front();
}

// A scene bundle's scrambling is a byte-wise exclusive-or, so it is undone as each entry is read, and only what is
// asked for is ever in memory.
std::shared_ptr<Bundle> QvGameAssetBundle::LoadBundle(const fs::path& file, bool scrambled) {
    if (std::error_code error; !fs::is_regular_file(file, error)) throw BadFile{file, "missing"};
    try {
        return Bundle::FromFile(file, scrambled ? kSceneScrambleByte : 0);
    } catch (const BundleError& error) {
        throw BadFile{file, error.what()};
    }
}

void QvGameAssetBundle::LoadDependencies(const fs::path& folder) {
    const auto manifest = ReadManifest(folder / kBundleManifest);
    if (!manifest) throw BadFile{folder / kBundleManifest, "unreadable"};
    for (const AssetBundleLoadData& entry : *manifest) {
        if (entry.Name != kSceneBundle && entry.Name != kLanguageBundle) {
            dependencies_.push_back(LoadBundle(folder / entry.Name));
        }
    }
}

// A game may come without texts of its own; one that is there must be readable.
void QvGameAssetBundle::LoadLanguage(const fs::path& file) {
    if (std::error_code error; !fs::exists(file, error)) {
        LogWarning("The game has no {}", file.filename().string());
        Localization().gameTextsMissing = true;
        return;
    }
    Localization().languageBundle = LoadBundle(file);
}

void QvGameAssetBundle::LoadScenes(const fs::path& file) {
    sceneBundle_ = LoadBundle(file, true);
    scenePaths = sceneBundle_->ScenePaths();
    if (std::ranges::none_of(scenePaths, Scenes::CanLoad)) throw BadFile{file, "it lists no scene of this app"};
}

bool QvGameAssetBundle::ResourceInstantiate(GameKind kind) {
    return !MusicFileName(kind).empty() && GameAudio().Load(kind, MusicFile(kind));
}

void QvGameAssetBundle::DeveloperLoad(GameKind kind, const std::string& packagedFile) {
    (kind == GameKind::Hall ? HallAudio() : GameAudio()).Load(kind, AssetPath(packagedFile));
}

void QvGameAssetBundle::UnLoadAssetBundle() {
    ScenceName.clear();
    sceneBundle_.reset();
    dependencies_.clear();
    scenePaths.clear();
    GameAudio().Unload();
}

void QvGameAssetBundle::UnLoadLanguageBundle() {
    Localization().languageBundle.reset();
    Localization().gameTextsMissing = false;
}

void QvGameAssetBundle::BackInHall() {
    if (choosing_) return;
    UnLoadAssetBundle();
    UnLoadLanguageBundle();
}

// A slot starts from fresh round data and the room's default bet; the fish and arcade games keep the player's bet
// index, which their own bet panels take within their lists.
void GameLoading(GameKind kind) {
    if (kSlotGames.Contains(kind)) MainUser().ResetAllInfo();
    Sys().Setting(kind);
    Sys().SwitchLoadTip(false);
}

}  // namespace gh
