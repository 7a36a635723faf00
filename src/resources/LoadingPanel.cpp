#include "resources/LoadingPanel.h"

#include "core/Stores.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "resources/LoadingArt.h"
#include "resources/ProgressView.h"

namespace gh {
namespace {

// By the build's art number.
float LogoHeight(int buildSprite) {
    switch (buildSprite) {
        case 3: return 150;
        case 4: return 100;
        case 6: return 60;
        default: return 107;
    }
}

void ShowRandom(Image& background, const std::vector<Sprite>& pictures) {
    if (!pictures.empty()) background.sprite = Random::Source().Pick(pictures);
}

void ShowInTurn(Image& background, const std::vector<Sprite>& pictures, size_t turn) {
    if (!pictures.empty()) background.sprite = pictures[turn % pictures.size()];
}

}  // namespace

LoadingPanel& LoadingPanel::Build(Node& node) {
    auto& panel = node.Add<LoadingPanel>();
    Node& cover = AddNode(node, "LoadingBG").Stretch();
    AddShade(cover, "Black", kBlack);
    panel.image_ = cover;
    panel.backgroundH_ = AddBackdrop(cover, "Bg_H", "");
    panel.backgroundV_ = AddBackdrop(cover, "Bg_V", "");
    panel.logo_ = AddImage(cover, "LoadingLogo", "");
    panel.bar_ = ProgressView::Build(cover, "LoadingSlider", "LoadCount");
    look::AddLabel(panel.bar_, "LoadingCaption", Tr("loading.caption"), {0, -44}, {620, 36});
    panel.CloseLoad();
    return panel;
}

void LoadingPanel::LoadingSence() {
    explicitProgress_ = 0;
    timerProgress_ = 0;
    loadingTime_ = 1;
    image_->SetActive(true);
    bar_->Show(0);
    logo_->sprite = Localization().CurrentLogoRes().TransitionsLogo();
    logo_->SetNativeSize();
    if (Localization().CurrentLogoRes().isUseAdsLoadingBG) {
        ShowAdverts();
    } else {
        ShowBrandArt();
    }
    HV_BgSwitch();
}

void LoadingPanel::ShowBrandArt() {
    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    logo_->GetNode().position = Vec2{0, LogoHeight(Localization().BuildSprite)};
    ShowRandom(*backgroundH_, art.TransitionsBG());
    ShowRandom(*backgroundV_, art.TransitionsBG_V());
}

void LoadingPanel::ShowAdverts() {
    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    ShowInTurn(*backgroundH_, art.AdsLoadingBG_H(), adsChangeModCnt_);
    ShowInTurn(*backgroundV_, art.AdsLoadingBG_V(), adsChangeModCnt_);
    ++adsChangeModCnt_;
    // Placed for the orientation of the opening; a later turn switches only the backgrounds.
    const bool horizontal = UserInterfaceInfo().GameOientation == Orientation::Horizontal;
    logo_->GetNode().position = horizontal ? kAdvertLogoPositionH : kAdvertLogoPositionV;
    logo_->GetNode().SetScale(kAdvertLogoScale);
}

void LoadingPanel::CloseLoad() {
    image_->SetActive(false);
}

bool LoadingPanel::IsOpen() const {
    return image_->ActiveSelf();
}

void LoadingPanel::HV_BgSwitch() {
    const Orientation orientation = UserInterfaceInfo().GameOientation;
    backgroundH_->SetActive(orientation == Orientation::Horizontal);
    backgroundV_->SetActive(orientation == Orientation::Vertical);
}

void LoadingPanel::OnFrame() {
    if (!IsOpen()) return;
    timerProgress_ += Time::Delta() / loadingTime_;
    const float progress = explicitProgress_ > 0 ? explicitProgress_ : timerProgress_;
    bar_->Show(progress);
    HV_BgSwitch();  // The scene behind may have turned the screen.
    if (progress >= 1) CloseLoad();
}

}  // namespace gh
