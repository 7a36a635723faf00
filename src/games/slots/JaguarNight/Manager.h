// JaguarNight: fifteen lines, a panther that doubles the line it stands on, and moons that pay from two and give free
// rounds from three. Each free round is spun by the player.
#pragma once

#include "games/slots/JaguarNight/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::jaguar_night {

class JaguarNight_QvGM_Test : public SlotGame {
public:
    JaguarNight_QvGM_Test();

    void OnCreate() override;
    void OnStart() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

    // The free game's box may show: from the end of its opening, or its return, until its settlement opens.
    bool AnimEnd = false;

private:
    bool WonFreeSpins() const override;
    bool SpinsByItself() const override { return false; }
    void Resume() override;
    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    void ShowWins() override;
    Routine ShowFeatures() override { return Routine(); }
    Routine ShowSettlement() override;
    Routine Celebrate() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void Highlight(CellView& view, int cell, bool on) const;
    // A winning line's number lights up beside the reels while its win shows.
    void LightLineNumber(int line, bool on);
};

void BuildScene(Node& scene);
// Over each line's mark, its number lit in the line's colour, hidden until the line wins.
void AddLitLineNumbers(ReelSet& reels);

}  // namespace gh::jaguar_night
