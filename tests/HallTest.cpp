#include <atomic>
#include <set>

#include "account/AccountInGui.h"
#include "core/GameTraits.h"
#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "hall/GameHall_UIManager.h"
#include "hall/QvHall.h"
#include "hall/games/CategoryColumn.h"
#include "hall/panels/AccountSettings.h"
#include "hall/panels/JackpotWinners.h"
#include "net/SocketController.h"
#include "platform/Links.h"
#include "platform/Preferences.h"
#include "platform/SecretStore.h"
#include "resources/LoadingPanel.h"
#include "resources/QvGameResourceManager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class HallTest : public ClientTest {
protected:
    void OpenTool(const std::string& tool) {
        Tap("ToolButton");
        Wait(0.5);
        Tap(tool);
        Wait(0.5);
    }

    void OpenLinkInApp(const std::string& query) {
        Sys().onDeepLinkActivated("gamehall://open?" + query);
        Wait(0.5);
    }

    // "command:argument" of each request for a provider.
    std::vector<std::string> LaunchRequests() {
        std::vector<std::string> launches;
        for (const GameData& request : Server().Requests(OperationCode::Web)) {
            if (request.webInfo->CalculateInfo.empty()) continue;
            launches.push_back(
                fmt::format("{}:{}", std::string(request.webInfo->WebCommand), request.webInfo->CalculateInfo[0]));
        }
        return launches;
    }

    int ReturnsToLobby() {
        return static_cast<int>(std::ranges::count_if(
            Server().requests(), [](const AnyMessage& m) { return std::holds_alternative<VerificationData>(m); }));
    }
};

// With the first slot of the build.
class HallGameTest : public HallTest {
protected:
    void SetUp() override {
        StartClient();
        const auto slots = GamesOf(Category::Slots);
        if (slots.empty()) GTEST_SKIP() << "the build has no slot";
        game = EnumName(slots.front());
        code = ToInt(GameServerCodeOf(slots.front()));
    }

    std::string game;
    int code = 0;
};

