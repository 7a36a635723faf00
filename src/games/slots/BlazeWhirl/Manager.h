// BlazeWhirl: nine cells, each a reel of its own, that stop round the centre. A Feature symbol turns its neighbours
// again onto a second grid, and both grids pay. The BlazeWhirl symbol in the centre opens a free game: a round wheel
// grants the rounds, and before each round a fire wheel doubles or triples its wins, places Feature cells or casts
// wild rays. Free rounds start by themselves and cost nothing.
#pragma once

#include "base/Shared.h"
#include "games/history/HistoryRound.h"
#include "games/slots/BlazeWhirl/Rules.h"
#include "games/slots/BlazeWhirl/Sounds.h"
#include "games/slots/BlazeWhirl/Wheels.h"
#include "games/slots/classic/ClassicSlot.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/ClipSteps.h"
#include "slot/kit/SuspendedAuto.h"

namespace gh::blaze_whirl {

// What the round broadcast says beyond the common store. The fire-wheel mode of a free round is the store's SCWild_X,
// as the seat's restore also writes it.
struct BlazeRound : Shared<BlazeRound> {
    bool respun = false;  // SlotInfo_Frist holds this round's grid after the Feature re-spin
};

// The rows of the line-pay board, best first, in bet units; the Bell row shows what a Bell line pays.
inline constexpr std::array<double, 11> kOddTable{1000, 200, 100, 80, 50, 30, 20, 16, 12, 8, 1};
// The row of a line's symbol; the short cherry line has its own.
std::optional<int> OddRowOf(const Win& line);
// The keys of the whole-grid board's rows: all 7s, 8 down to 3 sevens, nine different, and nine alike.
inline constexpr std::array kGridRows{89, 88, 87, 86, 85, 84, 83, 91, 9};
inline constexpr int kNineAlikeRow = 9;
// The win-sound level of a grid's wins, -1 for none: what the best of them sounds like.
int SoundLevelOf(const Outcome& outcome, const Board& board, int mode, bool freeGame);
// The cells that a whole-grid award plays: those of its symbol for a count anywhere, the Wilds among them only while a
// free game runs; the Red7 and Blue7 cells for the 7s, every cell when all nine are 7s of one colour; every cell of
// nine alike or nine different.
Cells AwardArtCells(const Win& win, const Board& board, bool freeGameRuns);
// What the bet-record window shows of a round.
HistoryRound ReadRecord(const HistoryRow& row);

class BlazeWhirl_QvGM : public classic::ClassicSlot {
public:
    BlazeWhirl_QvGM();

    // --- Wired by the scene ---
    Ref<classic::AwardBoard> lineBoard;
    Ref<classic::AwardBoard> gridBoard;
    Ref<Node> wheelPanel;  // stands in for the grid board while a free game runs
    Ref<BlazeWheel> roundWheel;
    Ref<BlazeWheel> fireWheel;
    Ref<Text> wheelTitle;
    Ref<Text> roundsLeft;
    Ref<Text> freeTotalWin;  // with the rounds left, shown once the round wheel's result has stood
    Ref<Node> centreGlow;    // while the BlazeWhirl symbol comes to the centre
    Ref<Node> centreArt;     // the big BlazeWhirl over the centre, until the opening ends
    Ref<Node> burst;         // the opening's blast, and again once the rounds are known
    Ref<Node> oddsPop;       // "x2" or "x3" over the reels
    Ref<Text> oddsPopText;
    Ref<Node> oddFree;  // on the line board while its amounts are multiplied
    // A Feature cell's fire, whose clips "0" and "1" turn the cells again; the first of them raises the steps.
    std::array<Ref<Animator>, classic::kCellCount> flames;
    std::array<Ref<Node>, classic::kCellCount> rays;
    // The opening's clip "Z" raises its three steps; "Idel" is its rest.
    Ref<Animator> spinControl;
    ClipSteps opening;
    ClipSteps feature;
    // The free game's art.
    Ref<Node> freeEmbers;                   // over the free backdrop, for the whole free game
    std::array<Ref<Node>, 2> openingWings;  // beside the reels from the opening until the rounds are known
    Ref<Node> freeBanner;                   // over the reels once the rounds are known
    Ref<Animator> freeFrame;                // round the reels: "Y" comes in, "X" goes
    Ref<Node> openingTitle;                 // between the opening's last two steps
    Ref<Animator> roundWin;                 // the free round's win: "S" after its stop, "H" as the next starts
    Ref<Text> roundWinText;

