// The bet panel with a button per bet and per auto count, played on this game.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "core/audio/HallSounds.h"
#include "engine/Input.h"
#include "engine/Presenter.h"
#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "lobby/MainPlaneManager.h"
#include "slot/Slot_QvGM_Base.h"
#include "slot/panel/BetPanels.h"
#include "slot/panel/BetSettingController_3rd.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::tile_glory {
namespace {

class BetButtonPanel : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileGloryUltraSpread");
    }

    static Slot_QvGM_Base& Slot() { return *Scenes::Find<Slot_QvGM_Base>(); }

    // The room's bets as the server would send them, and the panels built anew for them.
    void UseBets(std::string_view units) {
        Room().SettingBetUnit(units);
        MainUser().BetUnitIndex = 0;
        Scenes::FindNode("BetPanels")->Destroy();
        Frame();
        BuildTogether([&] { BuildBetPanels(Scenes::Current(), Slot(), {.extraBet = true}); });
        MainPlaneManager::Instance()->StartRoutine(MainPlaneManager::Instance()->Initial());
        Wait(0.3);
    }
    static const Node& Plane() { return *Sight::Find("BetSettingPlane"); }
};

// Full columns of five fill the plane, whose background is 10 wider than the buttons for each; what is left over stands
// in a shorter column of its own, 10 wider than its buttons and 5 taller for each, centred (w + 5) × (c + 1) / 2 left
// of the plane's middle, its top level with the plane's.
TEST_F(BetButtonPanel, TheBetsLeftOverFromFullColumnsStandInAShorterColumnToTheLeft) {
    constexpr Vec2 cell = BetSettingController_3rd::kCell;
    struct Case {
        const char* units;
        int full;
        std::vector<int> inExtraColumn;
    };
    for (const auto& [units, full, inExtraColumn] :
         {Case{"1_2_5_10_20_50_100", 1, {5, 6}}, Case{"1_2_5_10_20", 1, {}}, Case{"1_2_0_5_10_20_50", 1, {6}},
          Case{"1_2_5_10_20_50_100_200_500_1000_2000_5000", 2, {10, 11}}}) {
        UseBets(units);
        UserInterfaceInfo().IsBetSetting = false;
        Tap("BetButton");
        const Rect plane = WaitFor("BetSettingPlane").WorldRect();
        EXPECT_FLOAT_EQ(plane.Width(), (cell.x + 10) * full) << units;
        const Node* column = Sight::Find("BetsExtra");
        EXPECT_EQ(column != nullptr, !inExtraColumn.empty()) << units;
        if (!column) continue;
        const Rect last = column->WorldRect();
        const auto left = static_cast<float>(inExtraColumn.size());
        EXPECT_FLOAT_EQ(last.Width(), cell.x + 10) << units;
        EXPECT_FLOAT_EQ(last.Height(), (cell.y + 5) * left) << units;
        EXPECT_FLOAT_EQ(last.Centre().x, plane.Centre().x - (cell.x + 5) * 0.5f * (full + 1)) << units;
        EXPECT_NEAR(last.max.y, plane.max.y, 0.5f) << units;
        for (const int level : inExtraColumn) {
            EXPECT_TRUE(last.Contains(WaitFor(fmt::format("Bet{}", level)).WorldRect().Centre()))
                << units << " Bet" << level;
        }
        EXPECT_TRUE(plane.Contains(WaitFor("Bet0").WorldRect().Centre())) << units;
    }
}

// A bet the credit cannot pay is written in grey on a button that keeps its colour; the others are written in white.
TEST_F(BetButtonPanel, ABetThatCannotBePaidIsWrittenInGrey) {
    UseBets("1_2_5_10_20_50_100");
    MainUser().SetCurCredit(30);
    Frame();
    Tap("BetButton");
    const auto textOf = [this](const char* bet) -> const Node& {
        return WaitFor(bet).FindInChildren<Text>()->GetNode();
    };
    EXPECT_EQ(textOf("Bet4").color, kWhite);
    EXPECT_EQ(textOf("Bet5").color, Gray(0.5f));
    EXPECT_EQ(WaitFor("Bet5").color, kWhite);
    EXPECT_EQ(WaitFor("Bet5").FindInChildren<Text>()->style.size, 30);
}

// The explanation goes only with the bet plane: switching the extra bet or the turbo leaves it standing.
TEST_F(BetButtonPanel, TheExtraBetsExplanationStaysUntilTheBetPlaneCloses) {
    Tap("BetButton");
    Tap("ExtraBetInfoButton");
    for (const char* tap : {"ExtraBetSwitch", "ExtraBetSwitch", "TurboButton"}) {
        Tap(tap);
        EXPECT_NE(Sight::Find("ExtraBetInfoPlane"), nullptr) << tap;
    }
    Wait(2);
    SoundPlays plays;
    Tap("BetButton");
    EXPECT_EQ(Sight::Find("ExtraBetInfoPlane"), nullptr);
    EXPECT_EQ(plays.Of(Sound::Test_設定面板開關), 1);
}

// Opening the buy panel closes a big win's show but leaves the bet plane open under it.
TEST_F(BetButtonPanel, TheBuyPanelOpensOverAnOpenBetPlane) {
    Tap("BetButton");
    ASSERT_NE(Sight::Find("BetSettingPlane"), nullptr);
    Tap("BuyButton");
    EXPECT_NE(Sight::Find("BuyConfirm"), nullptr);
    EXPECT_NE(Scenes::FindNode("BetSettingPlane"), nullptr);
    EXPECT_TRUE(Scenes::FindNode("BetSettingPlane")->ActiveInHierarchy());
}

// The turned panel takes the count chosen on the other, with the count's sound.
TEST_F(BetButtonPanel, TheTurnedPanelTakesTheChosenCountWithItsSound) {
    const Vec2 autoButton = *Input::FindTapPoint(WaitFor("AutoButton"));
    Input::InjectPointerDown(autoButton);
    WaitFor("AutoSettingPlane");
    Input::InjectPointerUp(autoButton);
    Wait(0.5);
    Tap("Count30");
    SoundPlays plays;
    const Vec2 lying = Screen::WindowSize();
    Presenter::Get().GetWindow().Resize(lying.y, lying.x);
    WaitUntil("the upright layout", [] { return UserInterfaceInfo().GameOientation == Orientation::Vertical; });
    Wait(0.1);
    EXPECT_EQ(plays.Of(Sound::Test_次數調整條), 1);
    EXPECT_EQ(Slot().mBetController->AutoTime, 30);
}

// The auto button arms auto play while the bet cannot be paid, and the tips give way at once; the spin button starts
// it once the credit is back.
TEST_F(BetButtonPanel, AnAutoPressThatCannotSpinLeavesAutoPlayArmed) {
    const double credit = MainUser().CurCredit();
    Deal("lose");
    Deal("lose");
    MainUser().SetCurCredit(MainUser().TotalBet / 2);
    Frame();
    Tap("AutoButton");
    Wait(1);
    EXPECT_TRUE(UserInterfaceInfo().IsAuto);
    EXPECT_EQ(Slot().mBetController->NowMode, BetButtonMode::AutoStart);
    EXPECT_EQ(Sight::Find("AutoTip"), nullptr);
    EXPECT_EQ(Sight::Find("QuickTip"), nullptr);
    EXPECT_EQ(RoundsDealt(), 0);

    MainUser().SetCurCredit(credit);
    Frame();
    Tap("SpinButton");
    WaitUntil("the second spin", [&] { return RoundsDealt() == 2; });
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
}

}  // namespace
}  // namespace gh::tile_glory