TEST_F(HallTest, RemembersTheAccountWithThePasswordOnlyInTheKeyring) {
    Tap("RememberToggle");
    SignIn();
    OpenTool("AccountButton");
    const auto change = [this](const char* current, const char* wanted) {
        Fill("CurrentPasswordInput", current);
        Fill("NewPasswordInput", wanted);
        Fill("NewPasswordAgainInput", wanted);
        Tap("ChangePasswordButton");
        Wait(0.5);
    };
    // A wrong entry empties only the fields it concerns, and says nothing.
    const auto fields = [this] {
        const auto typed = [this](const char* field) { return WaitFor(field).Get<InputField>().GetText(); };
        return std::array{typed("CurrentPasswordInput"), typed("NewPasswordInput"), typed("NewPasswordAgainInput"),
                          TextOf("PasswordProblem")};
    };
    change("player01", "seven77");
    EXPECT_THAT(fields(), ElementsAre("player01", "", "", ""));
    change("player01", "five5");
    EXPECT_THAT(fields(), ElementsAre("player01", "", "", ""));
    change("wrong", "secret");
    EXPECT_THAT(fields(), ElementsAre("", "secret", "secret", ""));
    EXPECT_THAT(Server().Requests(OperationCode::ModifyPassWord), IsEmpty());
    // Closed and opened again, the panel shows what was left in its fields.
    Tap("AccountSettingsCloseButton");
    OpenTool("AccountButton");
    EXPECT_THAT(fields(), ElementsAre("", "secret", "secret", ""));

    // A sent change closes the dialog; a refusal brings it back with the server's reason, and nothing changes.
    Server().Fail(OperationCode::ModifyPassWord, {.text = "新密碼格式有誤"});
    change("player01", "secret");
    EXPECT_THAT(fields(), ElementsAre("", "", "", HasSubstr("新密碼格式有誤")));
    EXPECT_EQ(Players().PassWord, "player01");
    EXPECT_EQ(Keyring().secrets.at("AccountPassword"), "player01");
    Server().Fail(OperationCode::ModifyPassWord, {.kind = server::Failure::Silence});
    std::atomic<int> sent = 0;
    {
        const LogSink log([&sent](LogLevel, std::string_view line) { sent += line == "Change Password sucesss"; });
        change("player01", "secret");
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(Sight::Find("AccountSettings"), nullptr);
    Wait(11);
    EXPECT_THAT(TextOf("PasswordProblem"), HasSubstr("not answered"));

    change("player01", "secret");
    EXPECT_EQ(Sight::Find("AccountSettings"), nullptr);
    EXPECT_EQ(Keyring().secrets.at("AccountPassword"), "secret");

    KillClient();
    WaitFor("SignInButton");
    Wait(3);
    EXPECT_FALSE(MainUser().LoginStatus);
    EXPECT_EQ(TextOf("AccountInput"), "player01");
    EXPECT_FALSE(Prefs().HasKey("AccountPassword"));

    Tap("RememberToggle");
    Wait(0.5);
    EXPECT_THAT(Keyring().secrets, IsEmpty());
    Tap("SignInButton");
    WaitFor("Category_All");
    EXPECT_THAT(Keyring().secrets, IsEmpty());
    EXPECT_EQ(Prefs().GetString("AccountNumber"), "");
}

// The connection tip covers the dialog once the link is down, so the change is confirmed as the link breaks.
TEST_F(HallTest, APasswordChangeWithTheLoginLinkDownGoesUnanswered) {
    SignIn();
    OpenTool("AccountButton");
    Fill("CurrentPasswordInput", "player01");
    Fill("NewPasswordInput", "secret");
    Fill("NewPasswordAgainInput", "secret");
    Server().CloseLinks(server::LinkKind::Login);
    Wait(1);
    ASSERT_FALSE(SocketController::LoginConnected());
    WaitFor("AccountSettings").Get<AccountSettings>().ConfirmChangePwdButton();
    Wait(0.5);
    EXPECT_EQ(Sight::Find("AccountSettings"), nullptr);
    Wait(10);
    EXPECT_THAT(TextOf("PasswordProblem"), HasSubstr("not answered"));
    EXPECT_EQ(Players().PassWord, "player01");
    EXPECT_THAT(Server().Requests(OperationCode::ModifyPassWord), IsEmpty());
}

TEST_F(HallTest, TheRememberLabelIsWrittenAtRegularWeight) {
    EXPECT_EQ(WaitFor("RememberToggle").Get<Toggle>().label->style.font, Font::Regular);
}

TEST_F(HallTest, TheBackKeySignsOutKeepingTheDeviceSettingsAndThenAsksToQuit) {
    SignIn();
    OpenTool("SoundSwitch");
    const bool quality = UserInterfaceInfo().IsHighQuality;
    Tap("QualitySwitch");
    Tap("AccountButton");
    Press(Key::Escape);
    EXPECT_EQ(TextOf("AccountInput"), "");
    EXPECT_EQ(Sight::Find("AccountSettings"), nullptr);

    Server().account().balance = 10'000'000;
    SignIn();
    EXPECT_EQ(TextOf("CreditText"), ".........");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_NE(UserInterfaceInfo().IsHighQuality, quality);

    Tap("SignOutButton");
    WaitFor("SignInButton");
    Press(Key::Escape);
    Tap("QuitButton");
    EXPECT_TRUE(Engine::Current().HasQuit());
}

// Signing out from the tool list leaves the list as it stands, open, under the sign-in form.
TEST_F(HallTest, SigningOutLeavesTheToolListOpen) {
    SignIn();
    Tap("ToolButton");
    Wait(0.5);
    const Animator& list = *QvHall::Instance()->gameHall_UIManager->ListAnimator;
    ASSERT_TRUE(list.GetBool("IsOpen"));
    Tap("SignOutButton");
    WaitFor("SignInButton");
    EXPECT_TRUE(list.GetBool("IsOpen"));
    EXPECT_EQ(Sight::Find("ToolList"), nullptr) << "it is the main plane's, not the sign-in form's";
}

// Signing out puts the main plane's panels away (the back key's test above), but not the language panel, which the
// sign-in plane shares.
TEST_F(HallTest, SigningOutLeavesTheLanguagePanelOpen) {
    SignIn();
    OpenTool("LanguageButton");
    ASSERT_NE(Sight::Find("Languages"), nullptr);
    Press(Key::Escape);
    WaitFor("SignInButton");
    EXPECT_NE(Sight::Find("Languages"), nullptr);
    Tap("LanguagesCloseButton");
    EXPECT_EQ(Sight::Find("Languages"), nullptr);
}

TEST_F(HallTest, OffersOnlyWhatTheSignInReplySwitchesOn) {
    Server().hall.switches = {{"PaymentFg", "0"}, {"JILIGameFg", "1"}, {"FCGameFg", "2"}};
    Server().hall.features = {{"LotteryFg", "0"}};
    Server().hall.serviceLinks = ";https://example.com/w;;;javascript:alert(1)";
    // The category chosen last comes back, though its button is no longer offered.
    StartClient();
    Prefs().SetInt("ChoiceGameKind", ToInt(Category::Live));
    SignIn();
    EXPECT_EQ(Sys().NowGameKind, ToInt(Category::Live));
    Tap("Category_Partners");
    for (const char* hidden : {"Category_Live", "Linked_FCGameFg", "LotteryButton", "DepositButton", "RankingButton"}) {
        EXPECT_EQ(Sight::Find(hidden), nullptr) << hidden;
    }
    for (const char* shown : {"Linked_JILIGameFg", "QuestsButton"}) EXPECT_NE(Sight::Find(shown), nullptr) << shown;

    Tap("SupportButton");
    Tap("Support_Line");
    Tap("Support_WhatsApp");
    EXPECT_EQ(Sight::FindAll("Support_*").size(), 2u);
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.com/w"));
}

TEST_F(HallTest, ACategoryIsChosenInSilence) {
    SignIn();
    SoundPlays plays;
    for (const char* category : {"Category_Slots", "Category_Recent", "Category_Partners", "Category_All"}) {
        Tap(category);
        EXPECT_NE(Sight::Find(fmt::format("{}/Chosen", category)), nullptr) << category;
    }
    EXPECT_EQ(plays.Of(Sound::ButtonClick) + plays.Of(Sound::ButtonCancle), 0);
}

// A category that no plane of this build carries leaves the hall on all the games, not on no plane at all.
TEST_F(HallTest, AStoredCategoryOfAnotherBuildOpensAllTheGames) {
    StartClient();
    Prefs().SetInt("ChoiceGameKind", 999);
    SignIn();
    EXPECT_EQ(Sys().NowGameKind, ToInt(Category::All));
    EXPECT_NE(Sight::Find("Category_All/Chosen"), nullptr);
    EXPECT_FALSE(Sight::FindAll("Game_*").empty());
}

// Behind the sign-in form a stored 0 stands for the category shown last: All on a first start and after a restart,
// Recent after a sign-out from it.
TEST_F(HallTest, TheSignInFormTakesTheCategoryShownLastWhenRecentOrNoneIsStored) {
    const auto chosen = [] { return EnumFromInt<Category>(Sys().NowGameKind); };
    StartClient();
    WaitFor("SignInButton");
    EXPECT_EQ(chosen(), Category::All);
    SignIn();
    EXPECT_NE(Sight::Find("Category_All/Chosen"), nullptr);

    Tap("Category_Recent");
    Tap("SignOutButton");
    WaitFor("SignInButton");
    EXPECT_EQ(chosen(), Category::Recent);
    SignIn();
    EXPECT_NE(Sight::Find("Category_Recent/Chosen"), nullptr);

    KillClient();
    StartClient();
    WaitFor("SignInButton");
    EXPECT_EQ(chosen(), Category::All);
}

// While the column still coasts from a drag, a tap on the handle is lost: the column stays, and nothing is heard.
TEST_F(HallTest, TheCategoryHandleIgnoresATapWhileTheColumnScrolls) {
    StartClient();
    SignIn();
    CategoryColumn& column = *QvHall::Instance()->categories;
    const auto columnLeft = [&] { return column.column->position.x - column.column->size.x / 2; };
    const float openAt = columnLeft();
    for (const bool moving : {true, false}) {
        SoundPlays plays;
        column.GameTypePlaneScrollRect->velocity = {0, moving ? 800.f : 0.f};
        Tap("CategoryHandle");
        Wait(1);
        EXPECT_EQ(columnLeft() == openAt, moving) << (moving ? "moving" : "still");
        EXPECT_EQ(plays.Of(Sound::ButtonCancle), moving ? 0 : 1) << (moving ? "moving" : "still");
    }
    column.GameTypePlaneScrollRect->velocity = {};
    SoundPlays plays;
    Tap("CategoryHandle");
    Wait(1);
    EXPECT_EQ(columnLeft(), openAt);
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
}

// The handle puts the column away and back at once, and the plane on show takes the room it leaves.
TEST_F(HallTest, TheCategoryHandleMovesTheColumnAndThePlaneAtOnce) {
    StartClient();
    SignIn();
    CategoryColumn& column = *QvHall::Instance()->categories;
    const Node& plane = column.PlaneOf(Sys().NowGameKind)->GetNode();
    const float width = column.column->size.x;
    const float openAt = column.column->position.x;
    const float planeWidth = plane.size.x;
    for (const float away : {width, 0.f}) {
        Tap("CategoryHandle");
        EXPECT_EQ(column.column->position.x, openAt - away);
        EXPECT_EQ(plane.size.x, planeWidth + away);
        EXPECT_EQ(plane.position.y, 0);
    }
}

TEST_F(HallTest, TheDepositPageOpensWithoutAClickFromTheBarAndTheToolList) {
    SignIn();
    SoundPlays plays;
    Tap("DepositButton");
    WaitFor("WithdrawTab");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 0);
    Tap("StoredValueCloseButton");
    Wait(0.5);
    OpenTool("ToolDepositButton");
    WaitFor("WithdrawTab");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1) << "only the tool list's";
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0) << "nor does it close with one";
}

