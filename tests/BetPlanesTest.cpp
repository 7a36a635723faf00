// The bet planes of a slot, as the tool plane and the bet panel drive them.
#include "core/Stores.h"
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "lobby/MainPlaneManager.h"
#include "slot/panel/BetPlanes.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

// Signs in and enters the slot that Slot() names, so each test starts inside a running game with
// the right-hand layout.
class BetPlanesTest : public ClientTest {
protected:
    void SetUp() override {
        const GameKind slot = Slot();
        const auto& dealers = server::BuiltDealers();
        // Only the front kind of each dealer is compared, so a slot that stands further back in a
        // dealer's kinds counts as not built and the test is skipped.
        if (std::ranges::none_of(dealers, [slot](const auto& dealer) { return dealer.kinds.front() == slot; })) {
            GTEST_SKIP() << "needs " << EnumName(slot);
        }
        // Set before the slot is entered, and tests rely on it: the first HandLRClick after this
        // must lead to the left hand.
        UserInterfaceInfo().BetUIOientation = BetUIKind::Right;
        SignIn();
        Enter(EnumName(slot));
    }

    // Derived fixtures override this to run in another slot. SetUp reads it after construction, so
    // the override is the one used.
    virtual GameKind Slot() const { return GameKind::PrizeGrizzly; }

    // Usable only once SetUp has entered a slot whose plane is a PlaneManager_H, since the result
    // is dereferenced at once.
    static PlaneManager_H& Plane() { return *MainPlaneManager::Instance()->mPlaneManager.As<PlaneManager_H>(); }
    // A pop-up that is still sinking away counts as shown; it is hidden only when the lookup no
    // longer finds its node.
    static bool Shown(std::string_view name) { return Scenes::FindNode(name) != nullptr; }
};

// The auto plane is only the auto plane: the bet panel's own buttons are what close the other.
TEST_F(BetPlanesTest, TheAutoPlaneOpensBesideAnOpenBetPlane) {
    Tap("BetButton");
    ASSERT_TRUE(Shown("BetSettingPlane"));
    Plane().SwitchAutoSettingPlane(true);
    EXPECT_TRUE(Shown("AutoSettingPlane"));
    EXPECT_TRUE(Shown("BetSettingPlane"));
    EXPECT_TRUE(UserInterfaceInfo().IsBetSetting);
}

TEST_F(BetPlanesTest, APlaneTakenIntoUseStartsWithItsPopUpsClosed) {
    Tap("BetButton");
    ASSERT_TRUE(Shown("BetSettingPlane"));
    // Nothing closes the pop-up by hand here: switching the plane off and on must do it, and must
    // also clear the flag in UserInterfaceInfo, which is kept apart from the node.
    Plane().SetActive(false);
    Plane().SetActive(true);
    EXPECT_FALSE(Shown("BetSettingPlane"));
    EXPECT_FALSE(UserInterfaceInfo().IsBetSetting);

    Tap("AutoButton");
    ASSERT_TRUE(Shown("AutoSettingPlane"));
    Plane().SetActive(false);
    Plane().SetActive(true);
    EXPECT_FALSE(Shown("AutoSettingPlane"));
    EXPECT_FALSE(UserInterfaceInfo().IsAutoSetting);
}

// In the oldest slots the tool plane's credit stands in the bar's bottom-left corner whichever hand plays: the left
// hand's buttons stand beside it, and the bet panel shows no credit of its own.
TEST_F(BetPlanesTest, TheToolPlanesCreditKeepsItsCornerForTheLeftHand) {
    // The order matters: SetUp starts with the right hand, so the first click gives Left and the
    // second goes back to Right.
    for (const BetUIKind hand : {BetUIKind::Left, BetUIKind::Right}) {
        MainPlaneManager::Instance()->HandLRClick();
        ASSERT_EQ(UserInterfaceInfo().BetUIOientation, hand);
        const Node& credit = *MainPlaneManager::Instance()->Credit;
        EXPECT_TRUE(credit.ActiveInHierarchy()) << EnumName(hand);
        EXPECT_EQ(Screen::RectOf(credit).Centre(), Vec2(-490, -345));
        EXPECT_FALSE(Shown("CreditTextBox")) << EnumName(hand);
        for (const char* button : {"SpinButton", "AutoButton", "TurboButton", "BetButton"}) {
            EXPECT_FALSE(Screen::RectOf(*Scenes::FindNode(button)).Overlaps(Screen::RectOf(credit)))
                << button << " " << EnumName(hand);
        }
    }
}

