/*
 * Exercises the language switch, the texts that follow it, the brand logos and the reading of a
 * game's help pages. The tests on the core fixture change the shared Localization() object, by its
 * language, BuildSprite or languageBundle, and read back what it derived from that. HelpLayoutTest
 * needs no fixture, since it hands JSON straight to the reading functions.
 */
#include <set>

#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Bundle.h"
#include "engine/BundleFormat.h"
#include "platform/Preferences.h"
#include "platform/Zip.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using LocalizationTest = CoreTest;

TEST_F(LocalizationTest, StartsInTheSavedLanguageOrSavesTheFirstTimeOne) {
    EXPECT_EQ(Prefs().GetInt("Language"), 1);
    Prefs().SetInt("Language", 3);
    Localization().InitLanguage();
    EXPECT_EQ(Localization().currentLanguage, TargetLanguage::Chinese_Traditional);
    EXPECT_EQ(Localization().CurrentLogoRes().Type(), LogoType::SilverKiteCN);
}

TEST_F(LocalizationTest, ALanguageWithoutTablesIsAnnouncedButNotSaved) {
    // Taken before any switch, to be compared at the end: after the switch to Bengali the common
    // texts are the English ones, although the saved language is still 2.
    const std::string english = Localization().localizedCommonText.at(1008);
    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    int raised = 0;
    // Subscribed after the switch to Chinese, so that the count covers the switch to Bengali
    // alone.
    Localization().TheEvent.Subscribe([&] { ++raised; });

    Localization().SwitchLanguage(TargetLanguage::Bengali);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Prefs().GetInt("Language"), 2);
    EXPECT_TRUE(Localization().CH);
    EXPECT_EQ(Localization().localizedCommonText.at(1008), english);
}

TEST_F(LocalizationTest, EveryTipHasItsOwnWordsInSixLanguages) {
    for (const ErrorMessage key : EnumValues<ErrorMessage>()) {
        // A set keeps equal wordings once, so six entries mean that no two languages share their
        // words. If two languages lacked the key, both would read as the key itself and the set
        // would hold five.
        std::set<std::string> wordings;
        for (int language = 1; language <= 6; ++language) {
            Localization().SwitchLanguage(static_cast<TargetLanguage>(language));
            wordings.insert(ErrorTips::GetErrorTip_LocalizedString(key).Str());
            // Four matches the codes that ConnectionTip.cpp looks up: 1008, 1015, 1019 and 1020.
            ASSERT_EQ(Localization().localizedCommonText.size(), 4u);
        }
        EXPECT_EQ(wordings.size(), 6u) << EnumName(key);
    }
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageUntilItIsGivenOtherWords) {
    const auto addLabel = [](std::string_view name) -> Text& {
        return look::AddLabel(Scenes::Root(), name, Tr("connection.reconnect"), {}, {});
    };
    Text& shown = addLabel("Shown");
    Text& hidden = Hidden(addLabel("Hidden"));
    Text& rewritten = addLabel("Rewritten");
    // SetText goes past the label's binding. The words then differ from those the binding wrote
    // last, which is how it knows to leave them alone.
    rewritten.SetText("42");

    Localization().SwitchLanguage(TargetLanguage::Chinese_Simple);
    // The binding of a disabled node is unsubscribed and missed the event. Enabling it compares
    // the languages again and rewrites the words.
    hidden.SetActive(true);
    EXPECT_EQ(shown.GetText(), "重新连接");
    EXPECT_EQ(hidden.GetText(), "重新连接");
    EXPECT_EQ(rewritten.GetText(), "42");

    // Must be in place before the lookup, because Str logs an error for a key it can't find.
    const ExpectedErrors missing("no.such.key");
    EXPECT_EQ(Tr("no.such.key").Str(), "no.such.key");
}

TEST_F(LocalizationTest, BrandsMapToLogoSets) {
    // The numbers 7 and -1 get the same set as 0, so a build number without a brand falls back
    // instead of failing.
    for (const auto& [build, type] : {std::pair(0, LogoType::SilverKiteEN),
                                      {1, LogoType::Zentho321},
                                      {6, LogoType::Brisk9},
                                      {7, LogoType::SilverKiteEN},
                                      {-1, LogoType::SilverKiteEN}}) {
        Localization().BuildSprite = build;
        EXPECT_EQ(Localization().CurrentLogoRes().Type(), type) << build;
        EXPECT_TRUE(Localization().CurrentLogoRes().SignInBG());
    }
}

// A language bundle holding at most one data file.
std::shared_ptr<Bundle> LanguageBundle(const std::string& name = "", const std::string& bytes = "") {
    std::vector<ZipEntry> entries;
    if (!name.empty()) entries.push_back({name, bytes});
    // For the name "a.txt" this gives "a.txt": "a.txt", and without a name the index lists no
    // data. The name goes into the JSON unescaped, so it must hold no quotes or backslashes. In
    // the format below, doubled braces stand for single ones.
    const std::string data = name.empty() ? "" : fmt::format(R"("{0}": "{0}")", name);
    entries.push_back({kBundleIndexFile, fmt::format(R"({{"format": {}, "scenes": [], "pages": [], "sprites": {{}},
        "sounds": {{}}, "texts": {{}}, "data": {{{}}}}})",
                                                     kBundleFormat, data)});
    return Bundle::FromBytes(WriteZip(entries));
}

// The next game's help pages are never the last game's.
TEST_F(LocalizationTest, AGameWithoutAHelpLayoutKeepsNoneOfTheLastGames) {
    Localization().languageBundle =
        LanguageBundle("LotusLadRisen2Localization.txt", R"({"Pages": [{"PageIndex": 0, "BackgroundName": "Page0"}]})");
    Localization().LoadBundleAsset(GameKind::LotusLadRisen2);
    // Shows that the first game did bring a page; without this, the empty list after the second
    // load would prove nothing.
    ASSERT_EQ(Localization().localizationGameInfo.Pages.size(), 1u);

    Localization().languageBundle = LanguageBundle();
    Localization().LoadBundleAsset(GameKind::StoneSage);
    EXPECT_TRUE(Localization().localizationGameInfo.Pages.empty());
    EXPECT_TRUE(Localization().gameLocalizedGameInfoImage.empty());
    Localization().languageBundle.reset();
}

TEST(HelpLayoutTest, FallsBackToEnglishAndToScaleOne) {
    // The page has just two contexts. Traditional Chinese reads Context_CN, Thailand has none here
    // and gets the English one, and a scale that is left out reads as 1.
    const LocalizationGameInfoData layout = ReadHelpLayout(R"({"Pages": [{"BackgroundName": "Page",
        "Context_EN": [{"Name": "Rules", "pos_y": 40}], "Context_CN": [{"Name": "规则", "scale_x": 2}]}]})");
    const LocalizationGameInfoItem& page = layout.Pages.at(0);
    EXPECT_EQ(page.ContextFor(TargetLanguage::Chinese_Traditional).at(0).scale_x, 2);
    EXPECT_EQ(page.ContextFor(TargetLanguage::Thailand).at(0).Name, "Rules");
    EXPECT_EQ(page.Context_EN.at(0).scale_y, 1);

    // Malformed input gives an empty result: a page that is a number is dropped, and a table that
    // isn't valid JSON has no entries.
    EXPECT_TRUE(ReadHelpLayout(R"({"Pages": [7]})").Pages.empty());
    EXPECT_TRUE(ReadLocalizationTable("{").empty());
}

}  // namespace
}  // namespace gh
