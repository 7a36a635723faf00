/*
 * Runs the hall's widgets in a test engine and checks what a player would see. The fixture writes
 * advert files to a temporary folder, loads them and imitates drags; the tests then build one
 * widget on the shared screen, step the engine and look at nodes, texts, saved settings or opened
 * links. Input and changes of state take effect as the engine steps, which is why steps or runs
 * stand between an action and its check.
 */
#include "core/Stores.h"
#include "core/notices/AdsSetting.h"
#include "core/text/LocalizationManager.h"
#include "engine/Build.h"
#include "hall/QvHallLogoCtrl.h"
#include "hall/games/GamePlaneScrollRect.h"
#include "hall/panels/AdsController.h"
#include "hall/panels/AnnouncementInfoCtrl.h"
#include "hall/panels/CustomerServiceCtrl.h"
#include "hall/panels/InformationPanelCtrl.h"
#include "hall/scene/Pieces.h"
#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/Zip.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using testing::ElementsAre;

// Each test gets its own folder and screen on top of what CoreTest sets up.
class HallWidgetsTest : public CoreTest {
protected:
    // Every name gets the same real picture, taken from the shipped archive, so tests can tell
    // adverts apart by file name only. A file that is no picture always lies among them, and
    // loading has to get past it.
    void LoadAdverts(std::initializer_list<const char*> pictures, std::string_view links = "") {
        const std::string picture =
            ZipReader::FromFile(ContentFolder() / "Android/AdvertisingPng.zip").Read("AdvertisingPng/1_qdx_1.png");
        for (const char* name : pictures) WriteFileAtomically(folder.Path() / name, picture);
        WriteFileAtomically(folder.Path() / "9_qdx_1.png", "no picture");
        WriteFileAtomically(folder.Path() / "ADLink.txt", links);
        AdsSetting::Get().LoadImagesFromFolder(folder.Path());
    }

    // Moves 20 in the drag's direction first and then the distance itself, with a step after each:
    // DragBy(-300) goes to -20 and then to -320. The release is only injected, so it takes effect
    // at the caller's next step; without it the pointer stays down.
    void DragBy(float distance, bool release = true) {
        Input::InjectPointerDown({0, 0});
        engine.Step();
        for (const float x : {std::copysign(20.f, distance), std::copysign(20.f, distance) + distance}) {
            Input::InjectPointerMove({x, 0});
            engine.Step();
        }
        if (release) Input::InjectPointerUp(Input::PointerPosition());
    }

    TemporaryFolder folder;
    Node& screen = Scenes::AddPersistent("Screen");
};

TEST_F(HallWidgetsTest, AdvertsOpenForOpenPlatformsAndLeadWhereTheLinkFileSays) {
    LoadAdverts(
        {"1_qdx_1.png", "1_other_1.jpg", "2_fc_1.png", "3_qdx_2.png", "7_QDX_6.png", "bad.png"},
        "qdx◎1◎https://example.com/old\r\nqdx◎1◎https://example.com/new\r\nqdx◎6◎https://example.com/case\nqdx◎x\n");
    AdsSetting::Get().MainGameAdsEnable = {1, 0, 0, 0, 0};
    AdsController& adverts = AdsController::Build(screen);
    adverts.OpenAdvertisingPage();
    // Opening twice in a row must not double the pages, as the count of two below shows.
    adverts.OpenAdvertisingPage();
    engine.Run(1);

    int pages = 0;
    // The limit of five ends the loop even if a page fails to close.
    for (; adverts.isOpenAds() && pages < 5; ++pages) {
        // A tap in the middle follows the page's link, if it has one; the second tap closes the
        // page in front. Two pages but one opened link mean that the other page leads nowhere, and
        // that the later of the two lines for the same platform has won.
        Tap(Vec2(0, 0));
        Tap(Input::FindTapPoint(Shown("Adverts/Pages").Children().back()->Child("AdvertCloseButton")).value());
    }
    EXPECT_EQ(pages, 2);
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.com/new"));
}

