// The manager of a betting table, and the states that every table's round has. The server leads:
//
//     State_ArtReset -> State_BetTime -> the game's own show -> State_RelutCalculation -> (State_JPAward) -> ...
//
// A game wires the planes, and writes the show: OpenAward enters its first state, and its last calls ShowResult.
#pragma once

#include <optional>
#include <vector>

#include "core/PlayProbe.h"
#include "games/arcade/TableSteps.h"
#include "games/arcade/panel/BetPlaneController.h"
#include "games/arcade/panel/Planes.h"
#include "net/protocol/RoomRecords.h"
#include "slot/QvGM_Base.h"
#include "slot/State.h"

namespace gh {

class TableGame;

// A game's own clock of bet time, announced: it counts down from `seconds` whatever the room's bet time, in whole
// seconds rounded to the nearest (half to even), sounds them as the server's count is sounded, and each of the two
// waits once betting has closed also ends after `wait` seconds without the server's state.
struct OwnBetClock {
    float seconds = 10;
    float wait = 1;
};

// Waits for the next bet time.
class State_ArtReset : public State {
public:
    State_ArtReset(StateManager& manager, TableGame& game) : State(manager), game_(game) {}
    void Start() override;
    void Update(float dt) override;

private:
    TableGame& game_;
    GameEndRepeater gameEnd_;
};

// Takes bets until the server's count reaches 0, then waits for the result.
class State_BetTime : public State {
public:
    State_BetTime(StateManager& manager, TableGame& game) : State(manager), game_(game) {}
    void Start() override;
    void Update(float dt) override;

private:
    enum class Step {
        BetPress,
        BetsClosing,
        ConnetInterNet_BetInfo,
        ConnetInterNet_SameStatus,
        SetBonusAndJackpot,
        NextOutState
    };

    void TakeBets(float dt);
    // The seconds left: the server's, or with the game's own clock those counted here since bet time began.
    float SecondsLeft(float dt);
    void Sound(int seconds);
    void Leave();

    // The game's own clock, announced, that counts bet time down here and ends the waits (`TableGame::ownClock`).
    const OwnBetClock* OwnClock() const;

    TableGame& game_;
    Step step_ = Step::BetPress;
    float nowTime_ = 0;
    float ownTime_ = 0;
    std::optional<int> soundedTime_;
};

// Shows the result plane, counts the win into the credit and reports the game end.
class State_RelutCalculation : public State {
public:
    State_RelutCalculation(StateManager& manager, TableGame& game) : State(manager), game_(game) {}
    void Start() override;
    void Update(float dt) override;

private:
    enum class Step { ReultWait, ReultCal, End };

    void EndGame();

    TableGame& game_;
    Step step_ = Step::ReultWait;
    WinTransfer transfer_;
};

class TableGame : public QvGM_Base, public PlayProbe {
public:
    struct Cues {
        AudioTag pleaseBet, stopBet, lastSeconds, timeUp;
        AudioTag eachSecond{};             // before the last seconds
        AudioTag countStep{}, countEnd{};  // the win's count-up: each step, and its end
    };
    // Seconds: the result plane before the win is counted, the pause after the count before the game end is
    // reported (at 0 it goes in the frame the count ends), the longest count, after which the rest goes at once, and
    // how long the bet panel stays up once the result is in, before the show, and the pause between the count's end
    // and the tip of closed bets, before which the round waits for no server state.
    struct Times {
        float resultWait = 5;
        float afterCount = 3;
        float countUpCap = 3;
        float resultIn = 0;
        float betsClosedWait = 0;
    };