class PortraitPlaneTest : public BetPlanesTest {
protected:
    GameKind Slot() const override { return GameKind::PayoutTorrent; }

    static Vec2 At(std::string_view name) {
        const Vec3 at = Scenes::FindNode(name, true)->position;
        return {at.x, at.y};
    }
};

TEST_F(PortraitPlaneTest, TheHandSwapsTheBetAndAutoButtonsAndTheLinesAndLineBet) {
    // Read before the hand changes, so that both calls of expectPlaces hold these two buttons to
    // where they first stood.
    const float spinX = At("SpinButton").x;
    const float turboX = At("TurboButton").x;
    const auto expectPlaces = [&](float betX, float autoX, Vec2 lines, Vec2 lineBet) {
        EXPECT_FLOAT_EQ(At("BetButton").x, betX);
        EXPECT_FLOAT_EQ(At("AutoButton").x, autoX);
        EXPECT_EQ(At("LineObject"), lines);
        EXPECT_EQ(At("LineBetObject"), lineBet);
        EXPECT_EQ(At("SpinButton").x, spinX);
        EXPECT_EQ(At("TurboButton").x, turboX);
    };
    // The right hand's places. After the switch the same numbers change owners: -232.1 and 218.1
    // between the bet and auto buttons, 128 and -114 between the lines and the line bet.
    expectPlaces(-232.1f, 218.1f, {128, -1.5f}, {-114, -1.5f});
    Tap("MenuButton");
    Tap("HandButton");
    expectPlaces(218.1f, -232.1f, {-114, -1.5f}, {128, -1.5f});
}

// A stepper plane's pop-ups rise into place as they open and sink away as they close, and only then are gone; one
// that is closing may be opened again.
TEST_F(BetPlanesTest, TheStepperPopUpsRiseAsTheyOpenAndSinkAsTheyClose) {
    for (const char* name : {"BetSettingPlane", "AutoSettingPlane"}) {
        const bool bet = std::string_view(name) == "BetSettingPlane";
        const auto open = [&](bool isOpen) {
            bet ? Plane().SwitchBetSettingPlane(isOpen) : Plane().SwitchAutoSettingPlane(isOpen);
        };
        open(true);
        Frame();
        Node& panel = *Scenes::FindNode(name);
        const auto& animator = panel.Get<Animator>();
        EXPECT_TRUE(animator.GetBool("IsOpen")) << name;
        // One frame after opening the panel has barely left its start, so its lower edge is still
        // below the resting place read half a second later.
        const float rising = Screen::RectOf(panel).min.y;
        EXPECT_LT(panel.alpha, 1) << name;
        // Half a second outlasts the movement in either direction: the panel is at rest and opaque
        // after opening, and gone after closing.
        Wait(0.5);
        const float rest = Screen::RectOf(panel).min.y;
        EXPECT_LT(rising, rest) << name;
        EXPECT_EQ(panel.alpha, 1) << name;

        // The animator's flag drops by the next frame, but the node must outlive it until the
        // panel has sunk.
        open(false);
        Frame();
        EXPECT_FALSE(animator.GetBool("IsOpen")) << name;
        ASSERT_TRUE(Shown(name)) << name << " sinks away first";
        EXPECT_LT(Screen::RectOf(panel).min.y, rest) << name;
        EXPECT_LT(panel.alpha, 1) << name;
        // Reopened one frame into the close. The exact match with the earlier resting place shows
        // that a broken-off close leaves no offset behind.
        open(true);
        Wait(0.5);
        EXPECT_TRUE(Shown(name)) << name << " opened again as it closed";
        EXPECT_EQ(Screen::RectOf(panel).min.y, rest) << name;

        open(false);
        Wait(0.5);
        EXPECT_FALSE(Shown(name)) << name;
        // Closing a closed pop-up must not bring it back just to play its sinking.
        open(false);
        EXPECT_FALSE(Shown(name)) << name << " stays closed";
    }
}

// The plane with a button per bet shows and hides its pop-ups at once, where the stepper planes slide theirs.
class ButtonPlaneTest : public BetPlanesTest {
protected:
    GameKind Slot() const override { return GameKind::TileTriumph; }
};

