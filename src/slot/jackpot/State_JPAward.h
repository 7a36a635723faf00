// The show of a shared jackpot, in any game: a pick among twelve prizes, then the amount counted into the credit.
// Enter it with manager.Enter<State_JPAward>(); it ends with the manager's ToResetState.
#pragma once

#include "core/PlayProbe.h"
#include "slot/State.h"
#include "slot/jackpot/Prizes.h"

namespace gh {

struct GameData;

class State_JPAward : public State {
public:
    using State::State;

    void Start() override;
    // It goes by the engine's frame time, once a frame, however the game ticks its states.
    void Update(float dt) override;

    // What a player in a hurry would tap now: a prize, then the way out. For a game's PlayProbe.
    std::optional<PlayProbe::Tap> NextTap() const;

protected:
    // Closes the show and goes back to the game.
    virtual void JP關閉();
    // An arcade table waits for every player's game end, which is repeated while the show holds this one up.
    virtual void KeepTableGoing();
    // Whether the tool plane's menu and exit are locked through the show. The race leaves them as its round has them.
    virtual bool LocksToolButtons() const { return true; }

    int gameEndWaitCount_ = 0;

private:
    enum class JPAwartStatus { ScreenMask, CardShow, InfomationSetting, CrossMoney, End, Closed };

    void StepMask();
    // Asks for the amount of a named jackpot.
    void 傳送獎項分數();
    void GetJPCompletedHandler(const GameData& data);

    JPAwartStatus status_ = JPAwartStatus::ScreenMask;
    JP prize_ = JP::None;
    bool pageShown_ = false;
    std::int64_t lastFrame_ = -1;
    double since_ = 0;  // when the timed step began
};

}  // namespace gh
