// SunnyPoult: 243 ways with the 福倒 as wild, straights of five on the total bet, a bet level that gilds four symbols
// and unlocks the egg jackpot's four prizes, and 10, 15 or 20 free spins. The round is the family's; here is where
// this game differs.
#pragma once

#include "games/slots/SunnyPoult/Rules.h"
#include "games/slots/level_ways/LevelWaysGame.h"

namespace gh::sunny_poult {

class SunnyPoult_QvGM : public LevelWaysGame {
public:
    SunnyPoult_QvGM();

    void OnStart() override;

    std::array<Ref<Node>, 4> goldIcons;  // the golden symbols, lit from levels 2 to 5

protected:
    void OnIdle() override;
    void Resume() override;
    void StartRound() override;
    // A free game taken up again waits for the first tap; its later spins start by themselves.
    bool SpinsByItself() const override;
    // A round that wins tells the server so once it has been shown; a round with an egg jackpot at the eggs' end.
    std::optional<bool> GameEndAfterScore() const override;

    Outcome Evaluate(const Board& board) override;
    // The free game is announced as the round that wins it begins to be scored. The eggs, or the jackpot show, wait
    // half a second more for a round that has a win of its own.
    Routine ShowScore() override;
    // The win and the credit keep their figures for 0.8 s of the score, half a second in auto play, and then take
    // their final values at once; in turbo, or for a round that wins nothing, they take them at once, and the score
    // waits half a second longer for the celebration. A skip ends the wait.
    Routine CountUp() override;
    float RoundCelebrationHold() const override;
    Routine PlayLocalJackpot(int tier, double prize) override;
    // The free game begins once its announcement is over: it shows 4 s, and the first free spin starts 1.4 s after it
    // has closed.
    Routine OpenFreeGame() override;

private:
    void LightGoldIcons();
    int PoolSymbol() const;
    Routine Announce(int spins);

    bool resumedWaiting_ = false;
    bool figuresAtOnce_ = false;
    RoutineHandle announcement_;
    int goldLevel_ = 0;
};

void BuildScene(Node& scene);

}  // namespace gh::sunny_poult