TEST_F(ButtonPlaneTest, ThePopUpsAreShownAndHiddenAtOnce) {
    for (const char* name : {"BetSettingPlane", "AutoSettingPlane"}) {
        const bool bet = std::string_view(name) == "BetSettingPlane";
        const auto open = [&](bool isOpen) {
            bet ? Plane().SwitchBetSettingPlane(isOpen) : Plane().SwitchAutoSettingPlane(isOpen);
        };
        open(true);
        Frame();
        const Node& panel = *Scenes::FindNode(name);
        const Rect first = Screen::RectOf(panel);
        EXPECT_EQ(panel.alpha, 1) << name;
        Wait(0.5);
        EXPECT_EQ(Screen::RectOf(panel).min, first.min) << name << " stands still from its first frame";
        // No frame passes between this call and the check, so the hiding has to happen within the
        // call itself.
        open(false);
        EXPECT_FALSE(Shown(name));
    }
}

// From LusterTokens on, the landscape panel's auto button wears the language's mix-switch pictures: one at rest, the
// other while a finger is on it. The oldest slots keep the panel's own picture, also while pressed.
struct AutoButtonCase {
    GameKind kind;
    const char* atRest;
    // The same name as atRest where pressing changes nothing, as with "Bet_Loop".
    const char* pressed;
};

class AutoButtonPictures : public BetPlanesTest, public testing::WithParamInterface<AutoButtonCase> {
protected:
    GameKind Slot() const override { return GetParam().kind; }

    // Compares the corner within the texture as well as the texture, because two sprites may share
    // one texture and differ only in their place on it.
    static bool Shows(const Node& node, std::string_view sprite) {
        const Sprite& shown = node.Get<Image>().sprite;
        const Sprite wanted = FindSprite(sprite);
        return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin;
    }
};

TEST_P(AutoButtonPictures, TheAutoButtonWearsItsPictureAtRestAndWhilePressed) {
    const Node& button = WaitFor("AutoButton");
    EXPECT_TRUE(Shows(button, GetParam().atRest));
    const Vec2 point = *Input::FindTapPoint(button);
    // Press and release are injected apart, with a frame after each, so that the picture worn in
    // between can be seen.
    Input::InjectPointerDown(point);
    Frame();
    EXPECT_TRUE(Shows(button, GetParam().pressed));
    Input::InjectPointerUp(point);
    Frame();
    EXPECT_TRUE(Shows(button, GetParam().atRest));

    // The text node handed over next has no mix-switch button, so the call is expected to report
    // this error and leave the auto button's picture alone.
    ExpectedErrors missing("無 MixSwitchButton");
    Scenes::Find<BetSettingController>()->SetMixButtonImage(WaitFor("TotalBetText"));
    EXPECT_TRUE(Shows(button, GetParam().atRest));
}

INSTANTIATE_TEST_SUITE_P(Kinds, AutoButtonPictures,
                         testing::Values(AutoButtonCase{GameKind::LadRegentHoard, "Bet_MixSwitch0", "Bet_MixSwitch1"},
                                         AutoButtonCase{GameKind::PrizeGrizzly, "Bet_Loop", "Bet_Loop"}),
                         [](const testing::TestParamInfo<AutoButtonCase>& info) {
                             return std::string(EnumName(info.param.kind));
                         });

// The tool plane dresses the records window of the game as it opens.
using RecordsHeaderTest = BetPlanesTest;

TEST_F(RecordsHeaderTest, TheLineUnderTheTitleIsYellowFromItsUpperLeftCorner) {
    Tap("MenuButton");
    Tap("HistoryButton");
    const Text& line = WaitFor("Subtitle").Get<Text>();
    EXPECT_EQ(line.style.color, Color(1, 1, 0, 1));
    EXPECT_EQ(line.style.align, Align::Left);
    EXPECT_EQ(line.style.valign, VAlign::Top);
    EXPECT_EQ(line.GetNode().size, Vec2(475, 30));
    EXPECT_EQ(line.GetText(), MainUser().Nickname);
}

