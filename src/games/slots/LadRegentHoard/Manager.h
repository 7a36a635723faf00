// LadRegentHoard: twenty lines, wilds that multiply, and fifteen free spins for three cobras. The round is the kit's;
// here is where this game differs.
#pragma once

#include "games/slots/LadRegentHoard/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::lad_regent_hoard {

class LadRegentHoard_QvGM : public SlotGame {
public:
    LadRegentHoard_QvGM();

    void OnStart() override;

    // Puts the reels at their places for the way the game is turned, lying or upright.
    std::function<void(bool upright)> layReels;

private:
    bool WonFreeSpins() const override;
    void LocalUpdate() override;
    void FitBarFigures() const;

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void PaintCell(CellView& view, int cell) override;

    void Highlight(CellView& view, int cell, bool on) const;
    AudioTag WinSound() const override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine HoldEnd() override;

    bool wildInLastRun_ = false;
};

void BuildScene(Node& scene);

}  // namespace gh::lad_regent_hoard