// The tool list's deposit entry leaves the list open under the page: a tap on the page goes no further, and the list
// is there as it was once the page closes.
TEST_F(HallTest, TheDepositPageOpensOverTheToolListWhichIsThereAgainAsItCloses) {
    SignIn();
    Tap("ToolButton");
    Wait(0.5);
    // Low on the left, where only the shade of a dialog lies over the list's outside button.
    const Vec2 outside = Screen::RectOf(*Sight::Find("OutsideToolList")).At({0.05f, 0.1f});
    const auto reaches = [&outside](const char* name) {
        const Node* hit = Input::HitTest(outside);
        return hit != nullptr && hit->IsUnder(*Scenes::FindNode(name, true));
    };
    ASSERT_TRUE(reaches("OutsideToolList"));
    Tap("ToolDepositButton");
    WaitFor("WithdrawTab");
    Wait(0.5);
    EXPECT_NE(Sight::Find("ToolDepositButton"), nullptr) << "the list stays open";
    EXPECT_EQ(Sight::FindTappable("ToolDepositButton"), nullptr) << "under the page";
    EXPECT_TRUE(reaches("Storedvalue")) << "the page's shade lies over the list's outside button";
    Tap(outside);
    Wait(0.5);
    EXPECT_NE(Sight::FindTappable("WithdrawTab"), nullptr) << "the page takes the tap";
    EXPECT_NE(Sight::Find("ToolDepositButton"), nullptr) << "and the list does not close";

    Tap("StoredValueCloseButton");
    Wait(0.5);
    EXPECT_EQ(Sight::Find("WithdrawTab"), nullptr);
    EXPECT_NE(Sight::FindTappable("ToolDepositButton"), nullptr) << "the list is there again";
    EXPECT_NE(Sight::FindTappable("OutsideToolList"), nullptr);
}

