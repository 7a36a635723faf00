// PayoutTorrent, played upright: twenty-five lines, bursts of five or more bombs with a respin from six on, and free
// spins, won or bought, whose buffs a roulette picks.
#pragma once

#include "games/slots/PayoutTorrent/Buffs.h"
#include "slot/kit/BuyPanel.h"

namespace gh::payout_torrent {

class PayoutTorrent_QvGM : public SlotGame {
public:
    PayoutTorrent_QvGM();

    Ref<PayoutTorrent_SmallGgameControl> crl_SmallGgame;
    Ref<BuyPanel> indepGameManager;
    bool respin = false;  // the round that is out, or the next, is the respin of a burst
    int coutPTA = 0;      // bombs on the board of the offline test mode

    // What so many bombs pay at the present bet.
    double Pot(int bombs) const;

    void OnStart() override;
    void OnFrame() override;
    void QuickResult() override;

private:
    Buffs ActiveBuffs() const;
    bool InBoughtGame() const { return bought_ || IsBuySpin(); }
    void WireBuyPanel();
    void Resume() override;

    void OnIdle() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override { return respin || freeGame.bonusTime; }
    void SendBet() override;
    void RollStart() override;
    void 局數計數() override;
    Board ResultBoard() const override;

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int reel) override;

    // --- Shows.cpp ---
    Routine ShowScore() override;
    void ShowWins() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    Routine CelebrateAfresh(double win, float skipGuard);
    Routine ShowBurst();
    Routine AnnounceRespin();
    bool BuffMultiply();
    Routine Upx3WinText();
    Routine OpenFreeGame() override;
    Routine EndFreeSpin(bool tripledAlready);
    Routine ShowSettlement() override;

    // --- Debug.cpp ---
    void AddDebugOverlay();
    Routine RunDebugOverlay(Ref<Text> text);
    std::string DisPalyDebug(double waited) const;
    Board SetResult() const;

    Award award_;
    bool bought_ = false;
    std::string_view CurrentStep;
};

}  // namespace gh::payout_torrent
