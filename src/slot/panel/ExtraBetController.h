// The extra-bet switch beside the bet buttons. A game reads UserInterfaceInfo().IsExtraBet, and
// MainUser().ExtraBetUnitIndex where there are levels, when it sends its bet.
#pragma once

#include "engine/widgets/Button.h"
#include "slot/panel/FeatureButtons.h"

namespace gh {

class ExtraBetController : public Component {
public:
    // --- Wired by BuildBetPanels ---
    OnOff_UI IsExtraBet;      // the switch
    OnOff_UI ExtraBetIcon;    // the mark on the total bet
    OnOff_UI BetIcon;         // the button that opens the bet plane
    Ref<Node> ExtraBetPlane;  // holds the switch
    Ref<Node> ExtraBetInfoPlane;

    // The switch was tapped, or another level chosen.
    Event<bool> OnExtraBetChange;

    // While the game holds IsExtraBetLock, the flag stays as it is.
    virtual void ExtraBetSwitch();
    void SetExtraBetPlaneState(bool state);
    void ExtraBetInfoSwitch();
    void ExtraBetInfoPlaneCtrl(bool shown) { ExtraBetInfoPlane->SetActive(shown); }
    // The bet panel puts the switch's plane beside its bet buttons.
    void SetExtraBetPlaneLocalpos(float x, float y);

    void OnStart() override;

protected:
    // The switch and both icons; the explanation stays as it is.
    void ShowState(bool on) const;
};

// Adds a button per multiplier of the room: "Base", "Boost", "Max", then numbers. The switch shows the row while it
// turns the extra bet on and hides it while it turns it off.
class MultiExtraBetController : public ExtraBetController {
public:
    Ref<Node> MultiExtraBetPlaneBg;

    void ExtraBetSwitch() override;
    void SwitchExtraBetLevel(int ExtraLevel);
    void OnStart() override;

private:
    void MakeLevelButtons();
    // Past the last button, nothing.
    void ChioceButton(int ExtraBetLevel, bool state);

    std::vector<Ref<Button>> MultiExtraBetButton;
    int PrevExtraLevel = 0;
};

}  // namespace gh
