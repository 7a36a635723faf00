// Tangy7: five reels of four, where every symbol of the first reel pays by the reels in a row that show it. Red 7s
// carry marks: a fruit that they turn into red 7s, a wild multiplier, a pot. Four red 7s on the first reel respin
// the reels page after page; three scatters win free games, and more during them.
#pragma once

#include "games/slots/Tangy7/Shows.h"
#include "games/slots/ring/RingGame.h"

namespace gh::tangy7 {

// The free-game counter "played/total" as a free spin starts, from the one it shows; `otherwise` when it shows none.
std::string NextFreeCount(const std::string& counted, const std::string& otherwise);

class Tangy7_QvGM : public ring::RingGame {
public:
    Tangy7_QvGM();

    Ref<Tangy7_PanelControl> crl_Panel;
    Ref<Tangy7_BingoArtControl> bingoArtController;
    Tangy7_MusicMessage music;

    // Besides the final symbols and their marks: the pages of first-shown symbols, 20 cells each.
    std::vector<int> pages;

    bool Respin = false;
    bool Change = false;
    std::vector<SymbolAward> AwardWinningInfo;
    Red7Change Red7ChangeInfo;

    void OnStart() override;
    bool CheckBGM() override;
    // For developers who play with the setting TsetStaticVar: a test room of 10 lines and a credit of its own.
    static void UseTestRoom();
    void QuickResult() override;
    void 關閉中獎動畫() override;
    void FreeRunStart() override;
    void FreeRunEnd() override;

private:
    void OnCreate() override;
    std::vector<int> SecondValues() const override;
    void ShowFirstBoard() override;
    void FreeLook() override;
    void PaintFront(CellView& front, int symbol, int mark) override;

    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine EndFreeGame();
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    Routine PlayRespins();
    Routine PlayChange();

    void ShowRound();
    void AppearSound();
    bool CountWinUp(bool end, double slowTime);
    Board Page(int index) const;

    bool aValve = false;     // the respins draw the landed symbols at half strength
    bool keepsArt_ = false;  // closing the win art leaves the round's own art as it is
    std::string songAsked_;  // the song last asked for, by anyone: it may still wait for the one before to fade out
};

}  // namespace gh::tangy7
