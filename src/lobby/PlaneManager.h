// A slot game's bet tool plane as the tool plane sees it: the strip with the bet panel and its two pop-up planes.
#pragma once

#include "core/UIManager.h"
#include "engine/widgets/Text.h"

namespace gh {

class PlaneManager : public Component {
public:
    // The plane's information bar, which shows the credit.
    Ref<UIManager> Info;
    // The tool plane writes those that are set, every frame.
    Ref<Text> lineValue;
    Ref<Text> betUnit;
    Ref<Text> totalBet;
    Ref<Text> win;

    // Arranges the panel for the player's hand, and refreshes it.
    virtual void ObjectChange() = 0;
    virtual void SwitchBetSettingPlane(bool isOpen) = 0;
    virtual void SwitchAutoSettingPlane(bool isOpen) = 0;

    // The player has changed hands; the panel of the other side takes over.
    virtual void HandChanged() {}

    void SwitchLR(bool betSetting, bool autoSetting) {
        ObjectChange();
        SwitchBetSettingPlane(betSetting);
        SwitchAutoSettingPlane(autoSetting);
    }
};

}  // namespace gh
