// SunnyPoult: 243 ways with the 福倒 as wild, straights of five on the total bet, a bet level that gilds four symbols
// and unlocks the egg jackpot's four prizes, and 10, 15 or 20 free spins. The round is the family's; here is where
// this game differs.
#pragma once

#include "core/ui/MoneyController.h"
#include "engine/widgets/Image.h"
#include "games/slots/SunnyPoult/Rules.h"
#include "games/slots/level_ways/LevelWaysGame.h"
#include "slot/Utilities.h"

namespace gh::sunny_poult {

class SunnyPoult_QvGM : public LevelWaysGame {
public:
    SunnyPoult_QvGM();

    void OnStart() override;
    void OnFrame() override;
    // A press that reaches the game is remembered until the round's score has ended.
    void 點擊命令() override;
    void 關閉中獎動畫() override;

    // The four symbols that the level gilds, firecracker, ingot, dragon and rooster: from levels 2 to 5 each in turn
    // shows its golden form on the lit back, before that its plain form on the plain one.
    std::array<Ref<Image>, 4> goldIcons;
    std::array<Ref<Image>, 4> goldBacks;
    Ref<Node> goldBoard;         // their board, hidden from a round's result until the next round may be asked for
    Ref<Node> treasureBox;       // the nest of golden eggs, put away in free games and while its eggs are picked
    Ref<MoneyController> coins;  // fly out of the wilds
    Ref<Node> playPanel;         // the bet bar, put away while the eggs are picked
    Ref<_VirtualPanelControl> virPanel;  // the developer's board, which the key C shows and hides

protected:
    // Without a last board, random symbols of level 1's base game.
    void ShowFirstBoard() override;
    // The board of golden symbols follows the level, and hides from a round's result until the next round may be
    // asked for, and through counted auto play.
    void TickStates(float dt) override;
    // A free game left with spins takes them up; one whose spins have all been played shows its result at once. Either
    // way its box counts on from the seat's total less the win of the spin that won the free game.
    void Resume() override;
    void StartRound() override;
    // A free game taken up again waits for the first tap; its later spins start by themselves.
    bool SpinsByItself() const override;
    // A tap that stops the reels at once also stops the hints of the lanterns that follow the first.
    void QuickResult() override;
    // The score comes 0.6 s after the last reel has been told to stop, once every reel has landed.
    bool ReelsAtRest() const override;
    // A reel that carries on a chain of lanterns from the first one, as it lands: the lantern's sound, its lowest
    // lantern opening and, unless in turbo, the hint sound and frame for 2 s.
    void OnReelLanded(int reel) override;
    // A winning cell shows its frame; of them only the lanterns and the wilds of a paying run play their effect. Unless
    // the first reel shows a lantern, every wild plays its effect for a second and then stops, a winning one keeping
    // its frame. Outside a free game each wild sends coins up to the top of the screen.
    void ShowWins() override;
    // The score tells the server itself that a round which wins has been shown, as its wait ends and before the eggs
    // or the jackpot show; a round with an egg jackpot says so at the eggs' end, and a round that wins nothing never.
    std::optional<bool> GameEndAfterScore() const override;
    // The win sounds only for a round that wins more than a hundredth of its own.
    AudioTag WinSound() const override;

    // The named prize's own amount, as its label shows it, is held back and paid by the eggs, whatever the server's
    // win holds of it.
    double LocalJackpotPool() const override;
    Outcome Evaluate(const Board& board) override;
    // The free game is announced as the round that wins it begins to be scored, with the count of our own scoring; one
    // that the server does not grant is announced all the same, and no spin starts until the announcement is over. The
    // eggs, or the jackpot show, wait half a second more for a round that has a win of its own; the server has been
    // told of the round before that wait. A round that brings the server's jackpot as well plays its eggs here, before
    // the jackpot show.
    Routine ShowScore() override;
    Routine BeforeSpin() override;
    // The win and the credit keep their figures for 0.8 s of the score, half a second in auto play, and then take
    // their final values at once; in turbo, or for a round that wins nothing, they take them at once, and the score
    // waits half a second longer for the celebration. A skip ends the wait; a press since the last round's score, the
    // one that started this round too, leaves the celebration no wait at all. The round's own win then shows in large
    // figures over the reels, a free spin's too, until the next spin, or until the score ends where eggs follow; in a
    // free game the box takes it as well.
    Routine CountUp() override;
    float RoundCelebrationHold() const override;
    // The base song comes back as the result of the free game shows, if a celebration had replaced it. The free game's
    // box closes with the result, 1.3 s before the free game ends.
    Routine ShowSettlement() override;
    // Three alike: 2 s later the other eggs open, with JP_END; 2 s after that the egg song stops and the prize shows,
    // with JP_award, for 4.2 s.
    Routine ShowFound(int prize, double amount) override;
    // The first egg opens by itself 5 s into the visit's first eggs, its count-down showing all along; in the later
    // games of the visit 7 s in, the count-down showing over its last 5 s.
    float FirstPickWait() const override;
    // The bet bar goes 2 s into the eggs and comes back with their end.
    Routine PlayLocalJackpot(int tier, double prize) override;
    // The free game begins once its announcement is over: it shows 4 s, and the first free spin starts 1.4 s after it
    // has closed.
    Routine OpenFreeGame() override;

private:
    void LightGoldIcons();
    void TakeUpFigures();
    int PoolSymbol() const;
    Routine Announce(int spins);
    Routine CoinsFrom(int cell);
    bool ContinuesLanterns(int reel) const;
    Routine WildsForASecond();
    void StopWildsForASecond();

    int freeGamesScored_ = 0;
    bool resumedWaiting_ = false;
    bool takenUp_ = false;  // the free game was taken up again as the scene opened
    bool figuresAtOnce_ = false;
    bool pressed_ = false;  // a press has reached the game since the last round's score ended
    bool stoppedAtOnce_ = false;
    bool announcedBox_ = false;
    bool resultClosing_ = false;  // the free game's result has closed, and the free game not yet ended
    bool roundOpen_ = false;      // from a round's start until the next may be asked for
    bool eggsFound_ = false;      // an egg game of this visit has found its prize
    RoutineHandle announcement_;
    Cells playing_;  // the lit cells that play their effect: the lanterns and wilds of a paying run
    Cells wilds_;    // the wilds that play their effect for a second
    RoutineHandle wildsForASecond_;
    int goldLevel_ = 0;
    double lastToldToStop_ = 0;
};

void BuildScene(Node& scene);

}  // namespace gh::sunny_poult
