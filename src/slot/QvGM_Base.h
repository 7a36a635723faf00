// The root of every game manager: slots, arcade games and fish games. A game scene has exactly one.
#pragma once

#include "core/EnergyBar.h"
#include "engine/Node.h"

namespace gh {

class QvGM_Base : public Component {
public:
    // Offline play for developers, from the setting of the same name.
    bool TsetStaticVar = false;
    EnergyBar& 能量條 = EnergyBar::Get();

    // Applies the game's settings. A subclass that overrides it calls it first.
    void OnCreate() override;

    // The player has changed the bet.
    virtual void 押注變更() {}
    // Where the floating button and its red envelope go.
    virtual Vec3 紅包錨點位置(bool IsVertical) const;

protected:
    void AttachEnergyBar();
};

}  // namespace gh