// The tool list closes with its own sound, and the records open with a click; their entry lights for a moment and
// stays lit while they are open.
TEST_F(HallTest, TheTradeRecordsOpenWithAClickAfterTheToolListsCloseAndTheirEntryLights) {
    SignIn();
    const auto lit = [] {
        const Node* mark = Scenes::FindNode("TradeRecordButton/Lit", true);
        return mark && mark->ActiveSelf();
    };
    SoundPlays plays;
    Tap("ToolButton");
    Wait(0.5);
    EXPECT_FALSE(lit());
    Tap("TradeRecordButton");
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1) << "the tool list's";
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 2) << "the tool list's and the records'";
    EXPECT_TRUE(lit()) << "as the list slides away";
    Wait(0.2);
    EXPECT_NE(Sight::Find("TradeRecordCloseButton"), nullptr);
    EXPECT_TRUE(lit());
    Tap("TradeRecordCloseButton");
    Wait(0.2);
    EXPECT_FALSE(lit());
}

TEST_F(HallTest, TheSupportDialogOpensAndClosesInSilence) {
    SignIn();
    SoundPlays plays;
    Tap("SupportButton");
    WaitFor("SupportCloseButton");
    Tap("SupportCloseButton");
    Wait(0.5);
    EXPECT_EQ(Sight::Find("SupportCloseButton"), nullptr);
    EXPECT_EQ(plays.Of(Sound::ButtonClick) + plays.Of(Sound::ButtonCancle), 0);
}

TEST_F(HallTest, AToolThatOpensAPanelCancelsTheToolListAndTheAccountPanelAddsNoClick) {
    SignIn();
    struct Case {
        const char* tool;
        const char* closeButton;  // of the panel it opens
        int clicks;               // besides the tool list's own
    };
    for (const Case& c :
         {Case{"LanguageButton", "LanguagesCloseButton", 1}, Case{"AccountButton", "AccountSettingsCloseButton", 0}}) {
        SoundPlays plays;
        OpenTool(c.tool);
        EXPECT_NE(Sight::Find(c.closeButton), nullptr) << c.tool;
        EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1) << c.tool << ": the list closes as its button closes it";
        EXPECT_EQ(plays.Of(Sound::ButtonClick), 1 + c.clicks) << c.tool;
        Tap(c.closeButton);
        Wait(0.5);
    }
}

TEST_F(HallTest, TheAdvertsSwitchLightsAsItOpensThemOverTheToolList) {
    SignIn();
    OpenTool("AdvertsSwitch");
    ASSERT_NE(Sight::Find("AdvertCloseButton"), nullptr);
    EXPECT_TRUE(Sight::Find("AdvertsSwitch")->Get<Toggle>().IsOn());
    EXPECT_NE(Sight::Find("ToolList"), nullptr) << "the tool list stays as it was";
}

// The notice and the support dialog open from the top bar, which the open tool list leaves free. Neither touches the
// list: each opens over it, and the whole of each can be tapped.
TEST_F(HallTest, TheNoticeAndTheSupportDialogOpenOverTheToolListWhichStaysOpen) {
    SignIn();
    struct Case {
        const char* button;
        const char* dialog;
        int clicks;
    };
    for (const Case& c : {Case{"NoticeButton", "Notice", 1}, Case{"SupportButton", "Support", 0}}) {
        Tap("ToolButton");
        Wait(0.5);
        SoundPlays plays;
        Tap(c.button);
        Wait(0.5);
        EXPECT_NE(Sight::Find("ToolDepositButton"), nullptr) << c.button << ": the list stays open";
        EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0) << c.button;
        EXPECT_EQ(plays.Of(Sound::ButtonClick), c.clicks) << c.button;
        const Node& dialog = *Scenes::FindNode(c.dialog);
        const Node* hit = Input::HitTest(Screen::RectOf(dialog.Child("Panel")).Centre());
        EXPECT_TRUE(hit != nullptr && hit->IsUnder(dialog)) << c.button << ": the dialog lies over the list";
        Tap(fmt::format("{}CloseButton", c.dialog));
        Wait(0.5);
        EXPECT_NE(Sight::FindTappable("ToolDepositButton"), nullptr) << c.button;
        Tap("ToolButton");
        Wait(0.5);
    }
}

// Signing out leaves the advert pages open; the next sign-in finds them so and opens no more.
TEST_F(HallTest, SigningOutLeavesTheAdvertsOpen) {
    SignIn();
    OpenTool("AdvertsSwitch");
    ASSERT_NE(Sight::Find("AdvertCloseButton"), nullptr);
    Press(Key::Escape);
    WaitFor("SignInButton");
    EXPECT_NE(Sight::Find("AdvertCloseButton"), nullptr);
}

