/*
 * Applies a display language by loading its text and picture tables, then announces the change
 * through TheEvent. When a game is entered, its own pictures and help layout come from
 * languageBundle, which must be set beforehand. Both steps pick their tables by the language's row
 * in kLanguages. The brand art is chosen from BuildSprite and, for the default brand, the
 * language.
 */
#include "core/text/LocalizationManager.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "core/traits/Families.h"
#include "engine/Bundle.h"
#include "platform/AppResources.h"
#include "platform/Preferences.h"

namespace gh {
namespace {

constexpr std::string_view kLanguagePreference = "Language";

struct LanguageRow {
    TargetLanguage language;
    std::string_view locale;
    std::string_view table;
    std::string_view artSet;
};

// Languages can share tables: Vietnamese, Thai and Burmese take the English texts, and both
// Chinese ones the ChineseSimple texts. The artSet also names the common table, so Vietnamese
// still has a "Vietnamese_Common" of its own.
constexpr std::array kLanguages{
    LanguageRow{TargetLanguage::English, "en", "English", "English"},
    LanguageRow{TargetLanguage::Chinese_Simple, "zh", "ChineseSimple", "ChineseSimple"},
    LanguageRow{TargetLanguage::Chinese_Traditional, "tw", "ChineseSimple", "ChineseTraditional"},
    LanguageRow{TargetLanguage::Vietnamese, "vi", "English", "Vietnamese"},
    LanguageRow{TargetLanguage::Thailand, "th", "English", "Thai"},
    LanguageRow{TargetLanguage::Burmese, "my", "English", "English"},
};

// Null for a language that has no tables.
const LanguageRow* FindRow(TargetLanguage language) {
    const auto row = std::ranges::find(kLanguages, language, &LanguageRow::language);
    return row == kLanguages.end() ? nullptr : &*row;
}

// Empty when there is no such resource.
std::map<int, std::string> LoadTable(std::string_view name) {
    const auto json = TextResource(fmt::format("LocalizationJson/{}", name));
    return json ? ReadLocalizationTable(*json) : std::map<int, std::string>();
}

std::string_view SpriteFamilyOf(GameKind kind) {
    // The three named games are matched first, so they use their own family whatever kArcadeGames
    // holds.
    switch (kind) {
        case GameKind::VRQ_EastwardTrek: return "EastwardTrek";
        case GameKind::GrandGallop: return "GrandGallop";
        case GameKind::Rapidora: return "Rapidora";
        default: return kArcadeGames.Contains(kind) ? "Arcade" : "Slot";
    }
}

std::string MoneySignOfBuild() {
    switch (IntSetting("BuildCreditTxt", 0)) {
        case 0: return "";
        case 1: return "$";
        default: return TextSetting("TxtMoneyUnit");
    }
}

}  // namespace

LocalizationManager::LocalizationManager()
    : FirstTimeLanguage(IntSetting("FirstTimeLanguage", ToInt(TargetLanguage::English))),
      BuildSprite(IntSetting("BuildSprite", 0)),
      BuildRegister(IntSetting("BuildRegister", 1)),
      BuildQRCode(IntSetting("BuildQRCode", 0)),
      BuildLotteryLogo(IntSetting("BuildLotteryLogo", 0)),
      TxtMoneyUnit(MoneySignOfBuild()) {}

void LocalizationManager::InitLanguage() {
    // A 0 counts as no saved language.
    if (Prefs().GetInt(kLanguagePreference) == 0) {
        Prefs().SetInt(kLanguagePreference, FirstTimeLanguage);
    }
    SwitchLanguage(static_cast<TargetLanguage>(Prefs().GetInt(kLanguagePreference)));
}

void LocalizationManager::SwitchLanguage(TargetLanguage language) {
    currentLanguage = language;
    const LanguageRow* row = FindRow(language);
    // A language without a row gets the English common table. It keeps the other tables, the saved
    // choice and CH from before, though currentLanguage has already changed.
    localizedCommonText = LoadTable(fmt::format("{}_Common", (row ? *row : kLanguages.front()).artSet));
    if (row) {
        SetAssetLanguage(row->locale);
        localizedText = LoadTable(row->table);
        localizedImage.clear();
        for (const auto& [key, name] : LoadTable(fmt::format("{}_Sprite", row->table))) {
            // A picture that is not found still gets its key, with whatever empty result the
            // lookup gave.
            localizedImage[key] = TryFindSprite(name);
        }
        Prefs().SetInt(kLanguagePreference, ToInt(language));
        CH = IsChinese(language);
    }
    // Raised last, so that listeners read the new tables.
    TheEvent.Raise();
}

void LocalizationManager::LoadBundleAsset(GameKind gameKind) {
    // Without a bundle, or for a kind outside kAllGames, what was loaded earlier stays in place.
    if (!languageBundle || !kAllGames.Contains(gameKind)) {
        return;
    }
    if (kHelpLayoutGames.Contains(gameKind)) {
        LoadHelpLayout(gameKind);
    }
    LoadFamilySprites(SpriteFamilyOf(gameKind));
}

void LocalizationManager::LoadFamilySprites(std::string_view family) {
    gameLocalizedImage.clear();
    const LanguageRow* row = FindRow(currentLanguage);
    if (!row) {
        LogWarning("{}isnt exist", currentLanguage);
        return;
    }
    // The names come from the app's text resources but the pictures from the bundle. An arcade
    // game in Burmese reads "ArcadeEnglish_Sprite".
    for (const auto& [key, name] : LoadTable(fmt::format("{}{}_Sprite", family, row->table))) {
        gameLocalizedImage[key] = languageBundle->TryFindSprite(name);
    }
}

void LocalizationManager::LoadHelpLayout(GameKind gameKind) {
    const auto json = languageBundle->TryFindData(fmt::format("{}Localization.txt", gameKind));
    localizationGameInfo = json ? ReadHelpLayout(*json) : LocalizationGameInfoData();

    gameLocalizedGameInfoImage.clear();
    for (const LocalizationGameInfoItem& page : localizationGameInfo.Pages) {
        gameLocalizedGameInfoImage[page.BackgroundName] = languageBundle->TryFindSprite(page.BackgroundName);
        // Pictures of all four languages are loaded, not just the current one's, so ContextFor can
        // choose any of them later. A name used on several pages shares one entry.
        for (const auto* context : {&page.Context_CN, &page.Context_EN, &page.Context_VN, &page.Context_TH}) {
            for (const LocalizationGameInfoTextItem& item : *context) {
                gameLocalizedGameInfoImage[item.Name] = languageBundle->TryFindSprite(item.Name);
            }
        }
    }
}

LocalizationLogoRes& LocalizationManager::CurrentLogoRes() {
    LogoType type = LogoType::SilverKiteEN;
    if (BuildSprite == 0 && IsChinese(currentLanguage)) {
        // BuildSprite 0 covers the first two types, so higher numbers are shifted by one: 1 gives
        // the third type and 6 the last. Anything else falls back to the first type, even in
        // Chinese.
        type = LogoType::SilverKiteCN;
    } else if (BuildSprite > 0 && BuildSprite < ToInt(LogoType::Brisk9)) {
        type = static_cast<LogoType>(BuildSprite + 1);
    }
    // Each type's set is built once and kept, so replacement art given to it lasts and references
    // to it stay valid.
    return logoSets_.try_emplace(type, type).first->second;
}

}  // namespace gh
