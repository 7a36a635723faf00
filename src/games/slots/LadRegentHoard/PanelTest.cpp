// The bet panels, played on this game. The designs that it doesn't have are put on it in place of its own.
#include "core/SysManager.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/panel/BetPanels.h"
#include "slot/panel/BetSettingController.h"
#include "slot/panel/BetSettingController_3rd.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using testing::ElementsAre;

class BetPanel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LadRegentHoard");
    }

    static Slot_QvGM_Base& Slot() { return *Scenes::Find<Slot_QvGM_Base>(); }
    static BetController& Spin() { return *Slot().mBetController; }

    void TapTimes(const std::string& node, int times) {
        for (int tap = 0; tap < times; ++tap) Tap(node);
    }
    void DealLosses(int count) {
        for (int round = 0; round < count; ++round) Deal("lose");
    }
    void SetCredit(double credit) {
        Server().account().balance = credit;
        MainUser().SetCurCredit(credit);
        MainUser().SetArtCredit(credit);
        Frame();
    }
    void UsePanelOf(GameKind kind, const BetPanelOptions& panel = {}) {
        Scenes::FindNode("BetPanels")->Destroy();
        Frame();
        Sys().mGameKind = kind;
        BuildTogether([&] { BuildBetPanels(Scenes::Current(), Slot(), panel); });
        MainPlaneManager::Instance()->StartRoutine(MainPlaneManager::Instance()->Initial());
        Wait(0.3);
    }
};

TEST_F(BetPanel, StepsStopAtTheLimitsAndAtTheCreditAndTheServerGetsTheBet) {
    Tap("BetButton");
    Tap("LineBetMinus");
    Tap("LinesMinus");
    EXPECT_EQ(TextOf("TotalBetText"), "0.20");
    TapTimes("LineBetPlus", 12);
    EXPECT_EQ(TextOf("TotalBetText"), "200.00");

    TapTimes("LineBetMinus", 4);
    SetCredit(15);
    Tap("LineBetPlus");
    EXPECT_EQ(TextOf("TotalBetText"), "10.00") << "20.00 is more than the credit";

    Deal("lose");
    Play();
    EXPECT_EQ(Server().account().balance, 5);
    EXPECT_EQ(Sight::Find("BetSettingPlane"), nullptr);
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(RoundsDealt(), 1) << "the credit no longer covers the bet";
}

TEST_F(BetPanel, TheBetCannotChangeOnceItIsOut) {
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    TapTimes("SpinButton", 2);
    Tap("BetButton");
    Tap("AutoButton");
    EXPECT_EQ(Sight::Find("*SettingPlane"), nullptr);
    EXPECT_EQ(Server().Requests(OperationCode::RoomActorActionUpdate).size(), 1u);
}

TEST_F(BetPanel, LocksFollowTheGamesOwnRules) {
    Room().SetLineMinLimit(1);
    MainUser().LineCount = 10;
    MainUser().BetUnitIndex = 3;
    MainUser().TotalBet = 1;
    Round().SCWild_X = 1;
    const auto locksIn = [](GameKind kind) {
        Sys().mGameKind = kind;
        const BetLocks locks = BetLocks::Now(false);
        return std::array{locks.moreLines, locks.fewerLines, locks.higherBet, locks.lowerBet};
    };
    EXPECT_THAT(locksIn(GameKind::PayoutTorrent), ElementsAre(false, false, true, true));
    EXPECT_THAT(locksIn(GameKind::TabbyRanger), ElementsAre(true, true, true, true));
    EXPECT_THAT(locksIn(GameKind::LadRegentHoard), ElementsAre(false, false, false, false));
}

// The lowest level is looked at first: with one bet unit the plus is free, and a step on it changes nothing.
TEST_F(BetPanel, ASingleBetUnitLeavesTheBetPlusFreeAndItsStepChangesNothing) {
    Room().BetUnit = {1};
    MainUser().BetUnitIndex = 0;
    Tap("BetButton");
    const double total = MainUser().TotalBet;
    const BetLocks locks = BetLocks::Now(false);
    EXPECT_TRUE(locks.lowerBet);
    EXPECT_FALSE(locks.higherBet);
    Tap("LineBetPlus");
    Wait(0.3);
    EXPECT_EQ(MainUser().BetUnitIndex, 0);
    EXPECT_EQ(MainUser().TotalBet, total);
    EXPECT_FALSE(BetLocks::Now(false).higherBet);
}

