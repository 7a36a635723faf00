/*
 * Runs the start of the hall as one chain of routines, with ReourceStart awaiting each step in
 * turn. The server's version comes first, then the hall's archive, the adverts and the packaged
 * files; settings, music and pictures are read only after that, because they may come from what
 * was just unpacked. The download steps report through the shared IsFailed, which each clears
 * before it begins. A version is recorded only after its files are in place, so a failed step is
 * repeated at the next start.
 */
#include "resources/QvMainAssetBundle.h"

#include <cstdint>
#include <utility>

#include "base/Strings.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/AdsSetting.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "platform/DataFolder.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "resources/LogoResImageLoader.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace fs = std::filesystem;
namespace {

constexpr char kHallMusic[] = "mainmusic.dat";
constexpr char kAdsFileName[] = "AdvertisingPng";
constexpr char kInitialisedKey[] = "UserSetting_Initialization";
constexpr double kAdvertVersionWait = 2;
constexpr float kOpeningFadeTime = 0.5f;

// By the build's art number.
const char* HallArchive(int buildSprite) {
    switch (buildSprite) {
        case 6: return "Hall1.zip";
        case 5: return "Hall2.zip";
        default: return "Hall.zip";
    }
}

// The first run's settings.
void BaseFileCheckNBuild() {
    // An empty mute setting marks a first run. The defaults are written together then, and later
    // starts leave the player's choices alone.
    if (Prefs().GetString("UserSetting_IsMute").empty()) {
        for (const char* key :
             {"UserSetting_IsMute", "UserSetting_IsMute_Room", "UserSetting_IsLeft", "UserSetting_IsVertical"}) {
            Prefs().SetString(key, "False");
        }
        Prefs().SetInt("RememberToggleState", 0);
        Prefs().SetInt("UserSetting_IsHighQuality", 0);
    }
    if (Prefs().GetString(kInitialisedKey).empty()) Prefs().SetString(kInitialisedKey, "False");
}

void LoadPlayerSetting() {
    // Text other than "True" or "False" leaves IsMute as it was.
    if (const std::string mute = Prefs().GetString("UserSetting_IsMute"); mute == "True" || mute == "False") {
        UserInterfaceInfo().IsMute = mute == "True";
    }
    UserInterfaceInfo().IsHighQuality = Prefs().GetInt("UserSetting_IsHighQuality") != 0;
}

}  // namespace

fs::path HallFolder() {
    return DataFolder() / "MainGame" / kDownloadPlatform;
}

void GameResVersionSetting(std::string_view versions) {
    for (const std::string& line : Split(versions, '\n')) {
        const auto halves = Split(line, ':');
        const auto fields = Split(halves.size() > 1 ? halves[1] : "", ';');
        const auto code = ParseInt(fields[0]);
        // "a:14;1.2;x;" gives the fields "14", "1.2", "x" and an empty fourth, and is taken. A
        // line without a colon has too few fields, and one that ends in "\r" has a fourth that is
        // not empty. The range check keeps a code such as 99999 from being cut down to another
        // game's number by the cast below.
        if (fields.size() < 4 || !fields[3].empty() || !code || !std::in_range<std::int16_t>(*code)) continue;
        // A game that is packaged without a version must not overwrite one that is already on
        // record.
        if (fields[1] != kNoVersion) {
            RecordVersion(GameServerCodeTransGameKind(static_cast<GameServerCode>(*code)), fields[1]);
        }
    }
}

Routine QvMainAssetBundle::ReourceStart() {
    mGameKind = GameKind::Hall;
    OutLine(0);
    BaseFileCheckNBuild();
    NowVersion = LocalVersion(mGameKind);
    co_await AskHallVersion();
    LogInfo("伺服器版本: {}目前版本:  {}", DBVersion, NowVersion);

    co_await UpdateHall();
    // An older hall is better than none; the next start tries again.
    if (std::error_code error; IsFailed && !fs::exists(HallFolder() / kHallMusic, error)) {
        // The music file stands for the whole hall here: if it is there, an earlier download was
        // unpacked, and the start goes on with that.
        Scenes::Load(kErrorScene);
        Sys().ErrorTipSwitch(ErrorMessage::DownloadError);
        co_return;
    }
    if (AdsSetting::Get().IsAdsEnable) co_await UpdateAdverts();
    co_await GameResInit();
    LoadPlayerSetting();
    LoadMusicAndConfig();
    co_await LogoResImageLoader::LoadLogoResImages(HallFolder());
    co_await OpenHall();
}

Routine QvMainAssetBundle::AskHallVersion() {
    auto& replied = SocketController::Get().CheckVersionCompleted;
    // The subscription is also the wait flag: the reply uses it up, which ends the loop below. It
    // is made before the request goes out, so that no reply can come too early for it.
    replied.Once(*this, [this](const GameData& reply) {
        DBVersion = reply.versionData ? VersionIn(reply.versionData->SameTypeGameVersion, 0) : "";
    });
    SocketController::SendCheckVersion(VersionCode::Lobby);
    while (replied.IsSubscribed(*this)) co_await NextFrame();
}

