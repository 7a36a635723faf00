// From the first frame to the sign-in form: the version exchange, the hall's download and the self-update.
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "platform/AppResources.h"
#include "platform/FolderHttpBackend.h"
#include "platform/Zip.h"
#include "resources/LoadAssetBundle.h"
#include "resources/LoadingPanel.h"
#include "resources/LogoResImageLoader.h"
#include "resources/QvGameAssetBundle.h"
#include "resources/QvMainAssetBundle.h"
#include "resources/VersionRecord.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Enough of a picture to be measured, one pixel high.
std::string JpegHeader(char width) {
    // The length is given because the bytes contain zeros, which would end a plain C string early.
    // The width is the one byte that varies, so tests tell pictures apart by their sprite's width.
    return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\x00\x01\x00", 10) + width + "\x03";
}

// Nobody is signed in beforehand: the client's first start runs while the test waits, so replies
// and versions set before the first wait apply to it. KillClient gives a test another start, while
// the server, the download replies and the data folder carry over. The assets folder is the test's
// own, so settings and packaged files can be written into it.
class StartUp : public ClientTest {
protected:
    StartUp() { options.assetsFolder = assets.Path(); }

    void WaitForScene(std::string_view scene) {
        WaitUntil(std::string(scene), [&] { return Scenes::CurrentName() == scene; });
    }

    // Returns what was downloaded on the way.
    std::vector<std::string> StartIntoHall() {
        // The list of requests is emptied as it is returned, so the next call reports only the
        // downloads of its own start.
        KillClient();
        WaitForScene(kHallScene);
        return std::exchange(Downloads().requested, {});
    }

    TemporaryFolder assets;
};

TEST_F(StartUp, DownloadsOnlyWhatChanged) {
    EXPECT_THAT(StartIntoHall(), ElementsAre("Android/Hall.zip", "Android/AdvertisingPng.zip"));
    EXPECT_THAT(StartIntoHall(), IsEmpty());
    Server().versions["Ads"] = "2;ignored";
    EXPECT_THAT(StartIntoHall(), ElementsAre("Android/AdvertisingPng.zip"));

    // The start that meets the shortened file still downloads nothing, as no version has changed;
    // only the start after it fetches the hall again. That is why two starts follow.
    fs::resize_file(HallFolder() / "mainmusic.dat", 100);
    EXPECT_THAT(StartIntoHall(), IsEmpty());
    EXPECT_THAT(StartIntoHall(), ElementsAre("Android/Hall.zip")) << "a corrupt file is fetched again";
}

TEST_F(StartUp, AFirstDownloadThatFailsEndsInATipAndCanBeRetried) {
    Downloads().replies["Android/Hall.zip"].error = "HTTP 404";
    WaitForScene(kErrorScene);
    EXPECT_THAT(Sys().ShowingTips(), Contains(ErrorMessage::DownloadError));
    // A failed download must leave no version behind, or the retry would take the hall for present
    // and not fetch it.
    EXPECT_EQ(LocalVersion(GameKind::Hall), kNoVersion);

    // The failing reply has to go before the tap, or the retry would meet the same error.
    Downloads().replies.clear();
    Tap("BackToSignInButton");
    SignIn();
}

TEST_F(StartUp, AFailedUpdateOpensTheOlderHallAndIsTriedAgain) {
    StartIntoHall();
    Server().versions["Hall"] = Server().versions["Ads"] = "2";
    // The two updates fail in different ways: one arrives but cannot be unpacked, the other never
    // arrives. The hall must open after both.
    Downloads().replies["Android/Hall.zip"].body = "not a zip";
    Downloads().replies["Android/AdvertisingPng.zip"].error = "reset";
    StartIntoHall();
    Downloads().replies.clear();
    // Both are asked for again, which shows that neither failed update was recorded as version 2.
    EXPECT_THAT(StartIntoHall(), ElementsAre("Android/Hall.zip", "Android/AdvertisingPng.zip"));
}

