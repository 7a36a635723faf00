// The spin button, with auto play. Its node is called "SpinButton". The flags it shares with the game are Flags().
// This design chooses the auto count with a slider; BetController_3rd has a button per count.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "engine/Node.h"

namespace gh {

class BetSettingController;
class Image;
class PlaneManager;
class Slider;
class Slot_QvGM_Base;
class Text;

// AutoStart: auto play is armed, and the next tap starts it. AutoStop: it runs, and the next tap stops it.
GH_ENUM(BetButtonMode, None, Nomal, SettingAuto, AutoStart, AutoStop);

// The spin button's pictures at turbo speed. A plane without a turbo picture for a face shows another one there.
struct TurboFaces {
    std::string_view spin = "Bet_SpinTurbo";
    std::string_view armed = "Bet_StartTurbo";
    std::string_view running = "Bet_RunningTurbo";
    std::string_view quickStop = "Bet_StopTurbo";
};

class BetController : public Component {
public:
    explicit BetController(Slot_QvGM_Base& game);

    BetButtonMode NowMode = BetButtonMode::Nomal;
    BetButtonMode AllMode = BetButtonMode::Nomal;         // of the linked buttons
    std::vector<Ref<BetController>> BetControllers_三組;  // the buttons that move in step, this one included
    int AutoTime = 10;                                    // the count chosen on this panel
    bool isLock = false;
    // A face the game puts on the spin button whatever its mode, such as that of a free game; empty: the mode's.
    std::string wornFace;

    // --- Wired by BuildBetPanels ---
    std::vector<Ref<BetSettingController>> mBetSettingController;
    Ref<PlaneManager> planeManager;
    TurboFaces turboFaces;
    Ref<Text> mAutoPlayTime;  // on the button: the spins left, and the endless mark
    Ref<Node> LoopImage02;
    Ref<Node> mAutoTime;  // on the auto plane: the chosen count, the label beside it, and the endless mark
    Ref<Node> AutoTimeString;
    Ref<Node> LoopImage;
    Ref<Image> AutoAdd;
    Ref<Image> AutoDecrease;
    Ref<Slider> mScrollbar;

    // --- For the game ---

    // A tap; games press the button from code with the second.
    void BetClick();
    void PanelButten() { BetClick(); }
    // Asks for a spin without a tap.
    void UseWaitServer();
    // A spin is being asked for: closes the bet-setting planes.
    void 發出開始訊號();
    // Locks the bet steppers, or lets them work their locks out again.
    virtual void ControlPanelButton(bool locked);
    // A spin has started: shows the count left, or ends auto play.
    virtual void SettingAutoStatus();
    // Shows turbo as it is now.
    virtual void SwitchTurbo();
    // Takes auto play up again after a free game, if the auto switch is on. Here more than 99 spins mean endless.
    virtual void FreeGameEndAutoRun(int time);
    // Stops auto play for a bought game; the second also closes the planes, for a buy panel that opens.
    void IndepGameAutoReset();
    void BetPlaneCloseReset();
    // Writes AllMode of every linked button.
    void PlaneBetMod(BetButtonMode mode);
    // Puts every linked button into the mode, and redraws them.
    void SetMode(BetButtonMode mode);
    // Shows the count or the endless mark of auto play, and locks the tool plane while it runs.
    virtual void 切換自動圖片_按鈕();
    virtual void ChangeBetSprite();

    // --- The auto plane ---

    // Arms the button while the auto plane is about to open, and disarms it otherwise.
    void ControllAutoPanel();
    void ExitSettingAuto();
    void ScrollbarAutoTime();
    // The panel of the other side takes over as the player changes hands: with a slider, the chosen count is read
    // from it again and its sound is heard.
    void TakeOverSide();
    virtual void AutoTimeAdd();
    virtual void AutoTimeDecrease();

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

protected:
    virtual void AutoStartSetting(bool isAuto);
    // Shows the chosen count, and greys plus and minus at the ends of its range.
    virtual void ShowChosenCount();
    // Hands this button's state to the one that takes over when the game is turned.
    virtual void CopyBetControllerState(BetController& target) const;
    // Starts endless play from `endlessFrom` spins on.
    static void StartAuto(int spins, int endlessFrom);
    void ShowAutoRunning();
    void ShowAutoMarks();

private:
    void CheckBetErrorTip() const;
    void CheckBetState();
    bool ChoseEndless() const;

    Ref<Slot_QvGM_Base> game_;
};

}  // namespace gh
