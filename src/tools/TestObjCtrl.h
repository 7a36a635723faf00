// The test switchboard: creates the developers' tools that the settings of the same names switch on. All are off
// unless "settings.json" says otherwise.
#pragma once

#include "engine/Component.h"

namespace gh {

class TestObjCtrl : public Component {
public:
    TestObjCtrl();

    bool TestLog_Active;
    bool BuyIndepGameTest_Active;  // the check box, not the random panel
    bool MachineNumber_Active;
    bool AutoTestSetting_Fish_Active;
    bool AutoTestRandomSetting_ExtraBet_Active;
    bool AutoTestRandomSetting_BuyIndepFree_Active;
    bool AutoTestRandomSetting_Mix_Active;

    void OnCreate() override;
};

}  // namespace gh
