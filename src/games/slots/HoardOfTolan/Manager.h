// Chieftains raise a stone tablet, and the free game is sold in two levels. A tap hurries the reels, but every step is
// shown.
#pragma once

#include "games/slots/TopReelCascade/Manager.h"

namespace gh::hoard_of_tolan {

const top_reel_cascade::Edition& TolanEdition();
// The board before the first spin, drawn as the spinning reels draw: plain symbols, and on each reel a scatter and a
// chieftain at most; the middle columns also tall symbols, which never reach above the top row, and frames.
Board FirstBoard();

class HoardOfTolan_QvGM : public top_reel_cascade::CascadeGame {
public:
    // A purchase that the credit no longer covers as its spin goes out is asked for as an ordinary spin. A free game
    // taken up again waits for the player's tap before its first spin.
    HoardOfTolan_QvGM() : CascadeGame(TolanEdition()) {
        times.settle = kAfterOvershoot;
        testersBuyOnlyWhatTheCreditCovers = true;
        lapsedPurchaseSpinsPlain = true;
        resumedFreeSpinWaitsForTap = true;
    }

    Ref<Text> levelTag;  // the bought level's multiple

    void OnStart() override;
    // Between the spins of a free game, from its opening through its closing, a tap starts nothing: the free game asks
    // for its own spins.
    void 點擊命令() override;
    bool CheckBGM() override;
    void ReelRoll() override;
    void QuickResult() override;
    void OnLateFrame() override;
    void RollStart() override;

protected:
    // Without the server the reels land as they draw, and four reels or more with a scatter put the round into free
    // games, at a multiplier of 3.
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;

private:
    // The reels count as stopped as they overshoot, and the score comes half a second later; ours rest a settle after
    // that. A tease, cut short or not, holds the score until it is over, and half a second more.
    static constexpr float kAfterOvershoot = 步驟時間單位[2] - Reel::kSettleTime;

    Routine PlayBoosters(Cells chieftains, bool inWin) override;
    std::vector<double> BuyLevels() const override;
    void OnStepLit() override;
    void LocalUpdate() override;

    void OnStartPanelOpened() override;
    Routine Priness_V_AnimPlay();
    Routine PrinessAnimPlay_Timer(int loops);
    void HorizontalBonus();

    bool IsTrigerStop = false;
    // The free spins that the scatters have awarded in this free game, by the game's own rule.
    int FreeGame_NowTatol_Times = 10;
    std::vector<Ref<Button>> levelButtons_;  // of the buy dialog
    bool countsTheAward_ = false;            // a free spin is under way, and the button counts down from those spins
    // What the buy button showed at the last refresh of the bet panel: the free game's face, and its spins left.
    bool buttonRuns_ = false;
    std::optional<int> buttonSpins_;
    bool tagGone_ = false;  // a turn through a bought game's closing took the level's tag away
    RoutineHandle songStart_;
};

}  // namespace gh::hoard_of_tolan