    void OnStart() override;
    void OnFrame() override;
    void 押注變更() override { OddChange(); }
    void 點擊命令() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

private:
    void ShowFirstBoard() override;
    // --- The free game ---
    void Resume() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowSettlement() override;
    void BackToNormal();
    void BGMPlay();
    void BGMBacktoNormal();
    void FreeGameBGMCheck();
    void ChangeQuickImg();
    void GiveBackTurboAndAuto();
    void ShowFreeArt(bool on);
    // The opening's steps, in the order its clip raises them.
    void Step02();
    void Step03();
    void Step04();
    // The Feature fire's steps: it has burnt; the cells turn again; they stop; it is over.
    void FeatureStep01();
    void FeatureStep02();
    void FeatureStep03();
    void FeatureStep04();
    void BeginFeatureSteps(std::vector<int> turning);
    Routine FinishFeatureSteps();
    void ShowWheel(bool fire);
    // The centre's own symbol, hidden while the big BlazeWhirl art stands over it.
    void ShowCentreSymbol(bool on);
    void ShowCounters(bool on);
    void LocalUpdate() override;

    // --- Roll ---
    void StartRound() override;
    // Auto play with a count counts every round, free ones too; only a paid round costs the bet.
    void 局數計數() override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    Routine FireWheelRound();
    Routine StopRoundTheCentre();
    Routine FreeSetX23Anim(int factor);
    Routine FreeSetAnim(int symbol);
    Routine SetWildRay(std::vector<int> cells);
    Routine AnimPrize(int cell, bool feature);
    Routine AnimPrize23(int factor);
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void StopCell(int cell);

    // --- Score ---
    void FinalStep();
    Routine ShowScore() override;
    void ShowWins() override;
    void ShowGridWins(const Outcome& wins, const Board& board, bool dark);
    void CloseAllSame();
    void StartReelShow();
    Routine Opening();
    Routine FeatureRespin();
    Routine SpecialTitle(const Outcome& wins, const Board& board, float seconds);
    Routine CelebrateRound(double win);
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // --- The pay boards ---
    void OddChange();
    void FreeGameX23FlyInReel(int factor);
    bool IsFreeRound() const;

    int mode_ = kNoMode;      // of this free round, once checked
    std::vector<int> lamps_;  // the Feature cells of modes 3 and 4
    Board second_;            // the grid after the Feature re-spin, if there is one
    Outcome secondWins_;
    bool blazeWhirlPoz_ = false;  // the trigger lies in the centre: the stop waits for it
    bool needChange_ = false;     // the Feature cells of a free round land as Feature
    bool quick_ = false;          // the player stopped the reels
    bool animEnd_ = false;        // the reels' part of the show is over
    double freeLocalFeatureWin_ = 0;
    bool oddsMultiplied_ = false;
    bool shownInRate_ = false;     // the money unit that the pay boards are written in
    SuspendedAuto suspendedAuto_;  // turbo and auto play, off while the free game plays
    RoutineHandle reelShow_;
    RoutineHandle reelEnd_;          // sets animEnd_
    RoutineHandle finalStep_;        // after a quick stop
    RoutineHandle stopRun_;          // the reels' stop, up to its final step
    bool finalShown_ = false;        // the first grid's wins have come up
    bool reelShowStarted_ = false;   // the opening or the Feature re-spin has begun
    bool dark_ = false;              // the cells are dimmed under the wins
    int rollEnd_ = 0;                // the reels that have reported their stop this spin
    std::vector<int> featureCells_;  // that the Feature fire turns again
    Cells framed_;                   // the lit cells that are framed as well: not those of a line alone
};

}  // namespace gh::blaze_whirl