// The sign-in form chooses the stored category, whose versions the server is then asked for once the first time.
TEST_F(HallTest, TheSignInFormAsksForTheVersionsOfTheStoredCategory) {
    const auto versionChecks = [this] {
        std::vector<std::optional<VersionCode>> types;
        for (const GameData& request : Server().Requests(OperationCode::CheckVersion)) {
            types.push_back(request.versionData->type);
        }
        return types;
    };
    WaitFor("SignInButton");
    EXPECT_EQ(std::ranges::count(versionChecks(), VersionCodeOf(Category::All)), 1);

    SignIn();
    Tap("Category_Fish");
    Wait(0.5);
    const std::size_t before = versionChecks().size();
    Tap("SignOutButton");
    WaitFor("SignInButton");
    EXPECT_EQ(versionChecks().size(), before) << "the versions of the category are known by now";
}

TEST_F(HallTest, TheNoticeButtonIsLitWhileTheNoticeIsOpen) {
    SignIn();
    const auto lit = [] { return Sight::Find("NoticeButton/Lit") != nullptr; };
    EXPECT_FALSE(lit());
    Tap("NoticeButton");
    Wait(0.2);
    EXPECT_TRUE(lit());
    Tap("NoticeCloseButton");
    Wait(0.2);
    EXPECT_FALSE(lit());
}

// Turned off, the sound switch shows its lit look for a tenth of a second before it shows the sound off.
TEST_F(HallTest, TheSoundSwitchLightsUpForAMomentBeforeItShowsTheNewState) {
    SignIn();
    Tap("ToolButton");
    Wait(0.5);
    const auto on = [] { return Sight::Find("SoundSwitch")->Get<Toggle>().IsOn(); };
    ASSERT_TRUE(on());
    Tap("SoundSwitch");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(on());
    Wait(0.12);
    EXPECT_FALSE(on());
}

TEST_F(HallTest, ReadsTodayFromTheCheckInRecord) {
    SignIn();
    const std::pair<std::vector<std::string>, int> cases[] = {{{"", "", "5", "0", "0", "0", "0", "1"}, 1},
                                                              {{"", "", "9", "0"}, 1},
                                                              {{"", "", "x"}, 1},
                                                              {{}, 1},
                                                              {{"", "", "1", "0"}, 0},
                                                              {{"", "1", "-1"}, 1}};
    for (const auto& [record, checkedIn] : cases) {
        QvHall::Instance()->TakeCheckInRecord(record);
        EXPECT_EQ(MainUser().DayCheck, checkedIn);
        EXPECT_EQ(Sight::Find("CheckedIn") != nullptr, checkedIn == 1);
    }
}

TEST_F(HallTest, TheNoticeFollowsTheLanguageAndFallsBackToEnglish) {
    Server().hall.announcement = "1;1;2#PS#2;5;0\f1\nHello\nsecond\f4\nXin chao";
    SignIn();
    for (const auto& [language, notice] : {std::pair{"Vietnamese", "Xin chao"}, {"Thailand", "Hello"}}) {
        OpenTool("LanguageButton");
        Tap(fmt::format("Language_{}", language));
        Tap("LanguagesCloseButton");
        Tap("NoticeButton");
        EXPECT_EQ(TextOf("AnnouncementText"), notice);
        Tap("NoticeCloseButton");
    }
}

// The game's name follows the language; the words after it are the same in every one.
TEST_F(HallGameTest, TheDownloadTipSaysDownloadingInEveryLanguage) {
    const GameKind kind = GamesOf(Category::Slots).front();
    SignIn();
    for (const TargetLanguage language :
         {TargetLanguage::English, TargetLanguage::Vietnamese, TargetLanguage::Burmese}) {
        Localization().SwitchLanguage(language);
        GameButtonEvents::Get().DownloadTip.Raise(true, kind);
        Wait(0.1);
        EXPECT_THAT(TextOf("DownloadTipText"), testing::EndsWith(" Downloading...")) << EnumName(language);
        EXPECT_NE(TextOf("DownloadTipText"), " Downloading...") << EnumName(language);
    }
    GameButtonEvents::Get().DownloadTip.Raise(false, kind);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DownloadTipText"), nullptr);
}

TEST_F(HallTest, ThePracticeServersNoticeIsWrittenInEachLanguageOfTheHall) {
    SignIn();
    std::set<std::string> notices;
    for (const char* language :
         {"English", "Chinese_Simple", "Chinese_Traditional", "Vietnamese", "Thailand", "Burmese"}) {
        OpenTool("LanguageButton");
        Tap(fmt::format("Language_{}", language));
        Tap("LanguagesCloseButton");
        Tap("NoticeButton");
        EXPECT_TRUE(notices.insert(TextOf("AnnouncementText")).second) << language << " has another's notice";
        Tap("NoticeCloseButton");
    }
}

TEST_F(HallTest, WritesTheJackpotTotalWithEveryBaseCountedAndNoLevelOnItsOwn) {
    SignIn();
    SpecialRank& jackpots = SpRank();
    jackpots.JPGetLevelCount = 2;
    jackpots.SuperBase = 100;
    jackpots.MegaBase = 10;
    jackpots.MajorBase = 1;
    jackpots.MinorBase = 0.5;
    // Falls are shown at once.
    jackpots.SetCurSuper(4);
    jackpots.SetCurMega(3);
    jackpots.SetCurMajor(2);
    jackpots.SetCurMinor(1);
    Wait(0.1);
    EXPECT_EQ(TextOf("JackpotTotal"), "233.00");
    EXPECT_THAT(Sight::FindAll("*Amount"), IsEmpty());
}

