// The art of the build's brand. A brand replaces any picture "Name" by supplying "Name_<LogoType>".
#pragma once

#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/Assets.h"

namespace gh {

// The first two are the English and the Chinese art of one brand.
GH_ENUM(LogoType, SilverKiteEN, SilverKiteCN, Zentho321, OrbisMax, Quill, Tessaline, Tessa22, Brisk9);

class LocalizationLogoRes {
public:
    explicit LocalizationLogoRes(LogoType type);

    LogoType Type() const { return type_; }

    // The brand's own version of a picture, or else the common one.
    Sprite Find(std::string_view name) const;
    // The pictures "<name>0", "<name>1", ... as far as they go; there may be none.
    std::vector<Sprite> FindAll(std::string_view name) const;

    Sprite LoadingLogo() const { return Find("Brand_Logo"); }
    Sprite LobbyLogo() const { return Find("Brand_Logo"); }
    Sprite TransitionsLogo() const { return Find("Brand_Logo"); }
    Sprite AdsLogo() const { return Find("Brand_AdsLogo"); }
    std::vector<Sprite> LoadingBG() const { return FindAll("Brand_TransitionsBG"); }
    std::vector<Sprite> TransitionsBG() const { return FindAll("Brand_TransitionsBG"); }
    std::vector<Sprite> TransitionsBG_V() const { return FindAll("Brand_TransitionsBG_V"); }

    // The downloaded replacement where there is one, else the packaged art.
    Sprite SignInBG() const { return signInBG_ ? signInBG_ : Find("Brand_SignInBG"); }
    Sprite LobbyBG() const { return lobbyBG_ ? lobbyBG_ : Find("Brand_LobbyBG"); }
    std::vector<Sprite> AdsLoadingBG_H() const;
    std::vector<Sprite> AdsLoadingBG_V() const;

    void SetSignInBG(Sprite signInBg) { signInBG_ = std::move(signInBg); }
    void SetLobbyBG(Sprite lobbyBg) { lobbyBG_ = std::move(lobbyBg); }
    void SetAdsLoadingBG(std::vector<Sprite> adsLoadingBGH, std::vector<Sprite> adsLoadingBGV);

    // Whether loading screens, and the one at start-up, show adverts; from the settings of the same names.
    bool isUseAdsLoadingBG;
    bool isOpenLoadingUseAdsLoadingBG;

private:
    Sprite TryFind(std::string_view name) const;

    LogoType type_;
    Sprite signInBG_;
    Sprite lobbyBG_;
    std::vector<Sprite> adsLoadingBG_H_;
    std::vector<Sprite> adsLoadingBG_V_;
};

}  // namespace gh
