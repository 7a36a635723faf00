// The round of the super-wild slots on the second state machine. Each state names itself after the game
// ("ShireOutlaw_RollRun"); the manager routes a tap by the state it is in.
//
//     Reset_AutoCheck -> Reset_StartWait -> RollRun -> [Free_Again] -> [ScoreAnimation_Arrow] -> ScoreAnimation_Award
//         -> [ScoreAnimation_Bigwin] -> ScoreAnimation_End -> Reset_AutoCheck, JP, Free_Start or Free_End
//     Free_Start -> Reset_AutoCheck;  Free_End -> ScoreAnimation_Bigwin (the free game's) -> ScoreAnimation_End
#pragma once

#include "slot/Tx_StateMachine.h"

namespace gh::super_wild {

class SuperWildGame;

class SuperWild_StateMachine : public Tritonix::Tx_StateMachine {
public:
    Ref<SuperWildGame> mQvGM;

    // The manager begins the round once it has taken up a running free game.
    void OnStart() override {}
    void Begin() { ChangeState(GetInitialState()); }

protected:
    std::unique_ptr<Tritonix::Tx_BaseState> GetInitialState() override;
};

class SuperWildState : public Tritonix::Tx_BaseState {
public:
    SuperWildState(std::string_view suffix, SuperWild_StateMachine& machine);

    SuperWild_StateMachine& _sm;
    SuperWildGame& game;

protected:
    template <class S, class... Args>
    void Go(Args&&... args) {
        _sm.ChangeState(std::make_unique<S>(_sm, std::forward<Args>(args)...));
    }
    // The stepped states: the frame's time, and whether the step may run.
    bool Stepping();
};

class Reset_AutoCheck : public SuperWildState {
public:
    explicit Reset_AutoCheck(SuperWild_StateMachine& machine) : SuperWildState("Reset_AutoCheck", machine) {}
    void Enter() override;
    void UpdateLogic() override;
    bool requested = false;  // the spin was asked for without a tap
};

class Reset_StartWait : public SuperWildState {
public:
    explicit Reset_StartWait(SuperWild_StateMachine& machine) : SuperWildState("Reset_StartWait", machine) {}
    void Enter() override;
};

class RollRun : public SuperWildState {
public:
    explicit RollRun(SuperWild_StateMachine& machine) : SuperWildState("RollRun", machine) {}
    void Enter() override;
    void UpdateLogic() override;

private:
    float reelTime = 0;
};

class ScoreAnimation_Arrow : public SuperWildState {
public:
    explicit ScoreAnimation_Arrow(SuperWild_StateMachine& machine) : SuperWildState("ScoreAnimation_Arrow", machine) {}
    void Enter() override;
    void UpdateLogic() override;
};

class ScoreAnimation_Award : public SuperWildState {
public:
    explicit ScoreAnimation_Award(SuperWild_StateMachine& machine) : SuperWildState("ScoreAnimation_Award", machine) {}
    void Enter() override;
    void UpdateLogic() override;
    void Exit() override;
};

class ScoreAnimation_Bigwin : public SuperWildState {
public:
    ScoreAnimation_Bigwin(SuperWild_StateMachine& machine, bool bonus)
        : SuperWildState("ScoreAnimation_Bigwin", machine), Bonus(bonus) {}
    void Enter() override;
    void UpdateLogic() override;
    void Exit() override;

    float AnimRunTime = 0;
    float AwardTime = 0;
    const bool Bonus;
};

class ScoreAnimation_End : public SuperWildState {
public:
    explicit ScoreAnimation_End(SuperWild_StateMachine& machine) : SuperWildState("ScoreAnimation_End", machine) {}
    void UpdateLogic() override;

private:
    float AnimRunTime = 0;
};

class JP : public SuperWildState {
public:
    explicit JP(SuperWild_StateMachine& machine) : SuperWildState("JP", machine) {}
    void UpdateLogic() override;
};

class Free_Start : public SuperWildState {
public:
    explicit Free_Start(SuperWild_StateMachine& machine) : SuperWildState("Free_Start", machine) {}
    void Enter() override;
    void UpdateLogic() override;
    void Exit() override;
};

class Free_Again : public SuperWildState {
public:
    explicit Free_Again(SuperWild_StateMachine& machine) : SuperWildState("Free_Again", machine) {}
    void Enter() override;
    void UpdateLogic() override;
    void Exit() override;

private:
    void ToArrowsOrLines();
};

class Free_End : public SuperWildState {
public:
    explicit Free_End(SuperWild_StateMachine& machine) : SuperWildState("Free_End", machine) {}
    void Enter() override;
    void UpdateLogic() override;
    void Exit() override;
};

}  // namespace gh::super_wild