TEST_F(StartUp, NoAnswerInTenSecondsEndsInTheErrorScene) {
    // The first pass has a server that cannot be reached, the second one that accepts the
    // connection but gives an empty version. Both must end alike.
    for (const bool reachable : {false, true}) {
        KillClient();
        Server().refusesConnections = !reachable;
        Server().hall.appVersion = "";
        // 9.5 seconds is still within the limit of ten, and one more second, 10.5 in all, is past
        // it.
        Wait(9.5);
        EXPECT_EQ(Scenes::CurrentName(), kLoadingScene);
        Wait(1);
        EXPECT_EQ(Scenes::CurrentName(), kErrorScene);
        EXPECT_THAT(Sys().ShowingTips(), ElementsAre(ErrorMessage::ConnectTimeout));
    }
}

// Brands 2 and 3 show the logo animation and hide the still logo; the others place the still logo by brand.
TEST_F(StartUp, TheLoadingLogoFollowsTheBrand) {
    struct Case {
        int brand;
        bool still;
        float height;
    };
    for (const auto& [brand, still, height] :
         {Case{1, true, 36}, Case{2, false, 107}, Case{3, false, 107}, Case{5, true, 0}, Case{6, true, 65}}) {
        KillClient();
        WriteFileAtomically(assets.Path() / "settings.json", fmt::format(R"({{"BuildSprite": {}}})", brand));
        // An empty version keeps the client on the loading scene, so the logo can be looked at
        // there.
        Server().hall.appVersion = "";
        Wait(0.5);
        // In each case one of the two nodes is switched off, yet both must be found to compare
        // their states.
        const Node& logo = *Scenes::FindNode("Logo", true);
        const Node& animation = *Scenes::FindNode("LogoAnim", true);
        EXPECT_EQ(logo.ActiveSelf(), still) << brand;
        EXPECT_EQ(animation.ActiveSelf(), !still) << brand;
        EXPECT_EQ((still ? logo : animation).position.y, height) << brand;
    }
}

// The resource is cut at every CR and every LF, and the pieces 0, 2 and 4 taken: with CR LF ends the three lines.
TEST_F(StartUp, ThePackageIsNamedByTheThirdPieceOfItsResource) {
    // With CR LF the pieces are "1.0.0", "", "gamehall.apk", "", "ios.txt", so piece 2 is the
    // package. With LF alone they are "1.0.0", "gamehall.apk", "ios.txt", so piece 2 is the name
    // on the third line.
    for (const auto& [resource, package] : {std::pair{"1.0.0\r\ngamehall.apk\r\nios.txt\r\n", "APK/gamehall.apk"},
                                            {"1.0.0\ngamehall.apk\nios.txt\n", "APK/ios.txt"}}) {
        KillClient();
        WriteFileAtomically(assets.Path() / "ResourceAdress.txt", resource);
        Server().hall.appVersion = "2.0.0";
        // A download that stalls keeps the update page open for the checks below.
        Downloads().replies[package].stalls = true;
        Wait(2);
        EXPECT_TRUE(Scenes::FindNode("UDPage", true)->ActiveSelf()) << resource;
        EXPECT_THAT(Downloads().requested, Contains(package)) << resource;
    }
}

TEST_F(StartUp, MaintenanceEndsInTheErrorSceneWithoutATip) {
    // The signed-in pass comes first because it needs a working server, and nothing here ends the
    // maintenance between the passes. The second pass starts the client with maintenance already
    // on.
    for (const bool inHall : {true, false}) {
        KillClient();
        if (inHall) SignIn();
        Server().SetMaintenance(true);
        WaitForScene(kErrorScene);
        // A tip that came late would still be caught in this second.
        Wait(1);
        EXPECT_THAT(Sys().ShowingTips(), IsEmpty());
    }
}