// The steppers' turbo switch reads ON or OFF on the turbo button, also when a game turns turbo back on by itself.
TEST_F(BetPanel, TheStepperTurboSwitchReadsOnOrOff) {
    const auto shows = [](const char* sprite) {
        const Sprite& shown = Scenes::FindNode("TurboOnOff")->Get<Image>().sprite;
        const Sprite wanted = FindSprite(sprite);
        return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin;
    };
    EXPECT_TRUE(shows("Bet_Off"));
    Tap("TurboButton");
    EXPECT_TRUE(shows("Bet_On"));
    Tap("TurboButton");
    EXPECT_TRUE(shows("Bet_Off"));
    UserInterfaceInfo().IsQuick = true;
    Spin().SwitchTurbo();
    EXPECT_TRUE(shows("Bet_On"));
}

// The auto plane's two switches of the stepper design. The mix switch opens or closes the auto-count plane and drops
// the bet-setting plane's flag, leaving the plane itself standing until the panel is next brought up to date, and shows
// the auto switch as it is; the close switch opens or closes the auto-count plane too, with the bet button showing
// which, and closes the bet-setting plane.
TEST_F(BetPanel, TheAutoPlanesSwitchesOpenAndCloseItAndLeaveTheBetPlaneAsTheyShould) {
    const auto shows = [](const char* node, const char* sprite) {
        const Sprite& shown = Scenes::FindNode(node)->Get<Image>().sprite;
        const Sprite wanted = FindSprite(sprite);
        return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin;
    };
    const auto open = [](const char* plane) {
        const Node* node = Scenes::FindNode(plane);
        return node != nullptr && node->ActiveSelf();
    };
    BetSettingController& settings = *Spin().mBetSettingController.front();
    InterfaceInfomation& display = UserInterfaceInfo();
    const SoundPlays plays;

    Tap("BetButton");
    ASSERT_TRUE(open("BetSettingPlane"));
    display.IsAuto = false;
    settings.OpenMixSwitch();
    EXPECT_TRUE(display.IsAutoSetting);
    EXPECT_TRUE(open("AutoSettingPlane"));
    EXPECT_FALSE(display.IsBetSetting);
    EXPECT_TRUE(open("BetSettingPlane")) << "the mix switch leaves the bet-setting plane standing";
    EXPECT_FALSE(display.IsAuto) << "the mix switch turns no switch on";
    EXPECT_TRUE(shows("AutoSwitch", "Bet_Off"));
    settings.SettingInfo();
    Wait(0.2);
    EXPECT_FALSE(open("BetSettingPlane")) << "brought up to date, the panel closes the plane its flag has let go";
    EXPECT_TRUE(open("AutoSettingPlane"));
    settings.OpenMixSwitch();
    EXPECT_FALSE(display.IsAutoSetting);
    Wait(0.2);
    EXPECT_FALSE(open("AutoSettingPlane"));

    settings.CloseSwitch();
    EXPECT_TRUE(display.IsAutoSetting) << "the close switch opens a closed auto-count plane";
    EXPECT_TRUE(open("AutoSettingPlane"));
    EXPECT_FALSE(open("BetSettingPlane"));
    EXPECT_TRUE(shows("BetButton", "Bet_Coins1"));
    settings.CloseSwitch();
    EXPECT_FALSE(display.IsAutoSetting);
    EXPECT_FALSE(open("AutoSettingPlane"));
    EXPECT_TRUE(shows("BetButton", "Bet_Coins0"));
    EXPECT_EQ(plays.Of(Sound::Test_次數面板開關), 4);

    display.IsPlaying = true;
    settings.CloseSwitch();
    settings.OpenMixSwitch();
    EXPECT_FALSE(display.IsAutoSetting) << "a spin holds both";
    display.IsPlaying = false;
}

