// The base of the screen managers of the hall and the games: the sliding tool list, the money-unit switch and the mute
// switch. The one that shows the credit sets Players().mUIManager to itself.
#pragma once

#include <string>
#include <vector>

#include "core/store/InterfaceInfomation.h"
#include "engine/Component.h"

namespace gh {

class Animator;
class Text;

class UIManager : public Component {
public:
    Ref<Animator> ListAnimator;  // with the flag "IsOpen" and the states "Open" and "Close"
    std::vector<Ref<Text>> NumberText;
    std::vector<std::string> TStorageString;

    // Redraws the money texts in the current unit.
    virtual void MoneyUnitChange() = 0;
    virtual void ExitHome() = 0;

    // Switches the sound of hall and game, and saves the choice.
    virtual void MuteControlButton();
    // Applies the choice saved for the hall or for rooms, which later changes then go to.
    virtual void MuteSetting(MuteKind type);
    void SaveMuteSetting(bool isMute);

    void MoneyUnitButton();
    void ListSwitch();

    void OnStart() override { MoneyUnitChange(); }
};

}  // namespace gh
