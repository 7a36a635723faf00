// The spin button of the games with a button per bet. The auto count is picked from buttons, stepped by one or typed,
// and the auto button starts and stops auto play in one press.
#pragma once

#include <array>

#include "slot/panel/BetController.h"

namespace gh {

class InputField;

class BetController_3rd : public BetController {
public:
    using BetController::BetController;

    static constexpr int kEndless = 1000;
    static constexpr int AutoInputCharacterLimit = 3;
    static constexpr std::array AutoTimesArray{10, 20, 30, 40, 50, 100, 200, 500, 999, kEndless};

    Ref<InputField> AutoInputField;

    // The auto button.
    void AutoClick();
    void AutoTimeButton(int Times);
    void AutoTimeInputEndEditButton();
    void AutoTimeAdd() override { AutoTimeButton(AutoTime + 1); }
    void AutoTimeDecrease() override { AutoTimeButton(AutoTime - 1); }

    void SettingAutoStatus() override;
    void SwitchTurbo() override { 切換自動圖片_按鈕(); }
    // Only kEndless spins mean endless.
    void FreeGameEndAutoRun(int time) override;
    void 切換自動圖片_按鈕() override;
    // Greys the button while it is locked.
    void ChangeBetSprite() override;

protected:
    void AutoStartSetting(bool isAuto) override;
    void ShowChosenCount() override;
    void CopyBetControllerState(BetController& target) const override;

private:
    void ControllAutoState();
};

}  // namespace gh
