// DuchessBloom: twenty-five lines on ring reels with a front of roses. Roses on three or more reels from the left
// pay their multipliers; a gold rose among them turns them all gold and pays a pool; a respin rose rolls the reels
// again onto the next screen of the same result; three scatters win free games, two more during them.
#pragma once

#include "games/slots/DuchessBloom/BingoArt.h"
#include "games/slots/DuchessBloom/Panel.h"
#include "games/slots/DuchessBloom/Rules.h"
#include "games/slots/ring/RingGame.h"

namespace gh::duchess_bloom {

class DuchessBloom_QvGM : public ring::RingGame {
public:
    DuchessBloom_QvGM();

    Ref<DuchessBloom_PanelControl> crl_Panel;
    Ref<DuchessBloom_BingoArtControl> bingoArtController;

    // The screen on show.
    Roses FlowerAwardInfo;
    bool Respin = false;                // from the start of a respin until the score of its screen
    std::array<bool, 5> FlowerBools{};  // the reels whose multipliers the respin changed

    void OnCreate() override;
    void OnStart() override;
    void 點擊命令() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

private:
    void ShowFirstBoard() override;
    void FreeLook() override;
    Routine BeforeSpin() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void PaintCell(CellView& view, int cell) override;
    void PaintFront(CellView& front, int symbol, int multiplier) override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;

    // The free-game state: its opening, its retrigger notice and its end.
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine EndFreeGame();
    Routine PlayRespin();

    void ShowScreen();
    void AppearSound();
    void SpinSound();
    // One step of the count-up; `held` is the part of the win still to come.
    bool CountWinUp(bool end, double slowTime, double held);
    double RoundWin() const;

    int FlowerNumber = 0;  // reels in this roll that brought a rose, and a scatter
    int ScatterNumber = 0;
    std::array<std::string, kCellsPerScreen> captionsShown_;  // the caption each cell's front showed as it landed
    float waitScatter_ = 0;
    bool respinRolls_ = false;  // from a respin's roll until its screen is scored
};

}  // namespace gh::duchess_bloom