// Hidden with its bet plane, the stepper panel closes its pop-up planes, whatever their flags say.
TEST_F(BetPanel, AHiddenStepperPanelClosesItsPopUpPlanes) {
    Tap("BetButton");
    Node& betPlane = *Scenes::FindNode("BetSettingPlane");
    Node& autoPlane = *Scenes::FindNode("AutoSettingPlane", true);
    ASSERT_TRUE(betPlane.ActiveSelf());
    autoPlane.SetActive(true);
    betPlane.Parent()->SetActive(false);
    Frame();
    EXPECT_FALSE(betPlane.ActiveSelf());
    EXPECT_FALSE(autoPlane.ActiveSelf());
    EXPECT_TRUE(UserInterfaceInfo().IsBetSetting);
}

// The plane sounds are looked for in the game's helper, not in the hall's that plays them: a quick close is heard too.
TEST_F(BetPanel, AQuickSecondTapOnAPlaneIsHeardAgain) {
    SoundPlays plays;
    Tap("AutoButton");
    Tap("AutoButton");
    EXPECT_EQ(plays.Of(Sound::Test_次數面板開關), 2);
}

TEST_F(BetPanel, CountedAutoPlayLocksTheToolsAndEndsByItself) {
    DealLosses(20);
    Tap("TurboButton");
    Tap("AutoButton");
    Tap("AutoPlus");
    EXPECT_EQ(TextOf("AutoCountText"), "20");
    Tap("SpinButton");
    WaitUntil("the third spin", [&] { return TextOf("AutoLeftText") == "17"; });
    EXPECT_TRUE(MainPlaneManager::Instance()->ExitButton.IsLock);

    PlayOut();
    EXPECT_EQ(RoundsDealt(), 20);
    EXPECT_EQ(Spin().NowMode, BetButtonMode::Nomal);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

TEST_F(BetPanel, EndlessAutoPlayRunsUntilATapOrTheEndOfTheCredit) {
    DealLosses(8);
    SetCredit(1);
    const auto startEndless = [&] {
        Tap("AutoButton");
        TapTimes("AutoPlus", 7);
        Tap("SpinButton");
        WaitFor("AutoLoop");
    };
    startEndless();
    WaitUntil("the second spin", [&] { return RoundsDealt() == 2; });
    Tap("SpinButton");
    PlayOut();
    EXPECT_EQ(RoundsDealt(), 2);

    startEndless();
    PlayOut();
    Wait(1);
    EXPECT_EQ(RoundsDealt(), 5);
    EXPECT_EQ(Sight::Find("AutoLoop"), nullptr);
    Leave();
}

TEST_F(BetPanel, AutoPlayThatIsCalledOffPlaysOneSpin) {
    DealLosses(4);
    int rounds = 0;
    for (const char* callOff : {"AutoButton", "AutoSwitch", "BetButton"}) {
        Tap("AutoButton");
        Tap(callOff);
        Play();
        Wait(2);
        EXPECT_EQ(RoundsDealt(), ++rounds) << callOff;
    }
}

// The panel of the other hand takes the chosen count over from the slider, and the count's sound is heard with it.
TEST_F(BetPanel, ChangesSidesWithTheHandAndKeepsItsChoice) {
    Tap("AutoButton");
    Tap("AutoPlus");
    Tap("MenuButton");
    SoundPlays plays;
    Tap("HandButton");
    EXPECT_LT(WaitFor("SpinButton").WorldPosition().x, 0);
    EXPECT_EQ(TextOf("AutoCountText"), "20");
    EXPECT_EQ(Spin().AutoTime, 20);
    EXPECT_EQ(plays.Of(Sound::Test_次數調整條), 1);
}

// Only the landscape steppers of the slots numbered from LusterTokens to MightyJoker have a turbo picture of auto play
// running; elsewhere turbo shows the one of normal speed, and upright the quick stop wears a picture of auto play
// running. StoneSage has a landscape plane and an upright one.
TEST_F(BetPanel, TheSpinButtonsTurboPicturesFollowItsPlaneAndGame) {
    struct Faces {
        const char* running;
        const char* quickStop;
    };
    struct Case {
        GameKind kind;
        std::vector<Faces> planes;
    };
    const Case cases[] = {
        {GameKind::LadRegentHoard, {{"Bet_RunningTurbo", "Bet_StopTurbo"}}},
        {GameKind::PorpoiseLagoon, {{"Bet_Running", "Bet_StopTurbo"}}},
        {GameKind::Strongroom, {{"Bet_Running", "Bet_RunningTurbo"}}},
        {GameKind::StoneSage, {{"Bet_Running", "Bet_StopTurbo"}, {"Bet_Running", "Bet_Running"}}},
    };
    const auto shows = [](const BetController& button, const char* sprite) {
        const Sprite& shown = button.GetNode().Get<Image>().sprite;
        const Sprite wanted = FindSprite(sprite);
        return shown.texture == wanted.texture && shown.uvMin == wanted.uvMin;
    };
    UserInterfaceInfo().IsQuick = true;
    for (const Case& game : cases) {
        UsePanelOf(game.kind);
        const std::vector<Ref<BetController>>& buttons = Spin().BetControllers_三組;
        ASSERT_EQ(buttons.size(), game.planes.size()) << EnumName(game.kind);
        for (std::size_t plane = 0; plane < buttons.size(); ++plane) {
            BetController& button = *buttons[plane];
            const Faces& faces = game.planes[plane];
            button.SetMode(BetButtonMode::AutoStop);
            EXPECT_TRUE(shows(button, faces.running)) << EnumName(game.kind) << " plane " << plane;
            Flags().CanQuickClick = true;
            button.SetMode(BetButtonMode::Nomal);
            EXPECT_TRUE(shows(button, faces.quickStop)) << EnumName(game.kind) << " plane " << plane;
            Flags().CanQuickClick = false;
            button.SetMode(BetButtonMode::Nomal);
            EXPECT_TRUE(shows(button, "Bet_SpinTurbo")) << EnumName(game.kind) << " plane " << plane;
        }
    }
}

TEST_F(BetPanel, AButtonPerBetShowsTheExtraBetAndRulesOutWhatCannotBePaid) {
    Room().SettingBetUnit("0.2_0_1_2_5_10_20_150");
    Room().ExtraBetUnit = {0.5, 1};
    UsePanelOf(GameKind::GhostRover, {.extraBetLevels = true, .turboLevels = 3});
    SetCredit(30);
    Tap("BetButton");
    EXPECT_EQ(Sight::Find("Bet1"), nullptr);
    EXPECT_EQ(TextOf("Bet0"), "0.20");
    Tap("Bet5");
    EXPECT_EQ(MainUser().TotalBet, 10);
    EXPECT_EQ(Sight::FindTappable("Bet7"), nullptr);

    Tap("ExtraBetSwitch");
    EXPECT_EQ(TextOf("Bet6"), "30");
    EXPECT_NE(Sight::FindTappable("Bet6"), nullptr);
    Tap("Boost");
    EXPECT_EQ(Sight::FindTappable("Bet6"), nullptr);
    EXPECT_EQ(MainUser().TotalBet, 10);

    UserInterfaceInfo().IsExtraBetLock = true;
    Tap("ExtraBetSwitch");
    EXPECT_TRUE(UserInterfaceInfo().IsExtraBet);

    for (const int level : {1, 2, 0}) {
        Tap("TurboButton");
        EXPECT_EQ(UserInterfaceInfo().QuickSpeedLevel, level);
        EXPECT_EQ(UserInterfaceInfo().IsQuick, level > 0);
    }
}

// The level row follows the switch alone: opening the bet plane leaves it as it was, turning the extra bet on shows it
// with the chosen level marked, and choosing a level leaves the explanation standing.
TEST_F(BetPanel, TheExtraBetLevelsShowWithTheSwitchAndMarkTheChosenLevel) {
    Room().ExtraBetUnit = {0.5, 1, 2};
    MainUser().ExtraBetUnitIndex = 2;
    UserInterfaceInfo().IsExtraBet = true;
    UsePanelOf(GameKind::GhostRover, {.extraBetLevels = true});
    const auto chosen = [this](const char* level) {
        const Sprite& shown = WaitFor(level).Get<Image>().sprite;
        const Sprite mark = FindSprite("Bet_CellChosen");
        return shown.texture == mark.texture && shown.uvMin == mark.uvMin;
    };
    Tap("BetButton");
    EXPECT_EQ(Sight::Find("ExtraBetLevels"), nullptr);

    Tap("ExtraBetSwitch");
    EXPECT_FALSE(UserInterfaceInfo().IsExtraBet);
    EXPECT_EQ(Sight::Find("ExtraBetLevels"), nullptr);
    Tap("ExtraBetSwitch");
    EXPECT_TRUE(chosen("Max"));
    EXPECT_FALSE(chosen("Base"));
    EXPECT_EQ(WaitFor("Boost").FindInChildren<Text>()->style.size, 30);

    Tap("ExtraBetInfoButton");
    Tap("Boost");
    EXPECT_EQ(MainUser().ExtraBetUnitIndex, 1);
    EXPECT_TRUE(chosen("Boost"));
    EXPECT_NE(Sight::Find("ExtraBetInfoPlane"), nullptr);
}

TEST_F(BetPanel, TheExtraBetsExplanationDoesNotOutliveTheBetPlane) {
    UsePanelOf(GameKind::LuckyMaru3, {.extraBet = true});
    Tap("BetButton");
    Tap("ExtraBetInfoButton");
    EXPECT_NE(Sight::Find("ExtraBetInfoPlane"), nullptr);
    Tap("BetButton");
    Tap("BetButton");
    EXPECT_NE(Sight::Find("ExtraBetSwitch"), nullptr);
    EXPECT_EQ(Sight::Find("ExtraBetInfoPlane"), nullptr);
}

// Seven bets make a full column of five and a last one of two, to its left; the extra bet's plane mirrors that last
// column on the right, level with its top. Each stands (w + 5) × (c + 1) / 2 from the middle, for buttons w wide and c
// full columns, so the last column reaches a little over the full one's background, 10 wider than its buttons.
TEST_F(BetPanel, TheExtraBetStandsBesideTheBetButtonsMirroringTheirLastColumn) {
    constexpr float w = BetSettingController_3rd::kCell.x;
    Room().SettingBetUnit("1_2_5_10_20_50_100");
    UsePanelOf(GameKind::LuckyMaru3, {.extraBet = true});
    Tap("BetButton");
    const Rect full = WaitFor("Bets").Parent()->WorldRect();
    const Rect last = WaitFor("BetsExtra").WorldRect();
    const Rect extra = WaitFor("ExtraBetPlane").WorldRect();
    const float middle = full.Centre().x;
    EXPECT_FLOAT_EQ(full.Width(), w + 10);
    EXPECT_FLOAT_EQ(last.Centre().x, middle - (w + 5));
    EXPECT_FLOAT_EQ(extra.Centre().x, middle + (w + 5));
    EXPECT_NEAR(extra.max.y, full.max.y, 0.5f);
    EXPECT_NEAR(last.max.y, full.max.y, 0.5f);
    EXPECT_NE(Sight::FindTappable("ExtraBetSwitch"), nullptr);
}

// Fewer than five bets make no full column: the plane's own background goes, and the short column stands left of the
// middle, (w + 5) / 2 from it, with the extra bet's plane mirroring it on the right.
TEST_F(BetPanel, FewerThanFiveBetsStandInTheLastColumnLeftOfTheMiddle) {
    constexpr float w = BetSettingController_3rd::kCell.x;
    Room().SettingBetUnit("1_2_5");
    UsePanelOf(GameKind::LuckyMaru3, {.extraBet = true});
    Tap("BetButton");
    const Node& plane = *WaitFor("Bets").Parent();
    const Rect last = WaitFor("BetsExtra").WorldRect();
    const Rect extra = WaitFor("ExtraBetPlane").WorldRect();
    const float middle = plane.WorldRect().Centre().x;
    EXPECT_FALSE(plane.Get<Image>().Enabled());
    EXPECT_TRUE(WaitFor("Bets").Children().empty());
    EXPECT_FLOAT_EQ(last.Centre().x, middle - (w + 5) / 2);
    EXPECT_FLOAT_EQ(extra.Centre().x, middle + (w + 5) / 2);
    EXPECT_LT(WaitFor("Bet2").WorldRect().max.x, middle);
}

// Each plane of the design with a button per bet opens and closes by itself; the one opened last is drawn in front.
TEST_F(BetPanel, ABetButtonPanelsPlanesLeaveEachOtherAsTheyAre) {
    UsePanelOf(GameKind::LuckyMaru3);
    const auto inFront = [](const char* plane) {
        const Node& node = *Scenes::FindNode(plane);
        return node.Parent()->Children().back() == &node;
    };
    const Vec2 autoButton = *Input::FindTapPoint(WaitFor("AutoButton"));
    Input::InjectPointerDown(autoButton);
    WaitFor("AutoSettingPlane");
    Input::InjectPointerUp(autoButton);
    Wait(0.5);
    Tap("BetButton");
    EXPECT_TRUE(UserInterfaceInfo().IsAutoSetting);
    EXPECT_TRUE(Scenes::FindNode("AutoSettingPlane")->ActiveSelf());
    EXPECT_TRUE(inFront("BetSettingPlane"));
    Tap("BetButton");
    EXPECT_FALSE(UserInterfaceInfo().IsBetSetting);
    EXPECT_NE(Sight::Find("AutoSettingPlane"), nullptr);
}

// The games with a button per bet have tall reels that come down to the bar.
TEST_F(BetPanel, TheTurboAndAutoTipsStayInsideTheBarAndClearOfItsControls) {
    UsePanelOf(GameKind::LuckyMaru3);
    const auto placeOf = [](const char* name) {
        const Node* node = Scenes::FindNode("H_Plane")->FindDescendant(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->WorldRect() : Rect{};
    };
    for (const bool leftHand : {false, true}) {
        if (leftHand) {
            Tap("MenuButton");
            Tap("HandButton");
            Wait(0.5);
        }
        const Rect bar = placeOf("Back");
        for (const char* tip : {"QuickTip", "AutoTip"}) {
            const Rect place = placeOf(tip);
            EXPECT_TRUE(bar.Contains(place.min) && bar.Contains(place.max)) << tip << leftHand;
            for (const char* control : {"WinText", "BetButton", "TurboButton", "AutoButton", "SpinButton"}) {
                EXPECT_FALSE(place.Overlaps(placeOf(control))) << tip << " on " << control << leftHand;
            }
        }
    }
}

TEST_F(BetPanel, ATypedCountSurvivesATurnAndOnePressStartsAndStopsIt) {
    MainUser().BetUnitIndex = 4;
    UsePanelOf(GameKind::LuckyMaru3, {.extraBet = true});
    const Vec2 autoButton = *Input::FindTapPoint(WaitFor("AutoButton"));
    Input::InjectPointerDown(autoButton);
    WaitFor("AutoSettingPlane");
    Input::InjectPointerUp(autoButton);
    Wait(0.5);
    for (const auto& [typed, count] : {std::pair{"0", "1"}, {"", "1"}, {"37", "37"}}) {
        Fill("AutoCountInput", typed);
        Press(Key::Return);
        EXPECT_EQ(TextOf("AutoCountInput"), count);
    }

    MainPlaneManager::Instance()->JpGameLockLandscapeLeft(true);
    Wait(1);
    Sys().SetGameOrientation(Orientation::Vertical);
    Sys().OnAspectRatioChange.Raise(Orientation::Vertical);
    EXPECT_EQ(TextOf("V_Plane/AutoSettingPlane/AutoCountInput"), "37");
    // The screen is laid out anew over the next frames; the player's finger comes after.
    Wait(0.5);

    DealLosses(3);
    Tap("AutoConfirmButton");
    WaitUntil("the second spin", [&] { return TextOf("AutoLeftText") == "35"; });
    Tap("AutoButton");
    PlayOut();
    EXPECT_EQ(RoundsDealt(), 2);
}

}  // namespace
}  // namespace gh
