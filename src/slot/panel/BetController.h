// The spin button, with auto play. Its node is called "SpinButton". The flags it shares with the game are Flags().
#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/Node.h"

namespace gh {

// AutoStart: auto play is armed, and the next tap starts it. AutoStop: it runs, and the next tap stops it.
GH_ENUM(BetButtonMode, None, Nomal, SettingAuto, AutoStart, AutoStop);

class BetController : public Component {
public:
    BetButtonMode NowMode = BetButtonMode::None;
    BetButtonMode AllMode = BetButtonMode::None;          // of the linked buttons
    std::vector<Ref<BetController>> BetControllers_三組;  // the buttons that move in step
    int AutoTime = 0;                                     // the count chosen on this panel
    bool isLock = false;

    // A tap; games press the button from code with the second.
    void BetClick();
    void PanelButten() { BetClick(); }

    // A spin is being asked for: closes the bet-setting planes.
    void 發出開始訊號();
    // Locks the bet steppers, or lets them work their locks out again.
    virtual void ControlPanelButton(bool locked);
    // A spin has started: shows the count left, or ends auto play.
    virtual void SettingAutoStatus();
    // Shows turbo as it is now.
    virtual void SwitchTurbo();
    // Takes auto play up again after a free game.
    virtual void FreeGameEndAutoRun(int time);
    // Stops auto play for a bought game; the second also closes the planes, for a buy panel that opens.
    void IndepGameAutoReset();
    void BetPlaneCloseReset();
    // Writes AllMode of every linked button.
    void PlaneBetMod(BetButtonMode mode);
};

}  // namespace gh
