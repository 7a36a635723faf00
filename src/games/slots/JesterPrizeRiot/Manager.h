// JesterPrizeRiot: 243 ways, prizes on the last three reels, and a free game whose multiplier rises with each scatter.
// Manager.cpp has the spin, WinShows.cpp the score, and FreeGame.cpp the free game's boards.
#pragma once

#include "games/slots/JesterPrizeRiot/Decor.h"
#include "games/slots/JesterPrizeRiot/Rules.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SingleBetGame.h"

namespace gh::jester_prize_riot {

class JesterPrizeRiot_QvGM : public SingleBetGame {
public:
    JesterPrizeRiot_QvGM();

    Decor decor;
    // Draws the reels and the backdrops back as a start or upgrade board comes in ("bg_zoomOut"), and brings them
    // forward again under it ("bg_return").
    Ref<Animator> boardZoom;
    Ref<BuyPanel> indepMgr;
    // Beside the bet panel, on its right or its left side; both stand down while the buy dialog is up.
    Ref<Node> FTA_R;
    Ref<Node> FTA_L;
    int curScatterTimes = 0;  // collected in the running free game

    void OnStart() override;
    bool CheckBGM() override;
    void ReelRoll() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    void OnFrame() override;

private:
    void RollDecoy(int reel, int passer);
    // How large a payout is shown, by the win.
    enum class Payout { None, Small, Medium, High, MagicianHigh };

    // --- The spin ---
    void WireBuyPanel();
    // The buy button breathes while it can be bought, stands still while it can't, and gives under a press.
    void AnimateBuyButton();
    // The side piece of the bet panel's side shows, the other hides.
    void ShowSidePieces();
    void ShowFirstBoard() override;
    void OnIdle() override;
    void SendBet() override;
    void StartRound() override;
    void RollStart() override;
    void 局數計數() override;
    double CreditDeducten() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void DimReelLight(int reel);
    void LightClowns(int reel);
    void PlayStopSound() const;
    // The clowns up to `lit`; in a free game from the one of its multiplier, as those below it stand for nothing.
    void ShowClowns(int lit);
    // The round's win under the reels comes up with a pop when there is one, and goes with a shrink.
    void ShowRoundWinText(double win);
    void HideRoundWinText();
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;
    bool ScatterWaits(int reel) const;
    void WaitOnScatter(int cell);
    void CalmScatters();

    // --- The score ---
    Routine ShowScore() override;
    Routine ShowPlainSpin();
    Routine ShowScatterSpin();
    Routine ShowLastFreeSpin();
    Routine AwardAnimation();
    Routine BorderLightUpSort();
    Routine AllWinShow();
    Routine ScatterAwardAnimation();
    void ScorePayoutAnim();
    Routine ScorePayoutAnimEnd();
    void PlayFreeSpinPayout() const;
    Routine CelebrateAndClose(int kind, double win);
    bool CheckArtWinCredit(bool End, double SlowTime = 1) override;
    void SkipShow() override {}
    bool HasWinOf(int symbol) const;
    bool HasExBonus(const Win& win) const;

    // --- The free game ---
    bool WonFreeSpins() const override { return false; }  // its boards belong to the score
    void ReConnect() override;
    void LocalUpdate() override;
    Routine StartFreeGame();
    Routine CloseStartBoard(int total, int multiplier);
    Routine EndFreeGame();
    void ShowSpinsLeft(bool on);

    Strongroom strongroom_;
    Payout totalAward_ = Payout::None;
    RoutineHandle idleMusic_;
    Ref<Animator> roundWinAnimator_;
    RoutineHandle startBoard_;
    bool isNoSpin_ = false;
    bool buyButtonLit_ = false;
    // The spin that wins the free game keeps the buy button up as its box comes in, until the start board does.
    bool buyButtonUntilStart_ = false;
    int curAxis_ = 0;  // the most scatters counted yet as this spin's reels stop
    // What each reel's stop has set going: its light's going out and the clowns' count. A quick stop starts them anew.
    std::vector<RoutineHandle> stopFollowUps_;
};

void BuildScene(Node& scene);

}  // namespace gh::jester_prize_riot
