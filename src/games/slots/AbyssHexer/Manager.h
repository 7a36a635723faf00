// AbyssHexer: twenty-five lines on ring reels with orbs in front. Orbs carry multipliers; six or more of them, or a
// purple orb, start the orb feature, whose extra reel adds to every orb before they pay. Three scatters win free
// games.
#pragma once

#include "games/slots/AbyssHexer/Shows.h"
#include "games/slots/ring/RingGame.h"

namespace gh::abyss_hexer {

class AbyssHexer_QvGM : public ring::RingGame {
public:
    AbyssHexer_QvGM();

    Ref<AbyssHexer_PanelControl> crl_Panel;
    Ref<AbyssHexer_BingoArtControl> bingoArtController;
    Ref<AbyssHexer_AddRoulette> addSlot;

    Orbs orbInfo;

    void OnCreate() override;
    void OnStart() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;

private:
    void ShowFirstBoard() override;
    void FreeLook() override;
    void PaintFront(CellView& front, int symbol, int multiplier) override;
    Routine BeforeSpin() override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;

    Routine OpenFreeGame() override;
    Routine EndFreeGame();
    Routine ScoreShow();
    Routine OrbShow();

    void ShowGrid();
    void AppearSound();
    bool CountWinUp(bool end, double slowTime);

    int ScatterNumber = 0;  // reels in this roll that brought a scatter
};

}  // namespace gh::abyss_hexer
