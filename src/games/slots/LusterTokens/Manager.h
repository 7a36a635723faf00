// LusterTokens: fifty lines on five reels of three, with casino chips. Three scatters open free games at the server's
// multiplier, where suitcases open into chips; a board the server marks starts the chip game, in which the chips stay
// on the reels, every other cell is dimmed, new chips land on empty cells, a green chip drops blue ones that pay at
// once, and a full board starts over. Tier chips are worth multiples of the live total bet from the room's list.
#pragma once

#include "games/slots/LusterTokens/Rules.h"
#include "slot/kit/SlotGame.h"

namespace gh::luster_tokens {

class LusterTokens_QvGM : public SlotGame {
public:
    LusterTokens_QvGM();

    // --- The chip game, as the panel and the tests read it ---
    bool MiniGameTime = false;      // it is being played on screen
    bool miniGameFirstHit = false;  // the chips of the spin that started it are held back from the shown win
    bool IsMiniGameInFreeGameEnd = false;
    bool MiniGameAnimEnd = false;  // its opening is over: the panel of its spins may show at the next refresh
    int chipSpins = 0;             // left, as shown
    double TotalScore = 0;
    ChipAwardInfo chipAward;  // carried through the chip game
    ChipTiers tiers;          // at the live bet, every frame

    // A closing celebration shows that the spin button may close.
    bool chk_ChipAwardEnd = false;
    bool chk_FGSettlement = false;
    bool YouWinState = false;

    // For developers who play with the setting TsetStaticVar: a test room of 50 lines, random boards without a wild
    // on the first reel, paid by the game itself, and free games of 6 spins from three scatters.
    bool chk_ScatterAward = false;  // the board won free games outside them
    Board SetResult() const;

    Ref<Node> chipPanel;
    Ref<Node> logoTitle;
    Ref<Text> chipSpinsText;

    void OnStart() override;
    void OnFrame() override;
    void 點擊命令() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;
    // The chip game's spin count in the store: entry 0 its spins, 1 those played.
    static int ChipCount(int entry);

private:
    // --- Manager.cpp ---
    void OnCreate() override;
    void ShowFirstBoard() override;
    void Resume() override;
    void ResumeChipGame();
    Routine BeforeSpin() override;
    bool SpinsByItself() const override { return Round().FreeGameAction || Round().SlotSmallGameAction; }
    bool NextSpinIsFree() const override { return SpinsByItself() || SlotGame::NextSpinIsFree(); }
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void ReelRoll() override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    void LocalUpdate() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    void SetLogoTitle(bool shown);
    void ShowHeldChips(bool shown);
    void DimBoard(bool dimmed);

    // --- Shows.cpp ---
    Routine ShowScore() override;
    Routine ShowAwards();
    Routine ShowBonusChips();
    Routine OpenFreeGame() override;
    Routine ShowFreeSettlement();
    Routine MiniGameFlow_Start();
    Routine MiniGameFlow_Again();
    Routine MiniGameFlow_End();
    Routine CountUpChips();
    Routine TurnChipsGrey(float seconds);
    // Of the kind that `rated` earns, showing `shown`.
    Routine CelebrateFeature(double rated, double shown, bool& flag);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    void EndChipGame();

    Evaluation evaluation_;
    Board final_;
    Board testBoard_;           // in test mode, the board of the spin in play
    mutable int heldReel_ = 0;  // the reel that the scatters hold back
    bool chipSpin_ = false;     // the spin being shown is one of the chip game
    bool skipCelebration_ = false;
    bool freeSettling_ = false;    // from the settlement to the end of its celebration, the free game's box stays
    bool chipPanelShown_ = false;  // as the last refresh left it
};

}  // namespace gh::luster_tokens
