// LotusLadRisen2, played upright: fifteen lines paid from both ends on five reels of three cells, each cell a reel of
// its own. A board of one symbol and wilds pays that symbol's all-of-a-kind award, StoneSage wilds multiply the win
// from two on, and some boards change after they land: fireballs rise from the StoneSage wilds, a character enters and
// the cells turn, a whole reel at once in a Big or VeryBig change. Three, four or five scatters win 7, 14 or 21 free
// games, which can be won again.
#pragma once

#include "games/slots/LotusLadRisen2/Rules.h"
#include "slot/kit/Banner.h"
#include "slot/kit/SlotGame.h"

namespace gh::lotus_lad_risen2 {

class LotusLadRisen2_QvGM : public SlotGame {
public:
    LotusLadRisen2_QvGM();

    bool BonusTime = false;  // free games are running on screen
    bool changing = false;   // the change plays; it can't be skipped
    // In test mode, from the setting of the same name: the next spin starts the free game's counts.
    bool chk_ScatterAward = false;
    // Off-line switch, from the setting of the same name: a tapped spin plays `cResult` (15 cell codes, from the
    // setting of that name), or else random codes 1 to 4, without asking the server, and pays nothing.
    bool Ting = false;
    Board cResult;
    Evaluation evaluation;

    Ref<Node> paytable;   // the all-of-a-kind awards at the bet, outside free games and changes
    Ref<Node> allOfKind;  // the banner of an all-of-a-kind board
    Ref<Node> character;  // the change's figures, which enter in a change and fade after a Lotuslad or wild board
    Ref<Node> stoneSage;  // in it, the change-card figure: it walks in as a change starts and waits at its end
    Ref<Node> lotusLad;   // in it, the figure that strikes in a VeryBig change
    Ref<Node> expand;     // over the reel of a Big or VeryBig change
    Ref<Node> gathering;  // where the fireballs meet
    // Behind the stage through a big win's show: the all-of-a-kind scenery, or the normal one.
    Ref<Node> bigWinBackdrop;
    std::vector<Ref<Node>> lights;  // by cell: the light over a StoneSage wild while a win is shown

    // A line's cells animate in their frames, scatters animate unframed, and StoneSage wilds light up.
    void Highlight(CellView& view, int cell, bool on);

    void OnCreate() override;
    void OnStart() override;
    void 點擊命令() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;
    // Both boards of the last spin are emptied before the bet goes out, so that a spin dealt off-line lands on no
    // board of an earlier one.
    Routine WaitServer() override;

private:
    void Resume() override;
    void StartRound() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override { return BonusTime; }
    void RollStart() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    // A tap in the score only asks for the skip; the show's own timers run on, so that a celebration ended by it
    // closes with its art.
    void SkipShow() override {}

    // --- Shows.cpp ---
    Routine ShowScore() override;
    Routine ChangeCard();
    // Fireballs from each cell to where they meet, or back to the cells; they stay until ClearFireballs.
    void Fireballs(const Cells& cells, bool rising);
    void ClearFireballs();
    // After the scatters' wait: the figure of a Lotuslad or wild board fades, and the all-of-a-kind title plays.
    Routine AllOfKindShow(float after);
    void TurnCells(const Cells& cells);
    Routine FreeGameStart();
    Routine FreeGameEnd();
    Routine HoldCelebration(float seconds, bool skippable);
    void StartCelebration(int rank, float seconds, double win);

    Board SetResult() const;

    bool inFreeGameState_ = false;  // a free game's opening or closing is on show; a tap asks it to skip
    Board tingCodes_;               // the board of a spin played off-line, while it is shown
    Board landed_;                  // symbols as the reels land, when the board changes
    Board final_;
    Cells lineCells_;  // the cells of the lines being shown
    std::vector<Ref<Node>> fireballs_;
    int times_ = 0;  // the free games that the transition tells, as the last count of scatters that won some left it
};

// The free games' transition: the free games won, "7", "14" or "21", as they start or as more are added.
BannerText TransitionText(int times, bool more);
// The end panel's game win is drawn narrower as it grows longer than eight characters.
float GameWinWidthScale(std::string_view text);
// The end panel: the game win, the feature win and the whole series' win.
BannerText EndPanelText(double totalWin, double featureWin);

}  // namespace gh::lotus_lad_risen2
