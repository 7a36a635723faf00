// JaguarNight: fifteen lines, a panther that doubles the line it stands on, and moons that pay from two and give free
// rounds from three. Each free round is spun by the player.
#pragma once

#include "games/slots/JaguarNight/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::jaguar_night {

class JaguarNight_QvGM_Test : public SlotGame {
public:
    JaguarNight_QvGM_Test();

    void OnStart() override;

private:
    bool WonFreeSpins() const override;
    bool SpinsByItself() const override { return false; }
    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    void Highlight(CellView& view, int cell, bool on) const;
};

void BuildScene(Node& scene);

}  // namespace gh::jaguar_night