TEST_F(StartUp, ALinkLostWhileLoadingOffersTheWayBack) {
    // The first request shows that the version exchange is over and loading has begun, which is
    // the moment the link has to break.
    WaitUntil("the hall's download", [&] { return !Downloads().requested.empty(); });
    Server().CloseLinks(server::LinkKind::Login);
    Tap("ReloginButton");
    SignIn();
}

TEST_F(StartUp, PackagedGamesAreUnpackedOnTheFirstRunOnly) {
    WriteFileAtomically(
        assets.Path() / "GameResources/GameResources.zip",
        WriteZip(
            {{"../escaped", "x"}, {"PrizeGrizzly/Android/scean", "x"}, {"BundleVerison.txt", "Grizzly:14;3.1;0;\n"}}));
    // The data folder moves one level down, so the entry that leads out of it would land in the
    // test's former data folder, where the check below looks for it.
    options.dataFolder /= "data";
    StartIntoHall();
    EXPECT_EQ(LocalVersion(GameKind::PrizeGrizzly), "3.1");
    EXPECT_FALSE(fs::exists(options.dataFolder / "../escaped"));
    // Removing returns true only if the file was there, so this line proves the unpacking and also
    // prepares the next check: a second unpacking would bring the file back.
    EXPECT_TRUE(fs::remove(options.dataFolder / "PrizeGrizzly/Android/scean"));
    StartIntoHall();
    EXPECT_FALSE(fs::exists(options.dataFolder / "PrizeGrizzly/Android/scean"));
}

TEST_F(StartUp, DevelopersCanLoadBundlesWithoutADownload) {
    const std::string index = R"({"format": 1, "scenes": [], "sounds": {}, "texts": {}, "data": {},
        "pages": [{"file": "0.png", "width": 4, "height": 4}],
        "sprites": {"Page": {"page": 0, "rect": [0, 0, 4, 4], "size": [4, 4]}}})";
    WriteFileAtomically(assets.Path() / "try.dat", WriteZip({{"index.json", index}, {"0.png", JpegHeader(4)}}));
    Frame();
    // The missing file comes first, and its failure must not keep the second from showing its
    // page.
    for (const char* file : {"missing.dat", "try.dat"}) Scenes::Current().Add<LoadAssetBundle>(AssetPath(file));
    WaitFor("Page(Clone)");
    QvGameAssetBundle::Get().DeveloperLoad(GameKind::RoadRush, "try.dat");
    // The index lists no sounds, and the game's audio must still count as loaded.
    EXPECT_TRUE(GameAudio().IsLoaded());
}

// The package, key and signature are the second Ed25519 example of RFC 8032.
TEST_F(StartUp, AnUpdateReachesTheInstallerOnlyWithAGoodSignature) {
    using namespace std::string_literals;
    // The literals are raw, so each \n reaches the file as a JSON escape and becomes a line break
    // of the key only when the settings are parsed.
    const std::string key = R"({"UpdatePublicKey": "-----BEGIN PUBLIC KEY-----\n)"
                            R"(MCowBQYDK2VwAyEAPUAXw+hDiVqStwqnTRt+vJyYLM8uxJaMwM1V8Sr0Zgw=\n)"
                            R"(-----END PUBLIC KEY-----\n"})";
    // The s suffix makes this a std::string that keeps its last byte, a zero. As a plain C string
    // it would lose that byte and be 63 bytes long, where an Ed25519 signature has 64.
    Downloads().replies["APK/gamehall.apk.sig"].body =
        "\x92\xa0\x09\xa9\xf0\xd4\xca\xb8\x72\x0e\x82\x0b\x5f\x64\x25\x40\xa2\xb2\x7b\x54\x16\x50\x3f\x8f\xb3\x76\x22"
        "\x23"
        "\xeb\xdb\x69\xda\x08\x5a\xc1\xe4\x3e\x15\x99\x6e\x45\x8f\x36\x13\xd0\xf1\x1d\x8c\x38\x7b\x2e\xae\xb4\x30\x2a"
        "\xee"
        "\xb0\x0d\x29\x16\x12\xbb\x0c\x00"s;
    Server().hall.appVersion = "1.0.0 ";
    struct Case {
        std::string settings;
        FolderHttpBackend::Reply package;
        const char* message;
        bool kept;
    };
    // In turn: the package does not arrive, its body does not match the signature, the settings
    // hold no key, and everything matches. Only the last gets as far as the installer, which
    // cannot install here, and only its package stays on disk.
    for (const Case& test :
         {Case{key, {.error = "HTTP 404"}, "could not be downloaded", false},
          Case{key, {.body = "tampered"}, "signature", false}, Case{"{}", {.body = "r"}, "signature", false},
          Case{key, {.body = "r"}, "cannot install", true}}) {
        KillClient();
        WriteFileAtomically(assets.Path() / "settings.json", test.settings);
        Downloads().replies["APK/gamehall.apk"] = test.package;
        Wait(12);
        EXPECT_THAT(TextOf("InfoText"), HasSubstr(test.message));
        EXPECT_EQ(fs::exists(options.dataFolder / "Data/gamehall.apk"), test.kept);
    }
}