TEST_F(HallTest, ListsTheWinnersOfTheChosenJackpot) {
    auto& winners = Server().jackpots.winners;
    winners.resize(1);
    winners[0].JPType = JpAward::MAJOR;
    winners[0].User = "abcdef";
    winners[0].TotalWin = 1234.5;
    SignIn();
    Tap("Jackpot_Major");
    EXPECT_EQ(TextOf("Name"), "abxxef");
    EXPECT_EQ(TextOf("Amount"), "1,234.50");
    EXPECT_NE(Sight::Find("AtTop"), nullptr) << "a list too short to scroll is at its top";
    EXPECT_EQ(Sight::Find("AtBottom"), nullptr);

    // The chosen tab alone has no shadow and the pointer stands by it; the jackpot box shows on Super alone.
    const auto shadowed = [] {
        std::string tabs;
        for (const JackpotLevel& level : kJackpotLevels) {
            tabs += Sight::Find(fmt::format("Winners_{}/Shadow", level.name)) ? "s" : "-";
        }
        return tabs;
    };
    const auto pointerBy = [](const char* tab) {
        const Node* pointer = Sight::Find("Pointer");
        return pointer && std::abs(pointer->WorldPosition().y - Sight::Find(tab)->WorldPosition().y) < 1;
    };
    EXPECT_EQ(shadowed(), "ss-s");
    EXPECT_TRUE(pointerBy("Winners_Major"));
    EXPECT_EQ(Sight::Find("WinnersTotalBox"), nullptr);
    EXPECT_NE(Sight::Find("WinnersList"), nullptr);

    SoundPlays plays;
    Tap("Winners_Super");
    Wait(0.5);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1) << "as the tab left turns off";
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 2) << "as the tab turns on, and as it is chosen";
    EXPECT_EQ(shadowed(), "-sss");
    EXPECT_TRUE(pointerBy("Winners_Super"));
    EXPECT_NE(Sight::Find("WinnersTotalBox"), nullptr);
    EXPECT_NE(Sight::Find("WinnersList"), nullptr);
    EXPECT_EQ(Sight::Find("Name"), nullptr);
    EXPECT_FALSE(Sys().IsLoadTipShown());

    Server().Fail(OperationCode::GetJPAcoountData, {server::Failure::Silence});
    Tap("Winners_Major");
    Wait(0.5);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    GameData otherList(OperationCode::GetJPAcoountData);
    otherList.jpgameaccountdata.resize(1);
    otherList.jpgameaccountdata[0].JPType = JpAward::BONUS;
    SocketController::Get().GetJPAcoountDataCompleted.Raise(otherList);
    Wait(0.5);
    EXPECT_TRUE(Sys().IsLoadTipShown()) << "the winners of another jackpot are no answer";
    // Winners of another kind than the four levels are not taken up: the board goes on waiting.
    GameData bonusWinners;
    bonusWinners.jpgameaccountdata = std::vector{winners[0], winners[0]};
    bonusWinners.jpgameaccountdata[0].JPType = JpAward::BONUS;
    SocketController::Get().GetJPAcoountDataCompleted.Raise(bonusWinners);
    Wait(0.5);
    EXPECT_TRUE(Sys().IsLoadTipShown());
    EXPECT_EQ(Sight::Find("Name"), nullptr);
    Tap("WinnersCloseButton");
    EXPECT_FALSE(Sys().IsLoadTipShown());

    const std::size_t asked = Server().Requests(OperationCode::GetJPAcoountData).size();
    Tap("Jackpot_Total");
    WaitFor("WinnersCloseButton");
    EXPECT_EQ(Server().Requests(OperationCode::GetJPAcoountData).size(), asked + 1) << "the total opens them too";
}

TEST_F(HallTest, AProviderOpensInTheBrowserAndTheServerHearsOfTheReturn) {
    SignIn();
    const int uid = Server().account().uid;
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    Tap("Category_Partners");
    Tap("Linked_JILIGameFg");
    Tap("Linked_JILIGameFg");
    Wait(0.5);
    EXPECT_THAT(LaunchRequests(), ElementsAre(fmt::format("GetJILILobby:{},English,0", uid)));
    EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.com/play/GetJILILobby"));

    Tap("Category_All");
    Wait(0.5);
    EXPECT_EQ(ReturnsToLobby(), 1);
    OpenLinkInApp("Account=player01&GameType=PlayTech,blackjack,Live");
    EXPECT_EQ(LaunchRequests().back(), fmt::format("GetPlayTechLobby:Live,{},English,0,blackjack", uid));
    EXPECT_TRUE(HallAudio().Player().IsMute());
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    Wait(0.5);
    EXPECT_FALSE(HallAudio().Player().IsMute());
    EXPECT_EQ(ReturnsToLobby(), 2);

    // Nothing of that link is left for the next.
    OpenLinkInApp("Account=player01");
    EXPECT_EQ(LaunchRequests().size(), 2u);
}

TEST_F(HallTest, AProviderTileAsksInSilence) {
    SignIn();
    Tap("Category_Partners");
    SoundPlays plays;
    Tap("Linked_JILIGameFg");
    Wait(0.5);
    EXPECT_EQ(LaunchRequests().size(), 1u);
    EXPECT_EQ(plays.Of(Sound::ButtonClick) + plays.Of(Sound::ButtonCancle), 0);
}

