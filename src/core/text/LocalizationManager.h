// The display language and what depends on it, with the build's brand switches. Reach it as Localization().
// Screens get their words through Tr and SetPhrase (Phrase.h); fonts follow the letters by themselves.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Shared.h"
#include "core/text/LocalizationData.h"
#include "core/text/LocalizationLogoRes.h"
#include "core/text/Phrase.h"
#include "core/text/TargetLanguage.h"
#include "net/protocol/GameKind.h"

namespace gh {

class Bundle;

class LocalizationManager : public Shared<LocalizationManager> {
public:
    LocalizationManager();

    // The build's switches, from the settings of the same names.
    int FirstTimeLanguage;
    int BuildSprite;  // the brand; also sent with the sign-in
    int BuildRegister;
    int BuildQRCode;
    int BuildLotteryLogo;
    std::string TxtMoneyUnit;  // the money sign, by the setting BuildCreditTxt

    TargetLanguage currentLanguage = TargetLanguage::None;
    bool CH = false;   // a Chinese language is selected
    Event<> TheEvent;  // the language has been applied

    // The numbered tables of the current language, from the text resources under "LocalizationJson/".
    std::map<int, std::string> localizedText;
    std::map<int, std::string> localizedCommonText;
    std::map<int, Sprite> localizedImage;

    // Of the game being entered: its language bundle, and what LoadBundleAsset took from it.
    std::shared_ptr<Bundle> languageBundle;
    // The game came without its language bundle: its texts are missing through no fault of the code.
    bool gameTextsMissing = false;
    std::map<int, Sprite> gameLocalizedImage;
    LocalizationGameInfoData localizationGameInfo;
    std::map<std::string, Sprite> gameLocalizedGameInfoImage;

    // Applies the saved language, or FirstTimeLanguage when none is saved.
    void InitLanguage();
    // Loads the language's tables, saves the choice and raises TheEvent.
    void SwitchLanguage(TargetLanguage language);

    // Call when languageBundle has been loaded.
    void LoadBundleAsset(GameKind gameKind);

    LocalizationLogoRes& CurrentLogoRes();

private:
    void LoadFamilySprites(std::string_view family);
    void LoadHelpLayout(GameKind gameKind);

    std::map<LogoType, LocalizationLogoRes> logoSets_;
};

inline LocalizationManager& Localization() {
    return LocalizationManager::Get();
}

}  // namespace gh
