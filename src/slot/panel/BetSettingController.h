// The part of a bet panel that sets the bet and switches turbo, auto and the extra bet. This design steps the lines and
// the bet level; BetSettingController_3rd has a button per bet.
#pragma once

#include "core/audio/HallSounds.h"
#include "engine/widgets/Button.h"
#include "lobby/PlaneManager.h"
#include "slot/panel/FeatureButtons.h"

namespace gh {

class Slot_QvGM_Base;

// Which stepper buttons are locked.
struct BetLocks {
    bool moreLines = false;
    bool fewerLines = false;
    bool higherBet = false;
    bool lowerBet = false;

    // For the player's bet in the open game.
    static BetLocks Now(bool lockAll);
};

class BetSettingController : public Component {
public:
    explicit BetSettingController(Slot_QvGM_Base& game);

    // --- Wired by BuildBetPanels ---
    Ref<PlaneManager> mPlaneManager;
    OnOff_UI IsOpen, IsQuick, IsAuto, IsExtraBet;
    IR_UI LineInfo;
    IRDB_UI LineCreditInfo;

    // True while the planes may be opened: no spin is running or asked for, and no auto play.
    static bool SetLock();
    // True while the bet may be stepped: as above, and no free game is open.
    static bool 設定按鈕鎖();

    // Brings the panel up to date.
    virtual void SettingInfo();
    virtual void ShowSwitches();
    virtual void BetLockCheck(bool lockAll);
    virtual void BetPlaneClose();

    // Opens or closes the bet-setting plane, and the auto plane.
    void OpenSwitch();
    void OpenMixSwitch();
    // Opens or closes the auto plane, and closes the bet-setting plane.
    void CloseSwitch();
    // Closes both, as a bet plane is taken into use.
    void ClosePlanes();
    virtual void QuickSwitch();
    virtual void AutoSwitch();
    void ExtraBetSwitch();

    // Dresses the auto button of the spin panel in the language's pictures, the second while it is pressed.
    void SetMixButtonImage(Node& betPlaneObj);

    void LineInfoAdd() { StepLines(1); }
    void LineInfoReduce() { StepLines(-1); }
    void LineBetInfoAdd() { StepLevel(1); }
    void LineBetInfoReduce() { StepLevel(-1); }

    void OnCreate() override;
    void OnStart() override { BetLockCheck(false); }
    void OnFrame() override;
    void OnDisable() override;

protected:
    // The bet has changed.
    void 押注變更訊號();
    // Stores the total of the lines and the level, and shows it.
    static void UpdateTotalBet();
    static void PlayUnlessPlaying(Sound sound);

private:
    void StepLines(int direction);
    void StepLevel(int direction);
    void Step(const Stepper& stepper, bool up, int lines, int level);
    Routine ShowPressed(Stepper stepper, bool up);

    Ref<Slot_QvGM_Base> game_;
    Ref<Button> MixSwitchButton;
    BetLocks locks_;
    RoutineHandle pressed_;
};

}  // namespace gh
