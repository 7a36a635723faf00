// Stand-ins for building a test scene by hand: a screen manager, a game manager and a reset state that only log or
// forward, and a component that starts the hall's loader.
#pragma once

#include "core/UIManager.h"
#include "resources/QvMainAssetBundle.h"
#include "slot/SlotStates.h"

namespace gh::tools {

class Test : public UIManager {
public:
    void MuteControlButton() override { LogDebug("changeMusic"); }
    void MoneyUnitChange() override { LogDebug("changeRate"); }
    void ExitHome() override { LogDebug("Exit,BachToGameHall"); }
};

class TestQvGM : public Slot_QvGM_Base {
public:
    void A() {
        TestA();
        OnStart();
        TestB();
    }
    void TestA() override { LogDebug("QvGM_Test_TestA"); }
    // Hides the framework's, and logs what TestA does.
    void TestB() { LogDebug("QvGM_Test_TestA"); }
};

// Starts as soon as it is made.
class Slot_State_ResetTest : public Slot_State_Reset {
public:
    Slot_State_ResetTest(StateManager& manager, Slot_QvGM_Base& game) : Slot_State_Reset(manager, game) {
        Slot_State_Reset::Start();
    }
};

class QvTestMode : public Component {
public:
    bool IsTest = false;
    Template HallAssetBundle;  // must add a QvMainAssetBundle
    Template GameAssetBundle;
    Ref<QvMainAssetBundle> mQvMainAssetBundle;

    void OnCreate() override {
        if (!IsTest) return;
        mQvMainAssetBundle = GetNode().Instantiate(HallAssetBundle).Get<QvMainAssetBundle>();
        GetNode().Instantiate(GameAssetBundle);
        StartRoutine(mQvMainAssetBundle->ReourceStart());
    }
};

}  // namespace gh::tools
