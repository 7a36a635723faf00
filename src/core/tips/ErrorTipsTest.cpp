/*
 * Checks the message boxes, the connection tip and the error scene by calling SysManager, moving
 * the engine's time on and injecting touches. What is on screen is read from ShowingTips or from
 * the nodes by name. ConnectionStatusTest runs without the fixture, as JudgeConnection needs
 * nothing but its arguments.
 */
#include "core/text/LocalizationManager.h"
#include "core/tips/ConnectionTip.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ErrorMessage;

class ErrorTipsTest : public CoreTest {
protected:
    // The way back to the sign-in loads this scene, so it must be registered; an empty one is
    // enough to check the name of the current scene.
    ErrorTipsTest() {
        Scenes::Register(std::string(kLoadingScene), [](Node&) {});
    }

    SysManager& sys = Sys();
};

TEST_F(ErrorTipsTest, AKeyShowsOnceUntilItsBoxTimesOut) {
    // The spinner is raised first to show that the box takes it down.
    sys.SwitchLoadTip(true);
    sys.ErrorTipSwitch(ServerBusy);
    sys.ErrorTipSwitch(ServerBusy);
    EXPECT_FALSE(sys.IsLoadTipShown());
    // Just short of the five seconds that a box lasts. The 0.2 below brings the total to 5.1.
    engine.Run(4.9);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(ServerBusy));
    engine.Run(0.2);
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
    // Works again because closing the box cleared the flag that had swallowed the second call
    // above.
    sys.ErrorTipSwitch(ServerBusy);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(ServerBusy));
}

TEST_F(ErrorTipsTest, ABoxIsWholeFromItsFirstFrameAndABetBoxShowsAtSevenTenths) {
    // These limits keep the bet too low. Otherwise the judge would close the bet box in the step
    // below, before its opacity is read.
    Room().MinRateLimit = 2;
    Room().MaxRateLimit = 9;
    sys.ErrorTipSwitch(ServerBusy);
    sys.ErrorTipSwitch(TotalBetNotEnough);
    engine.Step();
    for (const auto& [name, opacity] :
         {std::pair("ErrorTip_ServerBusy", 1.f), std::pair("ErrorTip_TotalBetNotEnough", 0.7f)}) {
        const Node* box = Scenes::FindNode(name);
        ASSERT_NE(box, nullptr) << name;
        // Child 0 is the body, and the product is the opacity that is seen: 0.7 for the bet box
        // and a body at 1. A fade on either node would show up here.
        EXPECT_FLOAT_EQ(box->alpha * box->Child(0).alpha, opacity) << name;
    }
}

TEST_F(ErrorTipsTest, BoxWordsAreRegularOnlyInSimplifiedChineseAndTheLinkStateAlways) {
    // The keys differ from row to row because the boxes stay up through the loop, and a flagged
    // key would not be shown again.
    const struct {
        TargetLanguage language;
        ErrorMessage key;
        double seconds;
        Font font;
    } cases[] = {{TargetLanguage::English, PasswordError, 0, Font::Body},
                 {TargetLanguage::Chinese_Simple, AccountError, 0, Font::Regular},
                 {TargetLanguage::Chinese_Simple, TotalBetNotEnough, 0, Font::Regular},
                 {TargetLanguage::Vietnamese, BlockPlayer, 0, Font::Body},
                 {TargetLanguage::Chinese_Simple, AccountEmpty, 3, Font::Body}};  // the timed form keeps its style
    for (const auto& row : cases) {
        SCOPED_TRACE(EnumName(row.key));
        // Setting the field is enough, since WeighWordsByLanguage reads it when the box is made;
        // no text has to be translated here.
        Localization().currentLanguage = row.language;
        if (row.seconds > 0) {
            sys.ErrorTipSwitch(row.key, row.seconds);
        } else {
            sys.ErrorTipSwitch(row.key);
        }
        const Node* box = Scenes::FindNode("ErrorTip_" + EnumName(row.key));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->FindInChildren<Text>()->style.font, row.font);
    }
    sys.ErrorTipSwitch(ConnetError);
    engine.Step();
    EXPECT_EQ(Shown("ConnectionStatus").Get<Text>().style.font, Font::Regular);
}

TEST_F(ErrorTipsTest, OnlyALaterTouchClosesABoxAndNoneATimedOne) {
    // The finger goes down a frame before the boxes exist and is lifted afterwards, so this touch
    // must close neither of them.
    Input::InjectPointerDown({0, 0});
    engine.Step();
    sys.ErrorTipSwitch(PasswordError);
    sys.ErrorTipSwitch(AccountEmpty, 3);
    Input::InjectPointerUp({0, 0});
    engine.Run(0.5);
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(PasswordError, AccountEmpty));
    // A fresh touch closes the ordinary box, while the timed one has no judge and stays.
    Tap(Vec2(0, 0));
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(AccountEmpty));
    // Together with the 0.5 above this makes 3.1 seconds, past the 3 that the box was given.
    engine.Run(2.6);
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
}

TEST_F(ErrorTipsTest, ABetTipClosesWhenTheBetWillDo) {
    Room().MinRateLimit = 2;
    Room().MaxRateLimit = 9;
    sys.ErrorTipSwitch(TotalBetNotEnough);
    // A bet box ignores touches because its judge asks about the bet instead.
    Tap(Vec2(0, 0));
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(TotalBetNotEnough));
    // Reaches MinRateLimit, so the judge lets the box close in the next frame.
    MainUser().TotalBet = 2;
    engine.Step();
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());
}

