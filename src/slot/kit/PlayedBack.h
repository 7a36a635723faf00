// A slot whose result may bring the boards of the spins that follow it. The first board is played as it came; the
// others are played back one by one, each a round of its own with its idle, roll and score and its own game end, but
// with no request and no charge.
#pragma once

#include "slot/kit/SlotGame.h"

namespace gh {

class PlayedBackGame : public SlotGame {
public:
    Routine WaitServer() override;
    void RollStart() override;
    void 局數計數() override;

protected:
    // The boards of a result that has just come in, the first included; by default the whole cell map.
    virtual std::vector<Board> ResultBoards() const;

    // 0 on the first board of a result, then 1 to Steps() on the boards played back.
    int Step() const { return step_; }
    int Steps() const { return std::max(static_cast<int>(boards_.size()) - 1, 0); }
    bool PlaysBack() const { return step_ >= 1; }
    bool HasNextStep() const { return step_ < Steps(); }
    // The round shows the last board of its result (or its only one).
    bool IsLastStep() const { return step_ == Steps(); }
    const std::vector<Board>& Boards() const { return boards_; }

    // A seat taken up again while a result's boards were being played back: the store holds that result, so the next
    // round plays it once more from its first board, by itself, with no request and no charge, counting its win up
    // from the credit before it to the credit that the server has already paid.
    void ReplayStoredResult() { replay_ = true; }
    bool ReplayPending() const { return replay_; }

    // The credit shown while the boards are played back: a new idle state would show the server's, which includes
    // what the round has yet to show. By default the credit after the round's stake.
    void HoldShownCredit(double credit) { heldCredit_ = credit; }
    void OnIdle() override;

    bool SpinsByItself() const override { return replay_ || HasNextStep() || SlotGame::SpinsByItself(); }
    void StartRound() override;
    Board ResultBoard() const override { return boards_.at(step_); }

private:
    std::vector<Board> boards_;
    int step_ = 0;
    bool replay_ = false;     // the next round is the stored result's
    bool replaying_ = false;  // this round is
    double heldCredit_ = 0;
};

}  // namespace gh
