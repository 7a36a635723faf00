// LotusLad: fifteen lines on five reels of three, each paid from whichever end pays more, and an all-of-a-kind award
// for a board of one symbol and wilds. Lotuses that land fire at the lotus title, which fires frost back at the cells
// that turn wild; when whole reels turn, Mr Lee walks onto them and sets them alight. A third lotus opens free games
// whose lines the gold lotuses multiply by 2 or 4, with 7 more games for each red lotus of a third lotus in them.
#pragma once

#include "games/history/HistoryRound.h"
#include "games/slots/LotusLadRisen/Rules.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/SlotGame.h"

namespace gh::lotus_lad {

class LotusLad_QvGM : public SlotGame {
public:
    LotusLad_QvGM();

    Ref<Node> title;      // the lotus title, which the lotuses fire at and which fires back
    Ref<Node> titleHit;   // the flash over the title as each lotus's fire hits it
    Ref<Node> character;  // Mr Lee, for a whole reel that turns
    Ref<Node> allOfKind;  // the all-of-a-kind ribbon, with its amount
    Ref<Text> allOfKindAmount;
    Ref<Node> bigLotusGold;
    Ref<Node> changeBackdrop;         // a run of four behind three turned reels
    std::vector<Ref<Node>> reelFire;  // on each reel while Mr Lee attacks it
    std::vector<Ref<Node>> waterfalls;
    Ref<Animator> bgController;  // the free games' backdrop: its "FreeGaming" as more free games come
    Ref<Node> baffle;            // takes every tap on the game through the free games' opening

    int BallCount = 0;      // fire and frost in flight, or in their pause after the hit
    bool changing = false;  // the change show runs
    Evaluation evaluation;

    void OnStart() override;
    void 關閉中獎動畫() override;
    // Free games keep whatever song their own shows started; only the base game's is checked.
    bool CheckBGM() override;

private:
    void ShowFirstBoard() override;
    void Resume() override;
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    bool ReelsAtRest() const override { return reels->AtRest() && BallCount == 0; }
    void TickStates(float dt) override;
    void LocalUpdate() override;

    // --- Shows.cpp ---
    Routine ShowScore() override;
    void ShowWins() override;
    Routine FireLotuses(int reel);
    Routine Launch(std::string sprite, Ref<Node> from, Ref<Node> to, bool frost);
    Routine ChangeShow();
    Routine TurnWholeReels(const std::vector<int>& reelsTurned);
    void LightRunOfFour(int first);
    void TurnCells();
    Routine AllOfKindShow();
    Routine CountAndCelebrate(bool freeRound);
    Routine EntryShow();
    Routine ExitShow();
    Routine FinalCelebration();
    // Free games are counted from the spin that opens them, through their last round's show.
    bool FreeGamesCounted() const;

    Board first_;  // where the reels stop
    Board final_;  // what it turns into
    Lotuses lotuses_;
    int freeOdd_ = 1;           // the free games' multiplier
    bool reconnected_ = false;  // free games were taken up again and their opening not yet replayed
    bool bonusUiUp_ = true;     // the free games' box may show: not in the first 3.5 s of their opening
    bool fireballHit_ = false;
    bool frostHit_ = false;
    bool particleEnd_ = false;  // a ball of either kind has ended its pause after the hit, this round
    bool linesShown_ = false;
};

// What the reels show of a seat's last result as the store holds it: a round's final board, or the whole of a result
// stored alone, with a red lotus that turns gold as it was sent.
Board LastResultBoard(const CellMap& cells);

// What the records window shows of one of its records.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::lotus_lad
