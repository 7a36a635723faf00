// Cats raise a lantern. A tap ends a spin on its last board, or a show after the step in hand.
#pragma once

#include "games/slots/TopReelCascade/Manager.h"

namespace gh::lucky_maru3 {

const top_reel_cascade::Edition& MaruEdition();

// The developer's test board, drawn reel by reel from the bottom up. Each reel holds one cat and one wild at most; only
// the middle columns have tall and framed symbols, a tall one no taller than the rows above it allow.
Board TestModeBoard(int scatterRate);

class LuckyMaru3_QvGM : public top_reel_cascade::CascadeGame {
public:
    // A purchase that the credit no longer covers as its spin goes out is asked for as an ordinary spin.
    // Through a free game the idle asks for the next free spin before it checks auto play.
    LuckyMaru3_QvGM() : CascadeGame(MaruEdition()) {
        lapsedPurchaseSpinsPlain = true;
        spinsByItselfBeforeAutoCheck = true;
    }

    // Logs what each round broadcast brings.
    static inline bool IsDebug = false;

    void OnStart() override;
    // Between the spins of a free game, its closing too, a tap starts nothing: the free game asks for its own spins.
    void 點擊命令() override;
    bool CheckBGM() override;
    void RollStart() override;
    void ReelRoll() override;
    void QuickResult() override;
    void OnLateFrame() override;
    Vec3 紅包錨點位置(bool IsVertical) const override;

    // A round is under way: from its start until its show has ended, outside free and bought games, and through a
    // free or bought game until its closing begins.
    bool IsGameRunning = false;

    // In the developer's test mode (TsetStaticVar) a spin whose last step holds four coin reels or more, outside a free
    // game, sets up the free game itself: the spins the coins give, at a multiplier of 3.
    Outcome Evaluate(const Board& board) override;

    // In the developer's test mode the spin lands on a board of its own drawing (TestModeBoard); it has one step.
    Board ResultBoard() const override;
    // Out of a thousand: the draws from 51 up to this one give a wild, in the test mode's boards.
    int ScatterRate = 60;

private:
    void SkipShow() override { IsBingoArtSkip = true; }
    Routine BeforeSpin() override;
    Routine ShowScore() override;
    void OnReelLanded(int column) override;
    Routine PlayBoosters(Cells cats, bool inWin) override;
    void OnStepLit() override;
    void OnBoostersCount() override;
    void OnStartPanelOpened() override;
    void OnFreeGameOpened() override;
    void OnFreeGameExtended() override;
    void OnFreeGameClosed(bool bought) override;

    void WaveCats(int reel);
    Routine RandomPlay();
    // The buy button is drawn whole while it can't be pressed.
    bool BuyButtonLit();

    bool buyLit_ = true;  // the buy button's tint, held through free spins
    // The free spins that the coins have awarded in this free game, by the game's own rule; from each free spin's start
    // the button counts down from these, whatever the server's total.
    int FreeGame_NowTatol_Times = 10;
    bool countsTheAward_ = false;
    bool celebrating_ = false;  // a big win's celebration was up when the tint was last asked for
    // By reel, the top reel first: its stop has begun in this spin, so that a tap waves the cats it has landed with.
    std::array<bool, top_reel_cascade::kColumns + 1> landing_{};
};

}  // namespace gh::lucky_maru3
