// SunWyrm: 243 ways on five reels of three, a bet level that turns the mid symbols golden and unlocks the bowl's four
// prizes, bats that fly from the wilds, and ten free spins for three scatters. The round is the family's; here is
// where this game differs.
#pragma once

#include "games/slots/SunWyrm/Rules.h"
#include "games/slots/level_ways/LevelWaysGame.h"
#include "games/slots/level_ways/UncheckedSpins.h"

namespace gh::sun_wyrm {

class SunWyrm_QvGM : public LevelWaysGame {
public:
    SunWyrm_QvGM();

    void OnStart() override;
    // The developer's room, without the server: fifty bet units, a hundred to the credit, five levels, 20000 to play.
    void UseTestRoom();

    Ref<Node> dragon;                   // announces the free game while the reels of its trigger spin run
    Ref<Node> batNest;                  // where the bats fly
    std::vector<Ref<Node>> moneyTrees;  // stand beside the reels at a free spin's presentation
    double freeGameWin = 0;             // the trees show only from 50 on
    // Beside the bowl's coins, one per prize from the smallest: lit once the prize has turned up twice, and the one
    // found sparkling (its child "Spark") until the bowl closes.
    std::array<Ref<Node>, 4> prizeMarks;
    // A tap while the game is idle: the celebrations of the free game's end and of the bowl's prize end at once.
    // Cleared each time the game is idle again.
    bool SkipSpecialGameBigAward = false;

private:
    // The spin goes out whatever the credit; a bet that the server refuses leaves the game idle as it was.
    void 點擊命令() override;
    Routine WaitServer() override;
    bool HasResult() const override;

    void ShowFirstBoard() override;
    // Symbols 12 to 15 stand on a golden back of their own, which stays still while they play, and run past on it.
    void PaintCell(CellView& view, int cell) override;
    void DressPasser(int reel, int passer, int symbol);
    // Whenever the store holds a free game, the one whose last spin has been played too: its end board then shows at
    // the first idle.
    void Resume() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    void QuickResult() override;
    void FreeRunStart() override;
    Routine ShowScore() override;
    void ShowWins() override;
    // Only a symbol's win sounds; a bowl prize alone is left to the bowl.
    AudioTag WinSound() const override;
    // The win is settled whole, not counted up; a round with a bowl leaves the credit to the bowl. Then the round's own
    // win shows below the reels, its bowl prize left out, until the next spin or free game.
    Routine CountUp() override;
    Routine ShowFeatures() override;
    Routine ShowRetrigger() override;
    void 關閉中獎動畫() override;

    // The free game ends at the next idle, after the bowl of its last spin: the end board, then the celebration.
    void OnIdle() override;
    Routine Celebrate() override;
    // The prizes' panel shows once the bowl and the free game's boards are over, outside a free game, and hides as
    // the next round starts.
    Routine BeforeSpin() override;
    void StartRound() override;
    // Fifteen symbols at random, but for a dragon in the first reel, which is a carp.
    Board SetResult() const;
    Routine PlayLocalJackpot(int tier, double prize) override;
    Routine AfterLocalJackpot(double prize) override;
    Routine ShowFound(int prize, double amount) override;
    void AfterPick(std::vector<int>& deck, int tier, const std::vector<int>& picks) override;
    void HidePrizeMarks();
    Routine ShakeWithTheBowl();
    Routine OpenFreeGame() override;
    Routine EndFreeGame();
    Routine ShowSettlement() override;
    // Through the free game's end board the free game is over: a spin asked for then is paid.
    bool SpinsByItself() const override { return !endShown_ && LevelWaysGame::SpinsByItself(); }
    void ScatterSounds() const;
    // Starts the celebration that the win earns, showing `shown`; its seconds.
    float OpenCelebrateAnimation(double win, double shown);
    // Until the seconds have passed, or SkipSpecialGameBigAward.
    Wait countDown(float seconds);

    void MoneyTreeAnim(bool state);

    Routine AnnounceFreeGame();
    Routine FlyBats();
    Routine FlyBat(const Node& wild);
    void FillPool();
    int PoolSymbol() const;

    UncheckedSpins spins_;
    RoutineHandle announcement_;  // the dragon, which the start board waits for
    std::vector<int> pool_;       // what the reels show before the first result, by the level at the start
    bool endHeld_ = false;        // the last free spin has been played; its end board waits for the idle
    bool endShown_ = false;       // this idle has shown it
    bool scattersLit_ = false;    // the last result's scatter win has been shown
    bool boardClosed_ = false;    // the last board opened has faded out
    bool startBoardUp_ = false;   // the free game's start board has not yet gone
};

void BuildScene(Node& scene);

}  // namespace gh::sun_wyrm
