/*
 * Fills a hidden layer with advert pages taken from a fixed pool and shows the layer while at
 * least one page is open. OpenAdvertisingPage filters the adverts through IsOffered and dresses
 * one pooled page for each; closing a page hands it back to the pool. The child count of
 * planePageParent is the record of how many are open, so pages must enter and leave it through the
 * pool.
 */
#include "hall/panels/AdsController.h"

#include "base/Strings.h"
#include "core/Stores.h"
#include "core/notices/AdsSetting.h"
#include "core/text/LocalizationManager.h"
#include "engine/motion/Animator.h"
#include "hall/scene/Pieces.h"
#include "platform/Links.h"

namespace gh {
namespace {

constexpr int kMostPages = 20;
constexpr Vec2 kPictureSize{1020, 540};
constexpr Vec2 kLogoPosition{-420, 200};

constexpr std::pair<std::string_view, LinkedGameFg> kProviders[] = {
    {"fc", LinkedGameFg::FCGameFg},
    {"acewin", LinkedGameFg::AceWinGameFg},
    {"jili", LinkedGameFg::JILIGameFg},
    {"spade", LinkedGameFg::SpadeGameFg},
    {"fastspin", LinkedGameFg::FastSpinGameFg},
};

// An own-brand page is offered unless its switch says no, so a missing switch counts as on.
// Another platform's page follows the state of its group, and a platform that is not in the table
// is offered. Names in the table must be in lower case, as only the page's name is lowered before
// comparing.
bool IsOffered(const AdsPageInfo& page) {
    if (page.IsOwnBrand()) return AdsSetting::Get().BrandSwitchOf(page).value_or(true);
    for (const auto& [name, group] : kProviders) {
        if (ToLower(page.platformName) == name) return Players().LinkedGameInfo.IsOpen(group);
    }
    return true;
}

class AdsPage : public Component {
public:
    Ref<Button> AdsLinkedButton;
    Ref<Image> LogoImage;

    void Show(const AdsPageInfo& page) {
        AdsLinkedButton->image->SetSprite(page.sprite);
        AdsLinkedButton->interactable = !page.Link.empty();
        // Pages are reused, so the link of the previous advert has to be replaced rather than
        // joined by another subscription.
        AdsLinkedButton->onClick.Resubscribe(*this, [link = page.Link] { OpenLink(link); });
        const Sprite logo = Localization().CurrentLogoRes().AdsLogo();
        LogoImage->SetSprite(logo);
        if (logo) LogoImage->SetNativeSize();
        LogoImage->SetActive(logo && page.IsOwnBrand());
        SetActive(true);
    }
};

void BuildPage(Node& node, AdsController& adverts) {
    auto& page = node.Add<AdsPage>();
    // The frame shows 14 units on each side of the picture and takes the presses that land there.
    look::AddPanel(node, "Frame", {}, kPictureSize + Vec2(28, 28)).blocksPointer = true;
    page.AdsLinkedButton = AddButton(node, "Advert", "White", {}, kPictureSize);
    page.AdsLinkedButton->image->preserveAspect = true;
    // An advert without a link is a locked button, yet its picture must not look disabled.
    page.AdsLinkedButton->dimsWhenLocked = false;
    page.AdsLinkedButton->pressedScale = 1;
    page.LogoImage = AddImage(node, "Logo", "", kLogoPosition);
    look::AddCloseButton(node, "AdvertCloseButton", kPictureSize / 2).onClick.Subscribe(adverts, [&adverts, &node] {
        adverts.CloseAdvertisingPage(node);
    });
}

}  // namespace

AdsController& AdsController::Build(Node& parent) {
    Node& layer = Hidden(AddNode(parent, "Adverts").Stretch());
    auto& self = layer.Add<AdsController>();
    AddShade(layer, "Shade");
    self.planePageParent = AddNode(layer, "Pages", {0, -34});
    self.planePageParent->Add<Animator>(Clip("Open", 0.25).Pop().FadeIn());
    self.planePagePool = AddPool(layer, "Pool", kMostPages, [&self](Node& page) { BuildPage(page, self); });
    return self;
}

void AdsController::OpenAdvertisingPage() {
    const AdsSetting& adverts = AdsSetting::Get();
    // While the layer is open a second call does nothing, so the same adverts are not stacked
    // twice.
    if (!adverts.IsAdsEnable || isOpenAds()) return;
    for (const auto& [index, page] : adverts.spriteDict) {
        if (!IsOffered(page)) continue;
        // Once the pool's pages are used up, the remaining adverts are passed over.
        if (Node* node = planePagePool->PoolUse(*planePageParent)) node->Get<AdsPage>().Show(page);
    }
    LogInfo("Opened {} of {} adverts", planePageParent->ChildCount(), adverts.spriteDict.size());
    SetActive(planePageParent->ChildCount() > 0);
}

void AdsController::CloseAdvertisingPage(Node& page) {
    planePagePool->PoolRecovery(page);
    // The page has left planePageParent by now, so closing the last one brings the count to zero
    // and hides the shade too.
    SetActive(planePageParent->ChildCount() > 0);
}

void AdsController::CloseAdvertisingAllPage() {
    planePagePool->RecoverChildrenOf(*planePageParent);
    SetActive(false);
}

}  // namespace gh