// No browser would ever hand the player back: the hall is not left muted, waiting for one.
TEST_F(HallTest, AProviderThatNoBrowserOpensLeavesThePlayerInTheHall) {
    SignIn();
    std::vector<std::string> tried;
    UseLinkLauncher([&tried](const std::string& url) {
        tried.push_back(url);
        return false;
    });
    Tap("Category_Partners");
    Tap("Linked_JILIGameFg");
    Wait(0.5);
    EXPECT_THAT(tried, ElementsAre("https://example.com/play/GetJILILobby"));
    EXPECT_EQ(ReturnsToLobby(), 1);
    EXPECT_FALSE(HallAudio().Player().IsMute());
    UseLinkLauncher(nullptr);
}

TEST_F(HallTest, ALinkForAnotherAccountSignsOutAndIsDroppedIfTheSamePlayerReturns) {
    SignIn();
    OpenLinkInApp("Account=player02&Password=player02&GameType=JILI");
    EXPECT_FALSE(MainUser().LoginStatus);
    EXPECT_EQ(TextOf("AccountInput"), "player02");
    EXPECT_EQ(TextOf("PasswordInput"), "");
    SignIn();
    EXPECT_TRUE(MainUser().LoginStatus);
    EXPECT_THAT(LaunchRequests(), IsEmpty());
}

// The hall keeps what the links of one visit named: a link that names only a referral code, after one that named the
// signed-in account, is still meant for that player and signs nobody out.
TEST_F(HallTest, ALaterLinkKeepsTheAccountAnEarlierOneNamed) {
    SignIn();
    OpenLinkInApp("Account=player01");
    OpenLinkInApp("ReferralCode=ABC123");
    EXPECT_TRUE(MainUser().LoginStatus);
    EXPECT_EQ(MainUser().Nickname, "player01");
}

TEST_F(HallTest, ADemoThatGoesNowhereLeavesTheScreenUsable) {
    options.link = "gamehall://open?DemoAccount=guest&DemoPassword=guest&GameType=9999";
    Server().Fail(OperationCode::Login);
    WaitUntil("the refusal", [&] { return !Server().Requests(OperationCode::Login).empty(); });
    Wait(2);
    EXPECT_FALSE(LoadingPanel::Instance()->IsOpen());
    EXPECT_NE(Sight::FindTappable("RegisterButton"), nullptr);
    EXPECT_EQ(Players().DemoPlay.GameType, 0);

    OpenLinkInApp("DemoAccount=guest&DemoPassword=guest&GameType=9999");
    Wait(2);
    EXPECT_TRUE(MainUser().LoginStatus);
    EXPECT_FALSE(LoadingPanel::Instance()->IsOpen());
}

TEST_F(HallGameTest, DemoPlayLeadsFromTheDemoAccountToTheRealOne) {
    KillClient();
    options.link =
        fmt::format("gamehall://open?Account=player01&DemoAccount=guest&DemoPassword=guest&GameType={}", code);
    WaitFor("Seat_*");
    EXPECT_EQ(MainUser().Nickname, "guest");
    EXPECT_EQ(Server().Requests(OperationCode::Login).at(0).userData->Usersituation, 2);
    EXPECT_THAT(Keyring().secrets, IsEmpty());

    Tap("LobbyExitButton");
    WaitFor("SignInButton");
    Wait(2);
    EXPECT_EQ(TextOf("AccountInput"), "player01");
    Fill("PasswordInput", "player01");
    Tap("SignInButton");
    WaitFor("Seat_*");
    EXPECT_EQ(MainUser().Nickname, "player01");
    EXPECT_EQ(Players().DemoPlay.State, DemoModeState::Disable);
    EXPECT_EQ(Players().DemoPlay.GameType, 0);
}

TEST_F(HallGameTest, ComesBackToTheCategoryWithTheGameAmongTheRecentOnes) {
    SignIn();
    Tap("Category_Recent");
    Wait(0.5);
    EXPECT_EQ(Sight::Find("Game_*"), nullptr);
    Tap("Category_Slots");
    Tap("Game_" + game);
    WaitFor("Seat_*");
    Leave();
    EXPECT_NE(Sight::Find("Category_Slots/Chosen"), nullptr);

    Tap("Category_Recent");
    Wait(0.5);
    EXPECT_EQ(Sight::FindAll("Game_*").size(), 1u);
    EXPECT_EQ(Sight::Find("DownloadBadge"), nullptr);
    Tap("Game_" + game);
    WaitFor("Seat_*");
}

// The back key does not sign out from under a game being entered: the entry would go on for a player signed out.
TEST_F(HallGameTest, TheBackKeyWaitsWhileAGameIsEntered) {
    SignIn();
    Tap("Category_Slots");
    Tap("Game_" + game);
    WaitUntil("the game's server", [] { return AccountInGui::Instance()->IsEntering(); });
    Press(Key::Escape);
    EXPECT_EQ(Players().mState, Choice_State::MainPlane);
    WaitFor("Seat_*");
    EXPECT_TRUE(MainUser().LoginStatus);
}