// The package's folder is made on the first update only, and the page says so while the signature comes.
TEST_F(StartUp, TheUpdatePageSaysWhenItHasMadeThePackagesFolder) {
    Server().hall.appVersion = "2.0.0";
    Downloads().replies["APK/gamehall.apk"].body = "package";
    Downloads().replies["APK/gamehall.apk.sig"].stalls = true;
    // The data folder outlives the client, so the second start finds the folder that the first one
    // made and goes straight to the download's words.
    for (const std::string words : {"Created Dir", "下載檔案中...."}) {
        KillClient();
        Wait(2);
        EXPECT_EQ(TextOf("InfoText"), words);
    }
}

// A package that cannot be kept on the device is never installed, and the page says it could not be saved.
TEST_F(StartUp, AnUpdateThatCannotBeSavedSaysSo) {
    Server().hall.appVersion = "2.0.0";
    Downloads().replies["APK/gamehall.apk"].body = "package";
    // A plain file under the folder's name makes it impossible to create the folder or save into
    // it.
    WriteFileAtomically(options.dataFolder / "Data", "a file where the packages' folder should be");
    KillClient();
    Wait(12);
    EXPECT_EQ(TextOf("InfoText"), "Error Saving Data");
    // Saving comes before the signature is fetched, so a failed save must end the update without
    // that request.
    EXPECT_THAT(Downloads().requested, testing::Not(Contains("APK/gamehall.apk.sig")));
}

TEST_F(StartUp, TheUpdatePageIsWordedInChineseForChineseAndInEnglishForEveryOtherLanguage) {
    Server().hall.appVersion = "1.0.0 ";
    Downloads().replies["APK/gamehall.apk"].stalls = true;
    Wait(2);
    const std::string english = "The app must be updated before you can play.";
    // English follows Chinese so that the words are also seen to change back. The language
    // switches while the page is open, with no wait before the check, so the words must change at
    // once.
    for (const auto& [language, words] : {std::pair{TargetLanguage::Vietnamese, english},
                                          {TargetLanguage::Thailand, english},
                                          {TargetLanguage::Burmese, english},
                                          {TargetLanguage::Chinese_Traditional, std::string("請更新後再繼續遊戲。")},
                                          {TargetLanguage::English, english}}) {
        Localization().SwitchLanguage(language);
        EXPECT_EQ(TextOf("UpdateWords"), words) << EnumName(language);
        // Unlike the words above, the progress line stays in Chinese whatever the language.
        EXPECT_EQ(TextOf("InfoText"), "下載檔案中....") << EnumName(language);
    }
}

