// PrizeGrizzly: twenty-five lines, free spins for a wild on each middle reel, and the honey-tree mini game.
#pragma once

#include "games/slots/PrizeGrizzly/MiniGame.h"
#include "games/slots/PrizeGrizzly/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::prize_grizzly {

class PrizeGrizzly_QvGM : public SlotGame {
public:
    PrizeGrizzly_QvGM();

    Ref<PrizeGrizzly_MiniGame> miniGame_Controller;
    Ref<Node> lineNumber;  // child k marks line k + 1
    // Lays the reels out lying or upright.
    std::function<void(bool upright)> layReels;

    void OnStart() override;
    std::optional<Tap> NextFeatureTap() const override;
    void 關閉中獎動畫() override;

private:
    void Resume() override;
    void OnIdle() override;
    void LocalUpdate() override;
    Routine OpenFreeGame() override;
    Routine SlidePanelIn();
    void StartRound() override;
    // Without auto play each free spin waits for a tap.
    bool SpinsByItself() const override { return false; }

    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override { return HoldsReel(reels->mResult, reel); }

    void ShowWins() override;
    Routine LineNumberBlink();
    void DimLineNumbers(bool dim);
    void ShowPlayedLineNumbers();
    Routine ShowRetrigger() override;
    Routine ShowFeatures() override;
    Routine PlayMiniGame();
    Routine ShowSettlement() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    bool panelIn_ = true;
    // The round shown last won on lines: closing its show brings the line marks back.
    bool linesWon_ = false;
};

}  // namespace gh::prize_grizzly