TEST_F(HallGameTest, ComesBackToWhereTheRowWasScrolled) {
    // Enough buttons to scroll; those of games that are not built stay blank.
    for (const GameKind kind : kSlotGames.Kinds()) AddGameToBuild(kind);
    SignIn();
    const auto rowX = [] {
        return QvHall::Instance()->categories->planeObjs[0]->GamePlaneScrollRect->content->position.x;
    };
    Drag({300, 0}, {0, 0});
    Wait(2);
    const float scrolledTo = rowX();
    EXPECT_LT(scrolledTo, -200);

    Sight::Find("Plane_All")->FindDescendant("Game_" + game)->Get<Button>().onClick.Raise();
    WaitFor("Seat_*");
    Leave();
    EXPECT_NEAR(rowX(), scrolledTo, 1);
}

// The row of a category is as wide as its shown buttons less one; at its end its last button still stands wholly in
// sight.
TEST_F(HallGameTest, ARowIsAsWideAsItsShownButtonsLessOneAndShowsTheLastAtItsEnd) {
    for (const GameKind kind : kSlotGames.Kinds()) AddGameToBuild(kind);
    SignIn();
    ScrollView& row = *QvHall::Instance()->categories->PlaneOf(ToInt(Category::All))->GamePlaneScrollRect;
    const GridLayout& grid = row.content->Get<GridLayout>();
    std::vector<const Node*> shown;
    for (const Node* slot : row.content->Children()) {
        if (slot->ActiveSelf()) shown.push_back(slot);
    }
    ASSERT_GT(shown.size(), 4u);
    const auto buttons = static_cast<float>(shown.size());
    EXPECT_FLOAT_EQ(row.content->size.x, (grid.cellSize.x + grid.spacing.x) * (buttons - 1) - grid.spacing.x);

    row.SetHorizontalPosition(1);
    Wait(0.2);
    const Rect window = row.GetNode().WorldRect();
    EXPECT_GE(shown.back()->WorldRect().min.x, window.min.x);
    EXPECT_LE(shown.back()->WorldRect().max.x, window.max.x);
}

// Every sign-in measures the rows again: a button that leaves between two leaves the width as it was until the next.
TEST_F(HallGameTest, EverySignInSizesTheRowsForTheButtonsShownThen) {
    for (const GameKind kind : kSlotGames.Kinds()) AddGameToBuild(kind);
    SignIn();
    ScrollView& row = *QvHall::Instance()->categories->PlaneOf(ToInt(Category::All))->GamePlaneScrollRect;
    const GridLayout& grid = row.content->Get<GridLayout>();
    const auto widthFor = [&grid](std::ptrdiff_t buttons) {
        return (grid.cellSize.x + grid.spacing.x) * static_cast<float>(buttons - 1) - grid.spacing.x;
    };
    const auto shown = [&row] { return std::ranges::count_if(row.content->Children(), &Node::ActiveSelf); };
    const std::ptrdiff_t before = shown();
    ASSERT_GT(before, 4);

    Server().hall.gameStatus[code] = 3;
    WaitUntilGone("Game_" + game);
    EXPECT_EQ(shown(), before - 1);
    EXPECT_FLOAT_EQ(row.content->size.x, widthFor(before));
    Tap("SignOutButton");
    WaitFor("SignInButton");
    SignIn();
    EXPECT_FLOAT_EQ(row.content->size.x, widthFor(before - 1));
}

// A link to a game under maintenance chooses its category and asks for the game, as one to any other game does: the
// server refuses it, and the panel closes on the refusal. A game not yet on the device would need a download, which
// its hidden button cannot run: the panel closes at once, and nothing is asked.
TEST_F(HallGameTest, AGameUnderMaintenanceLosesItsButtonsAndALinkToItIsRefused) {
    SignIn();
    const auto underMaintenance = [this] {
        Server().hall.gameStatus[code] = 3;
        WaitUntilGone("Game_" + game);
    };
    const auto link = [this] {
        Tap("Category_Slots");
        OpenLinkInApp(fmt::format("Account=player01&GameType={}", code));
        Wait(2);
        EXPECT_EQ(Sys().NowGameKind, ToInt(Category::All));
        EXPECT_FALSE(LoadingPanel::Instance()->IsOpen());
        EXPECT_EQ(Sight::Find("Game_" + game), nullptr);
        EXPECT_EQ(Sight::Find("Seat_*"), nullptr);
    };
    underMaintenance();
    Server().hall.gameStatus[ToInt(GameServerCode::JILI)] = 1;
    Tap("Category_Partners");
    WaitFor("Maintenance");
    link();
    EXPECT_THAT(Server().Requests(OperationCode::SelectGame), IsEmpty());

    Server().hall.gameStatus[code] = 0;
    WaitFor("Game_" + game);
    OpenLinkInApp(fmt::format("Account=player01&GameType={}", code));
    WaitFor("Seat_*");
    Leave();
    underMaintenance();
    const std::size_t asked = Server().Requests(OperationCode::SelectGame).size();
    link();
    const auto requests = Server().Requests(OperationCode::SelectGame);
    ASSERT_EQ(requests.size(), asked + 1);
    EXPECT_EQ(ToInt(requests.back().gameServerCode), code);
}

}  // namespace
}  // namespace gh