    Cues cues;
    Times times;
    // On: the pause after the count is weighed before the frame's time is added to it, so that the game end goes no
    // sooner than the frame after the one in which the count is seen to have ended.
    bool gameEndAFrameAfterTheCount = false;
    // The count's step sound is played with every step, not only when it has fallen silent
    // (`WinTransfer::stepSoundEveryStep`).
    bool countStepSoundEveryStep = false;
    bool honoursFastTable = true;
    // Off: at a fast table the show is played all the same, and only the win is settled at once.
    bool fastTableSkipsShow = true;
    // Off: bet time is counted down here from the server's seconds at its start, unannounced, and betting closes when
    // that count ends. For developers; the round still moves on with the server's states.
    bool followsServerClock = true;
    // With the game's own clock (followsServerClock off), set: that clock is announced (`OwnBetClock`).
    std::optional<OwnBetClock> ownClock;
    // Off: the count's end leaves the exit alone, and the game locks it itself once the round is joined.
    bool locksExitAsBetsClose = true;
    // On: the bet panel comes back with the result plane and stays up while the next bet time is awaited; off, it is
    // hidden from the end of betting until the next bet time.
    bool betPanelBetweenRounds = false;
    // Off: the game gives the result plane the round's winners itself, as it learns them; on, they are given as the
    // result begins.
    bool resultPlaneWinnersAtResult = true;
    // Off: the result plane is not opened as the result begins; the game's own board stands alone over its scene.
    bool resultPlaneAtResult = true;
    // On: the result plane stays where it stands through the reset, for the game to move it away itself; off, it is
    // hidden as the round resets.
    bool resultPlaneThroughReset = false;
    // The tip of the wait for the next bet time, for a seat that took part in the last round or only watched it; one
    // whose stake fell short of the table's smallest start is told to wait for the other players.
    TipStatus resetTip = TipStatus::WaittingPlayer;
    // The tips once betting has closed: until all bets are in, then until the result is.
    TipStatus betsClosedTip = TipStatus::ConnectServer;
    TipStatus allBetsInTip = TipStatus::SameStatus;
    // The tip over the result; none leaves the plane closed.
    std::optional<TipStatus> resultTip = TipStatus::Result;

    // The seat panel may be left out.
    Ref<BetPlaneController> mBetPlaneController;
    Ref<BetClock> mBetClock;
    Ref<PlayerInfoController> mPlayerInfo;
    Ref<ResultPlaneController> ResultPlane;
    Ref<TipPlaneManager> Status;
    Ref<TableReadouts> mUIManager;

    StateManagerOf<State_ArtReset, TableGame> _s{*this};

    // --- What a game writes, in the order of a round ---

    // Puts the last round's show away.
    virtual void ResetArt() = 0;
    virtual void ShowHistory(const std::vector<HistoryInfo>& recent) = 0;
    // Each frame while the next bet time is awaited.
    virtual void OnWaitFrame() {}
    // Each frame that bet time could begin in; true holds it back a frame.
    virtual bool HoldsBetTime() { return false; }
    virtual void OnBetTime() {}
    // Each frame while bets are taken.
    virtual void OnBetFrame() {}
    // Whether the count of bet time is sounded yet: by default from its first second.
    virtual bool SoundsTheCount() const { return true; }
    // Once, when the count has reached 0.
    virtual void OnBettingClosed() {}
    // The result has come, and the bet panel is still up for `times.resultIn`.
    virtual void OnResultIn() {}
    // The result is in the stores.
    virtual void OnAllBetsIn() {}
    // Before the stakes of a player whose bet the server has refused are cleared.
    virtual void LogSitOut() const;
    virtual void OpenAward() = 0;
    // For the result plane, which is shown next.
    virtual std::vector<int> WinningFields() const = 0;
    virtual void OnResult() {}
    // The tip over the result plane, asked once OnResult has run: by default `resultTip`.
    virtual std::optional<TipStatus> ResultTip() const { return resultTip; }
    // By default the result plane is shown for `times.resultWait` before the win is counted.
    virtual bool ReadyToCount(float waited) const { return waited >= times.resultWait; }
    virtual void OnCountUp() {}
    // Each frame between the end of the count and the game end, with the seconds since the count ended.
    virtual void OnAfterCount(float /*waited*/) {}
    // The jackpot show, when the round has won one.
    virtual void OpenJackpot();
    // By default each winning field's stake times its odds. Only the probe reads it: the server's win is the one paid.
    virtual double WorkOutWin() const;

    void ShowResult() { _s.Enter<State_RelutCalculation>(*this); }
    // Stops the game's time and its sounds.
    static void PauseGame(bool pause);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool IsAtRest() const override;
    int PaidRounds() const override { return paidRounds_; }
    std::optional<Tap> NextStakeTap() const override;
    std::optional<Tap> NextFeatureTap() const override;
    double ShownCredit() const override { return mUIManager->ShownCredit(); }
    double ServerWin() const override { return serverWin_; }
    double LocalWin() const override { return localWin_; }

private:
    friend class State_BetTime;
    friend class State_RelutCalculation;

    bool HasTimeToBet() const;

    int paidRounds_ = 0;
    bool roundCounted_ = false;
    double serverWin_ = 0;
    double localWin_ = 0;
};

}  // namespace gh