// Every line of the link file makes a link of what it gives before its first fault, and a later one wins; the page
// 2.png has an empty platform name and platform index 0.
TEST_F(HallWidgetsTest, ALinkLineCutShortStillGivesItsPagesWhatItRead) {
    const struct {
        const char* lines;
        const char* brandLink;
        const char* namelessLink;
        std::size_t links;
    } cases[] = {
        {"qdx◎1◎https://a\nqdx◎1\n", "", "", 2},
        {"qdx◎1◎https://a\nqdx◎x◎https://c\n", "https://a", "", 2},
        {"◎0◎https://b\n", "", "https://b", 1},
        {"◎0◎https://b\nab\n\n", "", "", 2},
    };
    for (const auto& c : cases) {
        // The files are written over and loaded again for each case, so nothing may remain from
        // the one before.
        LoadAdverts({"1_qdx_1.png", "2.png"}, c.lines);
        const AdsSetting& adverts = AdsSetting::Get();
        EXPECT_EQ(adverts.spriteDict.at(1).Link, c.brandLink) << c.lines;
        EXPECT_EQ(adverts.spriteDict.at(2).Link, c.namelessLink) << c.lines;
        EXPECT_EQ(adverts.links.size(), c.links) << c.lines;
    }
}

TEST_F(HallWidgetsTest, TheInformationPanelTurnsThroughOwnPagesAndBrandAdvertsWithoutEnd) {
    LoadAdverts({"1_qdx_1.png", "2_qdx_2.png", "3_qdx_6.png", "4_fc_1.png"});
    AdsSetting::Get().MainGameAdsEnable = {1, 1, 0, 0, 0};
    auto& panel = AddInformationPanel(screen, "Coin", {{"Own", [](Node&) {}}});
    panel.canvasObj->SetActive(true);
    const auto pageOnShow = [&] {
        // Gives a turn of the strip time to finish; the page on show is then the one within 1 of
        // the screen's middle.
        engine.Run(1.5);
        const auto page =
            std::ranges::find_if(panel.items, [](const auto& p) { return std::abs(p->WorldPosition().x) < 1; });
        return page == panel.items.end() ? "nothing" : (*page)->name;
    };
    EXPECT_EQ(pageOnShow(), "Own");
    engine.Run(4);
    EXPECT_EQ(pageOnShow(), "AdsSprite_2");
    DragBy(-300);
    EXPECT_EQ(pageOnShow(), "AdsSprite_1");
    // Too short a pull to turn the page, which slides back.
    DragBy(100);
    EXPECT_EQ(pageOnShow(), "AdsSprite_1");
    // The ring is Own, AdsSprite_2, AdsSprite_1. Four steps on from AdsSprite_1 pass Own, 2 and 1
    // and end at Own, once round and one further.
    for (int i = 0; i < 4; ++i) Tap("InformationNextButton");
    EXPECT_EQ(pageOnShow(), "Own");
    Tap("InformationBackButton");
    EXPECT_EQ(pageOnShow(), "AdsSprite_1");

    // The skip choice is saved on the way out, and entering stops the panel.
    Tap("InformationSkipToggle");
    Tap("InformationEnterButton");
    EXPECT_EQ(Prefs().GetInt("IsSkip"), 1);
    EXPECT_FALSE(panel.IsRunning());
}

// The copy made for a lone page stays in the strip, so the next showing copies the two of them.
TEST_F(HallWidgetsTest, ALonePageIsCopiedAndTheCopiesCountAtTheNextShowing) {
    auto& panel = AddInformationPanel(screen, "Coin", {{"Own", [](Node&) {}}});
    const auto centred = [&] {
        std::vector<const Node*> shown;
        for (const auto& page : panel.items) {
            if (std::abs(page->WorldPosition().x) < 1) shown.push_back(page.Get());
        }
        return shown;
    };
    // The first showing makes two of the lone page, the second doubles those to four, and from
    // four on nothing more is copied.
    for (const std::size_t pages : {2u, 4u, 4u}) {
        panel.canvasObj->SetActive(true);
        ASSERT_EQ(panel.items.size(), pages);
        // After 1.5 seconds the first page still stands in the middle; five more bring the second
        // there. Nodes are compared, as the copies share a name.
        engine.Run(1.5);
        EXPECT_THAT(centred(), ElementsAre(panel.items.front().Get()));
        engine.Run(5);
        EXPECT_THAT(centred(), ElementsAre(panel.items.at(1).Get()));
        panel.canvasObj->SetActive(false);
        engine.Step();
    }
}

