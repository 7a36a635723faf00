// PayoutTorrent, played upright: twenty-five lines, bursts of five or more bombs with a respin from six on, and free
// spins, won or bought, whose buffs a roulette picks.
#pragma once

#include "games/slots/PayoutTorrent/Buffs.h"
#include "games/slots/PayoutTorrent/FreeGameMessages.h"
#include "slot/kit/BuyPanel.h"

namespace gh::payout_torrent {

// The number that the pot message writes for a burst's bombs: 6 to 10, the pots' own; none for any other count.
std::string BigWinPotNumber(int bombs);

class PayoutTorrent_QvGM : public SlotGame {
public:
    PayoutTorrent_QvGM();

    Ref<PayoutTorrent_SmallGgameControl> crl_SmallGgame;
    Ref<PayoutTorrent_FreeGame> freeGame_Controller;
    Ref<BuyPanel> indepGameManager;
    bool respin = false;            // the round that is out, or the next, is the respin of a burst
    int coutPTA = 0;                // bombs on the board of the offline test mode
    bool chk_FGSettlement = false;  // a settlement message stands; its closing waits longer and celebrates
    // Once the free-game messages are called on, they put the free game's backdrop up and down themselves, apart from
    // the flag of the free game, until the free game's settlement; unset, the backdrop follows the flag.
    std::optional<bool> freeBackImage;

    // What so many bombs pay at the present bet.
    double Pot(int bombs) const;

    // Offline test mode: three or more scatters, `extra` of them made up, let the next board win a free game.
    void ScatterCal(int extra);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;

private:
    friend class PayoutTorrent_FreeGame;

    Buffs ActiveBuffs() const;
    bool InBoughtGame() const { return bought_ || IsBuySpin(); }
    // A purchase may be made: the round is over, and none was confirmed since. A free game bought again by itself at
    // its end leaves it so.
    bool CanBuyGame() const;
    // The spin that is out, or the next, costs nothing.
    bool IsOwedASpin() const { return respin || freeGame.bonusTime; }
    void WireBuyPanel();
    void ShowFreeGameScenery();
    void AddWinPlate();
    void FitWinPlate();
    void TurnBombsWild(const Cells& bombs);
    void ShowResumedFreeGame();
    void ResumeWithRespin();
    void Resume() override;

    void OnIdle() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override { return IsOwedASpin() && !respinAwaitsTap_; }
    bool NextSpinIsFree() const override { return respin || SlotGame::NextSpinIsFree(); }
    void SendBet() override;
    void RollStart() override;
    void 局數計數() override;
    Board ResultBoard() const override;

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void PaintCell(CellView& view, int cell) override;
    Routine StopCues(float gap);
    void OnReelLanded(int reel) override;
    void AddBombReelMarks();

    // --- Shows.cpp ---
    Routine ShowScore() override;
    void ShowWins() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    enum class Guard { Always, BigWinOnly };
    Routine CelebrateAfresh(double win, float skipGuard, std::optional<double> rated = std::nullopt,
                            Guard guard = Guard::Always);
    // Only the big-win show holds a celebration past its time: a smaller one ends on the state's clock.
    bool HoldsOnStateClockAlone() const override { return smallCelebration_; }
    Routine ShowBurst(bool respun);
    Routine AnnounceRespin();
    void ShowHistoryButton(bool shown);
    bool BuffMultiply();
    Routine Upx3WinText();
    Routine OpenFreeGame() override;
    Routine EndFreeSpin(bool tripledAlready);
    Routine ShowSettlement() override;
    Routine CloseSettlement();

    // --- Debug.cpp ---
    void AddDebugOverlay();
    Routine RunDebugOverlay(Ref<Text> text);
    std::string DisPalyDebug(double waited) const;
    std::string StateName() const;
    Board SetResult() const;
    void GrantLocalFreeGame();

    Award award_;
    // A reel that stops in turn and carries a bomb is marked until the next spin.
    std::vector<Ref<Node>> bombReelMarks_;
    // The reels that stop in turn, which alone mark their bombs and ring their scatters; turbo and a tap stop the
    // others all at once.
    std::vector<bool> stopsInTurn_;
    Ref<Node> winBox_;    // the round's win under the reels
    Ref<Node> winPlate_;  // the box that the win is written on
    std::vector<RoutineHandle> stopCues_;
    bool bought_ = false;
    bool confirmed_ = false;  // a purchase confirmed for the next spin
    // The state that the overlay names: the round's own, its burst's, or its free game's.
    enum class Phase { Round, Burst, FreeGame } phase_ = Phase::Round;
    bool respinAwaitsTap_ = false;
    bool celebratesFreeGame_ = false;
    bool smallCelebration_ = false;
    int localFreeSpins_ = 0;  // that ScatterCal has found
    std::string_view CurrentStep;
};

}  // namespace gh::payout_torrent
