// A second state machine, for games whose states run in timed sub-steps. The manager's own machine stays beside it
// and hosts the jackpot show.
#pragma once

#include "slot/Slot_QvGM_Base.h"

namespace gh::Tritonix {

class Tx_StateMachine;

// The checks that it doesn't have are those of the manager and of RoundChecks.h.
class Tx_BaseState {
public:
    Tx_BaseState(std::string name, Tx_StateMachine& stateMachine, Slot_QvGM_Base& game);
    virtual ~Tx_BaseState() = default;

    virtual void Enter();
    // Each frame; a state adds the frame's time to `wait` here.
    virtual void UpdateLogic() {}
    // At the end of each frame.
    virtual void UpdatePhysics() {}
    virtual void Exit() {}

    virtual bool CanNext() const { return wait > waitEnd; }
    // Goes on to the next sub-step, which may act after `pause` seconds.
    virtual void NextStep(float pause);

    // Unlike the manager's, these leave the exit alone.
    virtual void FreeRunStart();
    virtual void FreeRunEnd();
    // Compares without rounding.
    bool CheckWinCredit() const;
    // In a free game it counts up to the free game's total.
    bool CheckArtWinCredit(bool End) const;
    // Of the spin's win, and of the free game's.
    static int GetAwardShowType();
    static int GetBonusAwardShowType();

    const std::string name;
    Tx_StateMachine& stateMachine;
    Slot_QvGM_Base& mQvGM;
    float wait = 0;
    float waitEnd = 0;
    int step = 0;
};

class Tx_StateMachine : public Component {
public:
    // The state that is left lives until the next frame.
    void ChangeState(std::unique_ptr<Tx_BaseState> newState);
    Tx_BaseState* currentState() const { return current_.get(); }

    void OnStart() override { ChangeState(GetInitialState()); }
    void OnFrame() override;
    void OnLateFrame() override;

protected:
    virtual std::unique_ptr<Tx_BaseState> GetInitialState() { return nullptr; }

private:
    std::unique_ptr<Tx_BaseState> current_;
    std::vector<std::unique_ptr<Tx_BaseState>> left_;
};

}  // namespace gh::Tritonix