// A page and an advert: the advert's copy stays, the advert itself is made anew, and so the second showing runs the
// own page twice and then the advert twice.
TEST_F(HallWidgetsTest, AnAdvertsCopyStaysInTheStripWhenTheAdvertIsMadeAnew) {
    LoadAdverts({"1_qdx_1.png"});
    AdsSetting::Get().MainGameAdsEnable = {1, 0, 0, 0, 0};
    auto& panel = AddInformationPanel(screen, "Coin", {{"Own", [](Node&) {}}});
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& page : panel.items) shown.push_back(page->name);
        return shown;
    };
    panel.canvasObj->SetActive(true);
    EXPECT_THAT(names(), ElementsAre("Own", "AdsSprite_1", "Own", "AdsSprite_1"));
    panel.canvasObj->SetActive(false);
    engine.Step();
    panel.canvasObj->SetActive(true);
    // The two own pages and the advert's copy remain from the first showing, and the new advert
    // joins at the end. That makes four already, so no copies are added.
    EXPECT_THAT(names(), ElementsAre("Own", "Own", "AdsSprite_1", "AdsSprite_1"));
}

TEST_F(HallWidgetsTest, ARowPulledPastItsEndFollowsTheFingerMostOfTheWay) {
    auto& row = AddScrollView<GamePlaneScrollRect>(screen, "Row", {}, {1000, 400}, Axis::Horizontal);
    row.content->size.x = 3000;
    engine.Step();
    // The pointer stays down, since a release would let the row spring back before it is measured.
    // The content starts at its left edge, so a pull to the right goes past the end at once.
    DragBy(100, false);
    EXPECT_NEAR(row.content->position.x, 76.76, 0.01);
}

// Both logos, and the shines over them, take their pictures' own sizes, whatever boxes the scene gave them; the art
// variant places the transition logo.
TEST_F(HallWidgetsTest, TheLogosTakeTheSizesOfTheirPictures) {
    auto& logos = screen.Add<QvHallLogoCtrl>();
    logos.SignInBG = AddImage(screen, "SignInBG", "");
    logos.HallBG = AddImage(screen, "HallBG", "");
    logos.QRCodeImage = AddImage(screen, "QRCode", "");
    logos.HallDownPlaneLine = AddNode(screen, "Line");
    // These boxes are deliberately not the pictures' sizes; SetHallLogo has to replace them.
    logos.hallLogo = AddImage(screen, "HallLogo", "", {}, {320, 72});
    logos.LogoAnim = AddLogoShine(*logos.hallLogo);
    logos.signInLogo = AddImage(screen, "SignInLogo", "", {0, 150}, {620, 210});
    logos.SignLobbyLogoAnim = AddLogoShine(*logos.signInLogo);
    // Both variants go through the same objects, so the second round also shows that nothing of
    // the first, such as the height of 195, is left behind.
    for (const int variant : {6, 3}) {
        logos.SetHallLogo(variant);
        for (const Image* logo : {&*logos.hallLogo, &*logos.signInLogo}) {
            // Stops here without a picture, as comparing sizes would then prove nothing.
            ASSERT_TRUE(logo->sprite);
            EXPECT_EQ(logo->GetNode().RectSize(), logo->sprite.size);
            // The first child is the shine that AddLogoShine put over the logo.
            EXPECT_EQ(logo->GetNode().Child(0).RectSize(), logo->sprite.size);
        }
        EXPECT_EQ(logos.signInLogo->GetNode().position.y, variant == 6 ? 195 : 170);
    }
}