// A bare plane with its two tips, to follow their sequence.
class TipsTest : public BetPlanesTest {
protected:
    void SetUp() override {
        BetPlanesTest::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the tips
        // would be built although no slot was entered.
        if (IsSkipped()) return;
        Node& node = AddNode(Scenes::Current(), "TipPlane");
        // This plane is separate from the slot's own, so its tips follow the calls that the test
        // makes.
        tips = node.Add<PlaneManager_H_3rd>();
        tips->QuickTipText = AddText(node, "QuickTip", "", {}, {176, 18});
        tips->AutoTipText = AddText(node, "AutoTip", "", {}, {176, 18});
        tips->LightCircle = AddNode(node, "LightCircle");
    }

    Node& Quick() { return tips->QuickTipText->GetNode(); }
    Node& Auto() { return tips->AutoTipText->GetNode(); }

    // Set by SetUp; Quick() and Auto() reach their nodes through it.
    Ref<PlaneManager_H_3rd> tips;
};

TEST_F(TipsTest, TheTurboTipComesFirstWhileTurboIsOffThenTheTwoAutoTips) {
    // The arguments are, in order, whether a round is playing, whether turbo is on and whether
    // auto play runs.
    tips->ButtonTipShow(false, false, false);
    // Each tip has three seconds, and the checks fall in the middle of them: the turbo tip at 1.5,
    // the two auto tips at 4.5 and 7.5, and the turbo tip again at 10.5.
    Wait(1.5);
    EXPECT_TRUE(Quick().ActiveSelf());
    EXPECT_NEAR(Quick().alpha, 1, 0.05);
    EXPECT_EQ(Auto().alpha, 0);
    const std::string turbo = tips->QuickTipText->GetText();

    Wait(3);
    EXPECT_NEAR(Auto().alpha, 1, 0.05);
    EXPECT_NEAR(tips->LightCircle->alpha, 1, 0.05);
    // Both auto tips are written in the same text node, so only a change of its text tells the
    // second from the first.
    const std::string tap = tips->AutoTipText->GetText();
    Wait(3);
    EXPECT_NEAR(Auto().alpha, 1, 0.05);
    EXPECT_NE(tips->AutoTipText->GetText(), tap);
    Wait(3);
    EXPECT_NEAR(Quick().alpha, 1, 0.05) << "the loop begins again";
    EXPECT_FALSE(turbo.empty());

    // Brought up to date with nothing changed, the sequence runs on where it was.
    Wait(0.75);
    // Called 11.25 seconds in. At 12 the turbo tip's second turn ends and it has faded; had the
    // call started the sequence over, the tip would be only 0.75 seconds into its turn.
    tips->ButtonTipShow(false, false, false);
    Wait(0.75);
    EXPECT_LT(Quick().alpha, 0.1);
}

TEST_F(TipsTest, WithTurboOnOnlyTheAutoTipsLoop) {
    tips->ButtonTipShow(false, true, false);
    // With turbo on the turbo tip's node is switched off, not merely transparent as a tip waiting
    // for its turn is.
    EXPECT_FALSE(Quick().ActiveSelf());
    Wait(1.5);
    EXPECT_NEAR(Auto().alpha, 1, 0.05);

    // Unlike a call that changes nothing, a change of turbo starts the sequence over, so 1.5
    // seconds later the turbo tip is in the middle of its turn.
    tips->ButtonTipShow(false, false, false);
    Wait(1.5);
    EXPECT_TRUE(Quick().ActiveSelf());
    EXPECT_NEAR(Quick().alpha, 1, 0.05) << "turning turbo off brings the turbo tip in first";
    EXPECT_EQ(Auto().alpha, 0);
}

TEST_F(TipsTest, ASpinOrAutoPlayHidesBothUntilTheNextUpdate) {
    // Either flag alone must be enough to hide the tips.
    for (const auto& [isPlay, isAuto] : {std::pair{true, false}, std::pair{false, true}}) {
        // Brings the tips up first, so that the next call has something to hide.
        tips->ButtonTipShow(false, false, false);
        tips->ButtonTipShow(isPlay, false, isAuto);
        EXPECT_FALSE(Quick().ActiveSelf());
        EXPECT_FALSE(Auto().ActiveSelf());
        Wait(1);
        tips->ButtonTipShow(false, false, false);
        // Both nodes are active at once after the update, even though the auto tip is still
        // transparent while the turbo tip has its turn.
        EXPECT_TRUE(Quick().ActiveSelf());
        EXPECT_TRUE(Auto().ActiveSelf());
    }
}

}  // namespace
}  // namespace gh
