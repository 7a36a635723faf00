/*
 * Reads the switches from the settings in the constructor and applies them in OnCreate, so a value
 * changed after that has no effect here.
 */
#include "tools/TestObjCtrl.h"

#include "core/Stores.h"
#include "core/TestLog.h"
#include "lobby/MachineNumberShow.h"
#include "platform/AppResources.h"
#include "tools/TestPanels.h"

namespace gh {

TestObjCtrl::TestObjCtrl()
    : TestLog_Active(BoolSetting("TestLog_Active")),
      BuyIndepGameTest_Active(BoolSetting("BuyIndepGameTest_Active")),
      MachineNumber_Active(BoolSetting("MachineNumber_Active")),
      AutoTestSetting_Fish_Active(BoolSetting("AutoTestSetting_Fish_Active")),
      AutoTestRandomSetting_ExtraBet_Active(BoolSetting("AutoTestRandomSetting_ExtraBet_Active")),
      AutoTestRandomSetting_BuyIndepFree_Active(BoolSetting("AutoTestRandomSetting_BuyIndepFree_Active")),
      AutoTestRandomSetting_Mix_Active(BoolSetting("AutoTestRandomSetting_Mix_Active")) {}

void TestObjCtrl::OnCreate() {
    TestLog::TestLogEnable(TestLog_Active);
    BuyIndepGameeTestEnable(BuyIndepGameTest_Active);
    // Create takes no flag, so the test is made here; the other tools are called either way and
    // get the flag as an argument.
    if (MachineNumber_Active) MachineNumberShow::Create();
    // Written even when the setting is off, which replaces whatever the store held.
    UserInterfaceInfo().IsAutoTestSetting_Fish = AutoTestSetting_Fish_Active;
    ExtraBetTestEnable(AutoTestRandomSetting_ExtraBet_Active);
    BuyIndepFreeTestEnable(AutoTestRandomSetting_BuyIndepFree_Active);
    MixTestObjInstantiate(AutoTestRandomSetting_Mix_Active);
}

}  // namespace gh
