/*
 * Finds pictures by name, trying the brand's version before the common one, and lets adverts set
 * at run time take the place of the packaged ones.
 */
#include "core/text/LocalizationLogoRes.h"

#include "platform/AppResources.h"

namespace gh {

LocalizationLogoRes::LocalizationLogoRes(LogoType type)
    : isUseAdsLoadingBG(BoolSetting("IsUseAdsLoadingBG", false)),
      isOpenLoadingUseAdsLoadingBG(BoolSetting("IsOpenLoadingUseAdsLoadingBG", true)),
      type_(type) {}

Sprite LocalizationLogoRes::TryFind(std::string_view name) const {
    const Sprite own = TryFindSprite(fmt::format("{}_{}", name, type_));
    return own ? own : TryFindSprite(name);
}

Sprite LocalizationLogoRes::Find(std::string_view name) const {
    const Sprite sprite = TryFind(name);
    // Reached with the common name only after both lookups have failed.
    return sprite ? sprite : FindSprite(name);
}

std::vector<Sprite> LocalizationLogoRes::FindAll(std::string_view name) const {
    std::vector<Sprite> sprites;
    // The count so far is the next number, so pictures 0, 1 and 3 give two. Each number falls back
    // to the common art separately, so a brand's list may continue with common pictures.
    while (Sprite sprite = TryFind(fmt::format("{}{}", name, sprites.size()))) {
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

std::vector<Sprite> LocalizationLogoRes::AdsLoadingBG_H() const {
    return adsLoadingBG_H_.empty() ? FindAll("Brand_AdsLoadingBG_H") : adsLoadingBG_H_;
}

std::vector<Sprite> LocalizationLogoRes::AdsLoadingBG_V() const {
    return adsLoadingBG_V_.empty() ? FindAll("Brand_AdsLoadingBG_V") : adsLoadingBG_V_;
}

// The two lists are independent, and an empty one brings back the packaged art.
void LocalizationLogoRes::SetAdsLoadingBG(std::vector<Sprite> adsLoadingBGH, std::vector<Sprite> adsLoadingBGV) {
    adsLoadingBG_H_ = std::move(adsLoadingBGH);
    adsLoadingBG_V_ = std::move(adsLoadingBGV);
}

}  // namespace gh