TEST_F(ErrorTipsTest, ClearingLooksOnlyAtTheLastBox) {
    sys.ErrorTipSwitch(PleaseFindOtherSeat);
    sys.ErrorGameTip_Clear();
    EXPECT_THAT(sys.ShowingTips(), IsEmpty());

    // The same key can be shown again, as clearing closed its box and freed the flag. This time a
    // later box is the last one, so the older box stays although its key qualifies.
    sys.ErrorTipSwitch(PleaseFindOtherSeat);
    sys.ErrorTipSwitch(ServerBusy);
    sys.ErrorGameTip_Clear();
    EXPECT_THAT(sys.ShowingTips(), ElementsAre(PleaseFindOtherSeat, ServerBusy));
}

TEST_F(ErrorTipsTest, TheConnectionTipLeadsBackToTheSignIn) {
    bool unloaded = false;
    bool veiled = false;
    // Looks for the transition screen at the very moment of unloading, as it must already cover
    // the game by then.
    sys.OnUnloadGame.Subscribe([&] {
        unloaded = true;
        veiled = Scenes::FindNode("Transitions") != nullptr;
    });
    sys.Maintenance = LinkState::Reconnecting;
    // Turned upright so that the landscape size checked at the end can't be left over from the
    // start.
    sys.SetGameOrientation(Orientation::Vertical);
    MainUser().LoginStatus = true;
    // Both keys go to the connection tip, so the one way back has to release both flags.
    sys.ErrorTipSwitch(ConnectTimeout, true);
    sys.ErrorTipSwitch(ConnetLoading);
    // Longer than a box would last: the connection tip has no time limit.
    engine.Run(6);
    EXPECT_THAT(TextOf("ConnectionStatus"), testing::HasSubstr("cannot be reached"));

    Tap("ReloginButton");
    engine.Step();
    EXPECT_EQ(Scenes::CurrentName(), kLoadingScene);
    EXPECT_TRUE(unloaded && veiled);
    EXPECT_FALSE(MainUser().LoginStatus);
    EXPECT_EQ(sys.Maintenance, LinkState::Normal);
    EXPECT_EQ(Scenes::Root().RectSize(), kLandscapeSize);
    EXPECT_FALSE(sys.IsConnectionTipShown() || sys.IsTipFlagged(ConnectTimeout) || sys.IsTipFlagged(ConnetLoading));
    EXPECT_EQ(Scenes::FindNode("Transitions"), nullptr);
}

TEST_F(ErrorTipsTest, TheErrorSceneTellsMaintenanceFromFailure) {
    Scenes::Load(kErrorScene);
    engine.Step();
    EXPECT_EQ(Scenes::FindNode("Server"), nullptr);
    // Read without maintenance, to be compared with the same label under maintenance.
    const std::string notice = TextOf("ErrorNotice");

    sys.Maintenance = LinkState::ServerMaintenance;
    // Raises the connection tip so that the scene has one to hide when it starts.
    sys.ErrorTipSwitch(ConnetError);
    Scenes::Load(kErrorScene);
    engine.Step();
    EXPECT_THAT(TextOf("Server"), testing::HasSubstr("maintained"));
    EXPECT_EQ(TextOf("ErrorNotice"), notice) << "the scene's own notice stays beside the maintenance notice";
    EXPECT_FALSE(sys.IsConnectionTipShown());
    // Starts as true, so that the false expected below also proves that the event was raised.
    bool veiled = true;
    sys.OnUnloadGame.Subscribe([&] { veiled = Scenes::FindNode("Transitions") != nullptr; });
    Tap("BackToSignInButton");
    engine.Step();
    EXPECT_EQ(Scenes::CurrentName(), kLoadingScene);
    EXPECT_FALSE(veiled);  // the error scene goes back without the transition screen
}

TEST_F(ErrorTipsTest, TheErrorSceneDrawsABrandsLogoAtItsOwnSize) {
    for (const int build : {0, 2}) {
        SCOPED_TRACE(build);
        Localization().BuildSprite = build;
        Scenes::Load(kErrorScene);
        engine.Step();
        const Node& logo = *Scenes::FindNode("Logo");
        const Vec2 ownSize = logo.Get<Image>().sprite.size;
        // If the sprite measured 520 by 170 itself, both builds would give the same size and the
        // comparison below would tell nothing.
        ASSERT_NE(ownSize, Vec2(520, 170));
        EXPECT_EQ(logo.RectSize() == ownSize, build != 0);
    }
}

TEST(ConnectionStatusTest, OffersTheWayBackThatFitsTheLinks) {
    using enum ConnectionStatus::Offer;
    // The third column is the LinkState: 1 is Confirmed, 3 Reconnecting and 4 GivenUp. With the
    // game link down in state 3, a player in a game gets 1015 and Relogin, but one in the hall
    // 1019 and Waiting.
    const struct {
        bool loginUp, gameUp;
        int maintenance;
        bool inHall;
        int text;
        ConnectionStatus::Offer offer;
    } cases[] = {
        {false, true, 1, false, 1008, Relogin},    {true, false, 3, false, 1015, Relogin},
        {true, false, 1, false, 1020, BackToHall}, {true, false, 1, true, 0, Nothing},
        {true, true, 1, false, 0, Nothing},        {true, false, 4, false, 1015, Reconnect},
        {true, true, 3, false, 1019, Waiting},     {true, false, 3, true, 1019, Waiting},
        {true, false, 0, true, 1015, Relogin},     {true, true, 2, false, 1015, Relogin},
    };
    for (const auto& row : cases) {
        const ConnectionStatus status = JudgeConnection(row.loginUp, row.gameUp, row.maintenance, row.inHall);
        // The difference of the pointers is the row's index, which names the failing case.
        EXPECT_EQ(std::pair(status.commonText, status.offer), std::pair(row.text, row.offer)) << &row - cases;
    }
}

}  // namespace
}  // namespace gh