Routine QvMainAssetBundle::UpdateHall() {
    IsFailed = false;
    if (IsCurrentVersion(NowVersion, DBVersion)) co_return;
    LogoResImageLoader::DeleteAdsFolder(HallFolder());
    const std::string name = EnumName(mGameKind);
    const std::string address =
        DownloadAddress(Players().DownLoadPath.ResourceDownloadAdd, HallArchive(Localization().BuildSprite));
    // The versions are known to differ here, so this downloads whether or not a folder of that
    // name exists.
    co_await CheckDownLoadData(name, address, DBVersion, NowVersion);
    if (!IsFailed) RecordVersion(mGameKind, DBVersion);
}

Routine QvMainAssetBundle::UpdateAdverts() {
    AdsSetting& ads = AdsSetting::Get();
    ads.CheckDBVerison();
    // Unscaled time keeps the wait at two seconds whatever the game's time scale is. Without an
    // answer the server's version stays empty, the download is skipped, and the images on the
    // device are used.
    const double deadline = Time::UnscaledNow() + kAdvertVersionWait;
    while (ads.DBVersion.empty() && Time::UnscaledNow() < deadline) co_await NextFrame();
    ads.AbandonVersionCheck();
    ads.VersionRecordCheck();
    ads.GetLocalVer();

    const std::string name = kAdsFileName;
    if (!ads.DBVersion.empty() && ads.DBVersion != ads.NowVersion) {
        const DownLoadPathInfo& paths = Players().DownLoadPath;
        const std::string address = DownloadAddress(
            ads.IsTestAdsDownloadUrl ? paths.TestAdsDownLoadUrl : paths.ResourceDownloadAdd, name + ".zip");
        ads.DeleteAllImages(DataFolder() / name);
        // The flag can still be set from a hall update that failed over an older hall. Left so, it
        // would stop the adverts from being unpacked and recorded.
        IsFailed = false;
        co_await CheckDownLoadData(name, address, ads.DBVersion, ads.NowVersion);
        if (!IsFailed) ads.UpdataVersion(ads.DBVersion);
    }
    ads.LoadImagesFromFolder(DataFolder() / name);
}

Routine QvMainAssetBundle::GameResInit() {
    if (Prefs().GetString(kInitialisedKey) == "True") co_return;
    const fs::path archive = AssetPath("GameResources/GameResources.zip");
    if (std::error_code error; fs::exists(archive, error)) {
        IsFailed = false;
        // No transfer moves the bar in this step, so it grows with the entries.
        co_await UnzipWithPath(archive, UnzipProgress::ByEntry);
        if (!IsFailed) GameResVersionSetting(ReadFile(DataFolder() / "BundleVerison.txt").value_or(""));
    } else {
        LogInfo("無隨包資源 ");
    }
    Prefs().SetString(kInitialisedKey, "True");
}

void QvMainAssetBundle::LoadMusicAndConfig() {
    // The hall opens without its music, and the next start fetches it again.
    if (!HallAudio().Load(mGameKind, HallFolder() / kHallMusic)) RecordVersion(mGameKind, kNoVersion);
    if (const auto config = ReadFile(HallFolder() / "GameConfig.txt")) {
        Players().GameConfigSetting(*config);
    } else {
        LogWarning("LoadGameConfigTxtError:FilePathMissingFile");
    }
    // Looked up after GameConfigSetting, so that a start time in the file just read counts.
    const auto& config = Players().GameConfig;
    const auto startTimes = config.find("BGMStartPlayTime");
    HallAudio().SetBGMStartPlayTime(startTimes != config.end() ? startTimes->second : "0");
}

Routine QvMainAssetBundle::OpenHall() {
    // The rest of the bar, at one whole bar a second.
    while (fLoading < 1) {
        co_await NextFrame();
        // OutLine stores the share in fLoading, and that ends the loop. From 0, when nothing was
        // fetched or unpacked, the bar takes a second; an unpacked archive leaves it at 1 and the
        // loop is skipped.
        OutLine(fLoading + Time::Delta());
    }
    co_await Seconds(opening->PlayAnim());
    opening->FadeOut(kOpeningFadeTime);
    co_await Seconds(kOpeningFadeTime);
    if (!SocketController::LoginConnected()) LogWarning("LoginconnectNot");
    // The hall opens only over a live login connection, so the scene stays here, faded out, until
    // there is one.
    co_await Until(SocketController::LoginConnected);
    IsComplete = true;
    Scenes::Load(kHallScene);
}

void QvMainAssetBundle::OutLine(float share) {
    fLoading = share;
    progress->Show(share);
}

}  // namespace gh