// The support dialog shows a button for each service whose address came, in its place, and nothing for those that
// did not: with no address at all it shows no more than with every address.
TEST_F(HallWidgetsTest, TheSupportDialogShowsAButtonOnlyForEachServiceWithAnAddress) {
    CustomerServiceCtrl& service = CustomerServiceCtrl::Build(screen);
    service.SetActive(true);
    const auto shown = [&service] {
        std::vector<std::string> buttons;
        for (const Button* button : service.GetNode().FindAllInChildren<Button>()) {
            if (button->GetNode().name.starts_with("Support_")) buttons.push_back(button->GetNode().name);
        }
        std::vector<std::string> texts;
        for (const Text* text : service.GetNode().FindAllInChildren<Text>()) texts.push_back(text->GetText());
        // std::ranges::includes below needs both lists sorted. The buttons are left in the order
        // of the tree, which the first check relies on.
        std::ranges::sort(texts);
        return std::pair{buttons, texts};
    };
    CustomServiceInfomation& links = Players().CustomServiceInfo;
    // Assigning the whole structure also empties the addresses not named here.
    links = {.WhatsappLink = "https://wa.example/1", .LineLink = "https://line.example/2"};
    service.CustomerServiceSetting();
    EXPECT_THAT(shown().first, ElementsAre("Support_WhatsApp", "Support_Line"));

    links = {.TelegramLink = "t",
             .WhatsappLink = "w",
             .LivechatLink = "l",
             .ZaloLink = "z",
             .LineLink = "n",
             .SkypeLink = "s",
             .WechatLink = "c"};
    service.CustomerServiceSetting();
    const auto [allButtons, allTexts] = shown();
    EXPECT_EQ(allButtons.size(), 7u);

    links = {};
    service.CustomerServiceSetting();
    const auto [noButtons, noTexts] = shown();
    EXPECT_TRUE(noButtons.empty());
    // Every text shown without addresses must also be there with all of them, so an added line
    // such as a "no service" message would fail.
    EXPECT_TRUE(std::ranges::includes(allTexts, noTexts)) << "a text stands in for the missing buttons";
}

// Blocks of numbers that name no language of the notice (0, 9) are never shown, whatever language is current.
TEST_F(HallWidgetsTest, TheNoticeShowsOnlyTheBlocksOfItsLanguages) {
    Text& text = AddText(screen, "AnnouncementText", "", {}, {600, 80});
    text.GetNode().Add<AnnouncementInfoCtrl>();
    const struct {
        const char* blocks;
        TargetLanguage language;
        const char* shown;
    } cases[] = {
        {"\f0\nNobody\f1\nHello\nsecond", TargetLanguage::None, "Hello"},
        {"\f0\nNobody\f9\nNinth", TargetLanguage::None, ""},
        {"\f9\nNinth\f4\nXin chao", TargetLanguage::Vietnamese, "Xin chao"},
        {"\f1\nHello\f8\nNomoskar", TargetLanguage::Bengali, "Nomoskar"},
    };
    int serial = 1;
    for (const auto& each : cases) {
        Localization().currentLanguage = each.language;
        Players().AnnoInfo.SetAnnouncementInfo(fmt::format("1;1;2#PS#2;5;0{}", each.blocks), serial++);
        // The text is filled in as the engine steps, not when the announcement is set.
        engine.Step();
        EXPECT_EQ(text.GetText(), each.shown) << each.blocks;
    }
}

TEST_F(HallWidgetsTest, BuildSwitchShowsOrHidesOnlyForOneAndZero) {
    struct Case {
        bool placed;
        int value;
        bool shown;
    };
    // The cases for 1 and 0 start from the opposite state, so the switch must really act. For 2
    // and -1 the node has to stay as it was placed, shown or hidden.
    for (const Case c : {Case{false, 1, true}, Case{true, 0, false}, Case{true, 2, true}, Case{false, 2, false},
                         Case{false, -1, false}}) {
        Node& node = AddNode(screen, "Switched", {}, {10, 10});
        node.SetActive(c.placed);
        ApplyBuildSwitch(node, c.value);
        EXPECT_EQ(node.ActiveSelf(), c.shown) << c.placed << " " << c.value;
    }
}

}  // namespace
}  // namespace gh
