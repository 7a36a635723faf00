#include "resources/QvHallLoading.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    loading.logoAnim = Hidden(AddImage(scene, "LogoAnim", "", {0, 107}));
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

// Three lines with CR LF ends: this build's version, its package's name, and the name of the other platform's link
// file. The text is cut at every CR and every LF, so the lines are the pieces 0, 2 and 4.
void QvHallLoading::ReadResourceAdress() {
    std::vector<std::string> pieces{""};
    for (const char c : TextResource("ResourceAdress").value_or("")) {
        if (c == '\r' || c == '\n') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    pieces.resize(std::max<size_t>(pieces.size(), 5));
    APKVersion_ = pieces[0];
    APKName_ = pieces[2];
    iOSUrlName_ = pieces[4];
}

// Brands 2 and 3 show the logo animation in place of the still logo; the others the logo, at a height of their own.
void QvHallLoading::ShowLogo() {
    const Sprite picture = Localization().CurrentLogoRes().LoadingLogo();
    if (picture) logo->sprite = picture;
    const auto showStill = [this](float height) {
        logo->SetActive(true);
        logo->SetNativeSize();
        logoAnim->SetActive(false);
        logo->GetNode().position = Vec3{0, height, 0};
    };
    switch (Localization().BuildSprite) {
        case 1: showStill(36); break;
        case 4:
        case 5: showStill(0); break;
        case 6: showStill(65); break;
        case 2:
        case 3:
            logo->SetActive(false);
            logoAnim->SetActive(true);
            // The animation is the brand's logo breathing; a brand without one shows nothing here.
            if (picture) {
                logoAnim->sprite = picture;
                logoAnim->SetNativeSize();
                StartRoutine(Breathe(logoAnim->GetNode()));
            }
            break;
        default:
            // Laid out at the picture's own size where the scene put it.
            logo->SetNativeSize();
            break;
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
