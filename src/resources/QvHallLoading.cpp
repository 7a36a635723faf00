#include "resources/QvHallLoading.h"

#include <cmath>

#include "base/Strings.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "net/SocketController.h"
#include "platform/AppResources.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "resources/LoadingArt.h"
#include "resources/LoadingPanel.h"
#include "resources/LogoResImageLoader.h"
#include "resources/VersionRecord.h"

namespace gh {
namespace {

constexpr float kReplyTimeout = 10;

// Outlives the scene, so that a maintenance notice is also heard in the hall and in a game.
struct MaintenanceWatch : Object, Shared<MaintenanceWatch> {
    void Arm() {
        auto& noticed = SocketController::Get().ServerMaintenanceCompleted;
        noticed.Unsubscribe(*this);
        noticed.Once(*this, [] { Sys().Maintenance = LinkState::ServerMaintenance; });
    }
};

// The logo of the brands that animate it.
Routine Breathe(Ref<Node> logo) {
    constexpr float kDepth = 0.04f;
    constexpr double kRadiansPerSecond = 3;
    const float scale = logo->scale.x;
    while (true) {
        logo->SetScale(scale * (1 + kDepth * static_cast<float>(std::sin(Time::Now() * kRadiansPerSecond))));
        co_await NextFrame();
    }
}

}  // namespace

void BuildLoadingScene(Node& scene) {
    auto& loading = scene.Add<QvHallLoading>();
    loading.HallLoadingBG = AddBackdrop(scene, "HallLoadingBG", "HallBackdrop");
    loading.logo = AddImage(scene, "Logo", "", {0, 107});
    loading.mQvMainAssetBundle = AddNode(scene, "AssetBundles").Add<QvMainAssetBundle>();
    loading.mQvMainAssetBundle->progress = ProgressView::Build(scene, "_BundleSlider", "LoadText");
    look::AddLabel(loading.mQvMainAssetBundle->progress, "LoadCaption", Tr("loading.caption"), {0, -44}, {620, 36});
    loading.UDpage = UpdatePage::Build(scene);
    loading.mQvMainAssetBundle->opening = QvHallOpeningAnim::Build(scene);
}

void QvHallLoading::OnStart() {
    RequestDisableBatteryOptimizations();
    Sys().ErrorGameTip_Clear();
    Sys().SetAspectRatio();
    LoadingPanel::Instance()->CloseLoad();
    ReadResourceAdress();
    ShowLogo();
    ShowBackground();

    // The network client asks for the version by itself once the server has greeted it.
    MaintenanceWatch::Get().Arm();
    SocketController::Get().CheckVerVersionCompleted.Once(
        *this, [this](const VerGameData& reply) { CheckVersionCompletedHandler(reply); });
    SocketController::Connect();
}

// Three lines: this build's version, its package's name, and the name of the other platform's link file.
void QvHallLoading::ReadResourceAdress() {
    auto lines = Split(Replace(TextResource("ResourceAdress").value_or(""), "\r", ""), '\n');
    lines.resize(3);
    APKVersion_ = lines[0];
    APKName_ = lines[1];
    iOSUrlName_ = lines[2];
}

void QvHallLoading::ShowLogo() {
    logo->sprite = Localization().CurrentLogoRes().LoadingLogo();
    logo->SetNativeSize();
    Vec3& position = logo->GetNode().position;
    switch (Localization().BuildSprite) {
        case 1: position.y = 36; break;
        case 4:
        case 5: position.y = 0; break;
        case 6: position.y = 65; break;
        default: break;
    }
}

void QvHallLoading::ShowBackground() {
    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    const bool showsAdverts = art.isUseAdsLoadingBG && art.isOpenLoadingUseAdsLoadingBG;
    if (showsAdverts) {
        LogoResImageLoader::LoadAdsResImages(HallFolder());
        logo->GetNode().position = kAdvertLogoPositionH;
        logo->GetNode().SetScale(kAdvertLogoScale);
    }
    const std::vector<Sprite> backgrounds = showsAdverts ? art.AdsLoadingBG_H() : art.LoadingBG();
    if (!backgrounds.empty()) HallLoadingBG->sprite = Random::Source().Pick(backgrounds);
    if (const int brand = Localization().BuildSprite; brand == 2 || brand == 3) StartRoutine(Breathe(logo->GetNode()));
}

void QvHallLoading::CheckVersionCompletedHandler(const VerGameData& reply) {
    const std::string version = reply.versionData ? VersionIn(reply.versionData->SameTypeGameVersion, 0) : "";
    // A reply without these is no answer; the time-out ends the wait.
    if (stage_ != Stage::Waiting || Sys().Maintenance == LinkState::ServerMaintenance || version.empty() ||
        !reply.userData)
        return;

    DownLoadPathInfo& paths = Players().DownLoadPath;
    paths.ResourceDownloadAdd = reply.userData->memberID;
    paths.APKDownLoadADD = paths.ResourceDownloadAdd + "APK/" + APKName_;
    paths.iOSDownLoadUrlADD = paths.ResourceDownloadAdd + "URL/" + iOSUrlName_;
    LogInfo("DownLoadPath : {}", UrlHost(paths.ResourceDownloadAdd));
    Players().AnnoInfo.SetAnnouncementInfo(reply.DebugMessage, 0);
    Sys().Maintenance = LinkState::Confirmed;

    if (version == APKVersion_) {
        stage_ = Stage::LoadingHall;
        StartRoutine(mQvMainAssetBundle->ReourceStart());
    } else {
        LogInfo("DBVersion : {}", version);
        stage_ = Stage::Updating;
        mQvMainAssetBundle->progress->SetActive(false);
        UDpage->Open(paths.APKDownLoadADD, APKName_);
    }
}

void QvHallLoading::OnFrame() {
    if (stage_ == Stage::Left) return;
    const int link = Sys().Maintenance;
    if (link == LinkState::ServerMaintenance) {
        Leave();
    } else if (stage_ == Stage::Waiting) {
        WaitForReply();
    } else if (stage_ == Stage::LoadingHall && !SocketController::LoginConnected() && link != LinkState::Reconnecting) {
        Sys().ErrorTipSwitch(ErrorMessage::ConnetError);
    }
}

void QvHallLoading::WaitForReply() {
    const bool connected = SocketController::LoginConnected();
    wait_ += Time::Delta();
    if (connected && Sys().Maintenance == LinkState::Confirmed) {
        // Confirmed by a reconnect: no version will come.
        Leave();
        Sys().ErrorTipSwitch(ErrorMessage::ConnetError);
    } else if (wait_ >= kReplyTimeout && (!connected || Sys().Maintenance < LinkState::ServerMaintenance)) {
        Sys().ErrorTipSwitch(ErrorMessage::ConnectTimeout, true);
        Leave();
    }
}

void QvHallLoading::Leave() {
    stage_ = Stage::Left;
    StopAllRoutines();
    Scenes::Load(kErrorScene);
}

}  // namespace gh
