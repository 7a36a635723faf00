// A stand-alone harness for a test scene: a machine of three states of its own (reset, roll, score) plays random boards
// through Sirocco's reels, its rules and its win show, worked by one button, without the server's rounds and without
// the slot framework's states. Its log lines go to the developers' log.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace gh::sirocco {

class Sirocco_QvGM;
class SiroccoStandAloneGM;
class SimpleStateMachineSystem;

// What the three states share; the scene sets its values.
struct SimpleData {
    bool IsQuick = false;  // rolls stop at once
    bool IsAuto = false;   // the reset state rolls on by itself while spins or respins remain
    bool GoRoll = false;
    bool GoScore = false;
    bool GoReset = false;
    bool BetLock = false;  // a batch of spins is being played
    int SpinTimeLeft = 0;
    float RollOverWaitingTime = 0.5f;    // seconds after the reels stand
    float AnimationOverWaitTime = 0.5f;  // seconds after the win show
};

// The single steps, as a developer's buttons call them; the states use them too.
class DebugTest : public Component {
public:
    Ref<Sirocco_QvGM> QvGM;

    void TestReelRoll();
    void TestQuickRoll();
    void TestRadomResult();
    // Judges the reels' board on all twenty lines and logs each winning line.
    void TestWinCalculate();
    void TestPlayWinAni();
    void TestStopWinAni();

    static std::string_view SymbolName(int symbol);
};

class SimpleState {
public:
    SimpleState(SimpleStateMachineSystem& machine, SimpleData& data) : StateMachineSystem(machine), Data(data) {}
    virtual ~SimpleState() = default;
    virtual void OnStateEnter() {}
    virtual void OnStateUpdate(float) {}
    virtual void OnStateExit() {}
    virtual void OnStateClick() {}

protected:
    SiroccoStandAloneGM& GM() const;
    DebugTest& Debug() const;
    int RespinsLeft() const;

    SimpleStateMachineSystem& StateMachineSystem;
    SimpleData& Data;
};

class SimpleStateMachineSystem {
public:
    struct Transition {
        std::function<bool()> Condition;
        SimpleState* ToState;
    };

    void AddTransition(SimpleState* from, SimpleState* to, std::function<bool()> condition);
    void StateMachineInit(SimpleState* state, SiroccoStandAloneGM& gm);
    // The transitions first, then the update of the state that is current after them.
    void StateMachineUpdate(float dt);
    void StateMachineOnClick();
    void CheckStateTransition();
    void StateTransition(SimpleState* to);

    SiroccoStandAloneGM* GM = nullptr;
    SimpleState* CurrentState = nullptr;
    std::map<SimpleState*, std::vector<Transition>> TransitionMap;
};

class SimpleReSetState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override;
    void OnStateClick() override;
    void OnStateExit() override;
};

class SimpleRollState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override;
    void OnStateUpdate(float dt) override;
    void OnStateClick() override;
    void OnStateExit() override;

    float Timer = 0;
    float RollOverWaitingTime = 0;
    bool RollIsOver = false;
    bool SkipRoll = false;
};

class SimpleScoreState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override;
    void OnStateUpdate(float dt) override;
    void OnStateClick() override;
    void OnStateExit() override;

    float Timer = 0;
    float AnimationOverWaitingTime = 0;
    bool SkipAnimation = false;
    bool Animating = false;
};

// Goes in the scene beside the game's manager, and plays from the reset state as it is made.
class SiroccoStandAloneGM : public Component {
public:
    Ref<DebugTest> DebugTester;
    Ref<Sirocco_QvGM> SiroccoGM;
    SimpleData Data;
    SimpleStateMachineSystem SMSystem;
    SimpleReSetState ResetState{SMSystem, Data};
    SimpleRollState RollState{SMSystem, Data};
    SimpleScoreState ScoreState{SMSystem, Data};

    void OnCreate() override;
    void OnFrame() override;

    // The one button: spin, hurry, go on.
    void OnClick();
    // Adds a batch of spins, unless one is being played.
    void Bet10Spin(int times);
};

}  // namespace gh::sirocco
