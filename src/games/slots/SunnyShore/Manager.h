// SunnyShore: forty lines on five reels of four, a wild beauty that pays as herself when that is better, and ten,
// fifteen or twenty free games for three, four or five starfish, which can also be bought.
#pragma once

#include "games/slots/SunnyShore/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotGame.h"

namespace gh::sunny_shore {

class SunnyShore_QvGM : public SlotGame {
public:
    SunnyShore_QvGM();

    void OnStart() override;

    Ref<BuyPanel> IndepGameManager;

private:
    Outcome Evaluate(const Board& board) override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    AudioTag WinSound() const override;
    void Highlight(CellView& view, int cell, bool on) const;
};

void BuildScene(Node& scene);

}  // namespace gh::sunny_shore