TEST_F(StartUp, TheLoadingPanelShowsDownloadedAdvertsInTurnAndClosesWhenFull) {
    StartIntoHall();
    const fs::path adverts = HallFolder() / "AdsFile";
    LogoResImageLoader::DeleteAdsFolder(HallFolder());
    WriteFileAtomically(adverts / "AD_H_1.png", JpegHeader(9));
    // Two files share the name AD_H_1. The PNG is made an hour older, so it is the one deleted on
    // loading, and its width of 9 never shows.
    fs::last_write_time(adverts / "AD_H_1.png", fs::file_time_type::clock::now() - std::chrono::hours(1));
    WriteFileAtomically(adverts / "AD_H_1.jpg", JpegHeader(1));
    WriteFileAtomically(adverts / "AD_H_2.jpg", "no picture");
    WriteFileAtomically(adverts / "AD_H_3.jpg", JpegHeader(3));
    // Loading comes after the files are written, as it reads the folder and clears out the older
    // duplicate.
    LogoResImageLoader::LoadAdsResImages(HallFolder());
    EXPECT_FALSE(fs::exists(adverts / "AD_H_1.png"));

    Localization().CurrentLogoRes().isUseAdsLoadingBG = true;
    LoadingPanel& panel = *LoadingPanel::Instance();
    // AD_H_2 is no picture and is passed over, which leaves the widths 1 and 3; the third opening
    // comes round to 1 again.
    for (const float width : {1.0f, 3.0f, 1.0f}) {
        panel.LoadingSence();
        EXPECT_EQ(WaitFor("Bg_H").Get<Image>().sprite.size.x, width);
    }
    // A turn while it is open switches the backgrounds; the logo stays where the opening put it.
    const auto logoAt = WaitFor("LoadingLogo").position;
    Sys().SetGameOrientation(Orientation::Vertical);
    Wait(0.1);
    EXPECT_TRUE(WaitFor("Bg_V").ActiveSelf());
    EXPECT_EQ(WaitFor("LoadingLogo").position, logoAt);
    Sys().SetGameOrientation(Orientation::Horizontal);
    panel.SetLoadingProgress(0.125f);
    Wait(2);
    // 0.125 is 12.5 percent, and the count shows 12, not 13.
    EXPECT_EQ(TextOf("LoadCount"), "12%");
    panel.LoadingSence();
    Wait(1.1);
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(StartUp, DownloadedArtIsTakenByItsExactNamesAndAdvertsInTheOrderOfTheirNames) {
    StartIntoHall();
    LogoResImageLoader::DeleteAdsFolder(HallFolder());
    WriteFileAtomically(HallFolder() / "SignBG.PNG", JpegHeader(5));
    WriteFileAtomically(HallFolder() / "LobbyBG.jpg", JpegHeader(7));
    const fs::path adverts = HallFolder() / "AdsFile";
    WriteFileAtomically(adverts / "AD_H_a.png", JpegHeader(1));
    WriteFileAtomically(adverts / "AD_H_a-b.jpg", JpegHeader(2));
    WriteFileAtomically(adverts / "AD_H_c.PNG", JpegHeader(3));
    // No version has changed, so this start downloads nothing over the files written above and
    // takes its art from them.
    StartIntoHall();

    const LocalizationLogoRes& art = Localization().CurrentLogoRes();
    // The ending .PNG in capitals does not match, so SignBG.PNG is not used, and AD_H_c.PNG is
    // missing from the adverts below for the same reason.
    EXPECT_NE(art.SignInBG().size.x, 5);
    EXPECT_EQ(art.LobbyBG().size.x, 7);
    std::vector<float> widths;
    for (const Sprite& picture : art.AdsLoadingBG_H()) widths.push_back(picture.size.x);
    // The names are compared with their endings: "-" sorts before ".", so AD_H_a-b.jpg (2) comes
    // before AD_H_a.png (1). Without the endings the order would be the other way round.
    EXPECT_THAT(widths, ElementsAre(2, 1));
}

}  // namespace
}  // namespace gh
