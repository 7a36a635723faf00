// NovaLounge: ten lines on five reels of three that may win from reel 0, 1 or 2, and after every win the winning
// reels respun, a request each, until a spin wins nothing. Coffee cups collected over the chain open free games,
// which can also be bought.
#pragma once

#include "games/slots/NovaLounge/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotGame.h"

namespace gh::nova_lounge {

class NovaLounge_QvGM : public SlotGame {
public:
    NovaLounge_QvGM();

    Ref<BuyPanel> indepGameManager;
    Ref<LampRow> cups;              // the collect board: three cups a board
    Ref<Node> collectBoard;         // plays "CollectKanban" as it takes in a full board
    Ref<Text> horizontalScatter;    // cups collected in the chain
    Ref<Text> horizontalTitleSpin;  // free games the cups would give
    // The look of a bought free game: its mark, the base background's, and the reels' background.
    Ref<Node> buyGameInFreeGameUI;
    Ref<Node> buyBackdrop;
    Ref<Node> buyReelBack;
    Ref<Node> indepTransitional;        // plays as a purchase is confirmed
    Ref<Node> freeReelBack;             // the reels' background in a free game that was not bought
    Ref<Node> wave;                     // sweeps over the screen as the free game comes and goes
    Ref<Node> horizontalMultiplierSFX;  // over the free game's multiplier, as a free spin starts
    Ref<Node> spinPlus;                 // behind the free spins left, as their count rises from 0 to 1
    // Two decorations over the top of the reels, kept by the system's own node above the scene, and gone with the game.
    Ref<Node> Title;
    Ref<Node> Canopy;

    bool respin = false;         // the spin that is out, or being shown, is a respin
    ReelMarks deepLine{};        // reels of a winning run in the last spin: the next respin moves them
    ReelMarks beforeDeepLine{};  // the reels the respin that is out moves

    // Test mode: a scatter-marked symbol is drawn where a draw from 0 to 10 exceeds this.
    float coutnumber = 10;

    bool CheckDeepLine() const;
    // What the lines' wins are multiplied by.
    double LineMultiplier();
    // Test mode's board in place of the server's: every cell drawn, or on a respin the winning reels moved down.
    Board SetResult() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override;
    void 點擊命令() override;

private:
    void ShowFirstBoard() override;
    void SendBet() override;
    void OnIdle() override;
    void Resume() override;
    Routine BeforeSpin() override;
    // The box flares as its spins rise from 0 to 1.
    void LocalUpdate() override;
    bool SpinsByItself() const override { return CheckDeepLine() || freeGame.bonusTime; }
    // A respin that is owed goes out before auto play is looked at: it costs nothing, so auto play goes on through it.
    bool CheckAutoContinue() override { return CheckDeepLine() || SlotGame::CheckAutoContinue(); }
    bool NextSpinIsFree() const override { return CheckDeepLine() || SlotGame::NextSpinIsFree(); }
    void RollStart() override;
    Board ResultBoard() const override { return TsetStaticVar ? SetResult() : SlotGame::ResultBoard(); }
    void 局數計數() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    // A press stops a spin's reels at once; a respin's reels end their own motion.
    void QuickResult() override;
    void OnReelLanded(int reel) override;
    void PaintCell(CellView& view, int cell) override;
    Routine ShowScore() override;
    Routine FillCups();
    void SkipShow() override;
    void 關閉中獎動畫() override;
    void CollectBoard();
    // The win counts up to the round's so far: a chain's, and in a free game everything since its chain began.
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    Routine CelebrateFreeGame();
    void PlayWave();
    void ShowFreeReelBack();
    void BirdSound();
    void DoForward();
    // The counter, and unless told otherwise the cups on the board.
    void ShowCups(int collected, bool lamps = true);
    void ShowSpinsToWin();
    void ShowBoughtLook();

    int cupsBefore_ = 0;  // collected in the chain before this spin
    int cupsLastSpin_ = 0;
    RoutineHandle cupsFilling_;
    int cupsFilled_ = 0;      // of the spin's cups, those that have filled
    bool boardFull_ = false;  // the board's three cups are full and it has not taken them in
    double chainWin_ = 0;
    double roundWin_ = 0;       // the chain's so far, or the free game's and the chain's that won it
    double lineWin_ = 0;        // this spin's lines, known as its reels start
    bool lineWinShown_ = true;  // the box shows lineWin_: from the win show of a spin whose lines win, to the next spin
    int shownSpins_ = 0;        // the box's count of spins, as it last read in a free game
    bool creditReported_ = false;  // the round that has ended here was reported with its credit, and won no jackpot
    bool firstBoard_ = false;      // the board the scene opens on is being shown
    std::int64_t birdCycle_ = -1;  // of the game's time, in which a bird last had its chance
    bool boughtLook_ = false;
    // From the settlement's opening until half a second into the free game's celebration: nothing may be bought yet.
    bool closingFreeGame_ = false;
    // From a purchase's confirmation until the settlement of the free game it bought.
    bool boughtSeries_ = false;
    bool freeReelBackWaits_ = false;  // the free game's panel is up, its reels' background not yet
    RoutineHandle buyReelBackTimer_;
};

void BuildScene(Node& scene);

}  // namespace gh::nova_lounge
