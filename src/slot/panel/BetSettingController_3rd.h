// The bet settings of the games with a button per bet level, several turbo speeds and an extra bet.
#pragma once

#include "engine/widgets/Button.h"
#include "slot/panel/BetSettingController.h"
#include "slot/panel/ExtraBetController.h"

namespace gh {

class BetSettingController_3rd : public BetSettingController {
public:
    using BetSettingController::BetSettingController;

    static constexpr Vec2 kCell{128, 60};
    static constexpr int kRows = 5;
    static constexpr int BetFontSize = 30;

    // --- Wired by BuildBetPanels ---
    Ref<Node> BetButtonBaseRoot;       // its parent, the plane, is sized to fit
    Ref<Node> BetButtonExtraBaseRoot;  // the last, shorter column; empty while there is none
    Ref<ExtraBetController> extraBet;  // may be empty

    // The buttons are called "Bet0", "Bet1", ... by level; a level of 0 gets none.
    void TotalBetButton(int BetUnitIndex);
    // These open or close a plane, unless a spin, auto play, or a free or bought game holds the panel.
    void BetSetting_PlaneSwitch();
    void AutoSetting_PlaneSwitch();

    void SettingInfo() override;
    void ShowSwitches() override;
    // Disables the levels that the credit or the room's limits rule out.
    void BetLockCheck(bool lockAll) override;
    void BetPlaneClose() override;
    // Goes on to the next speed.
    void QuickSwitch() override;
    void AutoSwitch() override;

    void OnCreate() override;
    void OnStart() override;
    // The planes stay as they stand.
    void OnDisable() override {}

private:
    void SetBetButton();
    void ShowBetButtons();
    static bool IsHeld();

    std::vector<double> units_;  // that the buttons were made for
    std::vector<Ref<Button>> buttons_;
};

}  // namespace gh
