// An edition of this line that sells a series of spins, SkyFalcon's or Strongroom's. The server runs the series as a
// mode of its own, the independent game, and counts its rounds; the client shows the price, buys, plays the series'
// spins, by themselves or at the player's taps as the edition says, and at its end buys again when the player asked
// for that.
//
// The purchase costs bet unit x the room's lines x IndepGameBetMulti. It is checked against the credit and the room's
// limits when it is asked for, and the credit is checked against that price again when it goes out, whatever price
// the edition sends (an edition that sends another turns purchaseIgnoresCredit on); the first spin of the series sends
// it and takes a hundred total bets off the shown credit, whatever the price, the later spins cost nothing. A purchase
// that no longer stands is dropped, never sent as a spin.
#pragma once

#include "games/slots/line_four/LineFourGame.h"
#include "slot/kit/BuyPanel.h"

namespace gh {

class BoughtLineGame : public LineFourGame {
public:
    Ref<BuyPanel> buyPanel;

    void OnStart() override;
    // A purchase that no longer stands is dropped at the tap that would send it, which then asks for nothing.
    void 點擊命令() override;
    bool IsAtRest() const override { return step_ == IndepGameStep::None && LineFourGame::IsAtRest(); }
    std::optional<Tap> NextFeatureTap() const override;

    enum class IndepGameStep { None, Start, Playing, Settlement, End };
    IndepGameStep Step() const { return step_; }
    double Price() const;
    // The credit covers the price, and it lies within the room's limits.
    bool PriceStands() const;
    // The armed purchase stands, and the credit still covers the price shown.
    bool PurchaseGoesOut() const;

protected:
    static bool IsBought() { return Round().IndepGameMode == 1; }
    // The series' last spin has been shown.
    static bool SeriesEnds() { return IsBought() && Round().IndepGameRestRound <= 0; }
    // The series has rounds still to play.
    bool SeriesGoesOn() const { return step_ == IndepGameStep::Playing && !SeriesEnds(); }

    // --- Set in the game's constructor ---

    // The series' first spin goes out by itself after the opening; without it, at the player's tap.
    bool seriesStartsItself = true;
    // The spin button is live from the purchase on, through the series' opening too; without it, once the opening
    // is over.
    bool spinReadyAtPurchase = false;
    // A series taken up again opens as a purchase does, and its next spin goes out as the purchase again, at the
    // price shown, though nothing more is taken off the credit; without it, the series goes on at its next spin,
    // which buys nothing.
    bool resumeBuysAgain = false;
    // The series' backdrop stays after it until the next round starts, or until the next purchase; without it, it
    // goes as the series ends.
    bool backdropToNextRound = false;
    // The series' rounds after its first wait for the player's tap or his auto play, as a paid spin does, though they
    // cost nothing; without it they go out by themselves.
    bool seriesWaitsForTap = false;

    // --- The edition's own ---

    // What the purchase sends as its price: by default the price shown.
    virtual double SentPrice() const { return Price(); }
    // The series has been bought: its opening, before the first spin goes out by itself.
    virtual Routine OpenSeries() = 0;
    // The background of the series, or of the normal game.
    virtual void ChangeBg(bool bought) = 0;

    // Takes up a series left unfinished: it goes on at its next spin, which buys nothing.
    void Resume() override;
    bool SpinsByItself() const override {
        return (SeriesGoesOn() && !seriesWaitsForTap) || (resuming_ && step_ == IndepGameStep::Start);
    }
    // A round of the series that waits for the player's tap is free all the same.
    bool NextSpinIsFree() const override { return LineFourGame::NextSpinIsFree() || SeriesGoesOn(); }
    Routine BeforeSpin() override;
    Routine WaitServer() override;
    void StartRound() override;
    void RollStart() override;
    // Counted auto play counts every spin of a series too; only the first is paid for, with this many total bets.
    static constexpr double kSeriesTotalBets = 100;
    void 局數計數() override;
    // After the last spin's show: the series is over, and is bought again if the player asked for that.
    void EndSeries();
    // Comes to rest after a round: a series bought while it ran enters the bought mode now.
    void OnIdle() override;
    // The two halves of EndSeries, for an edition that takes them at different times: the series is bought again if
    // the player asked for that and the price stands, else auto play stops; and, unless it was bought again, the
    // player may leave and change the bet again.
    void BuyAgainOrStop();
    void LeaveSeries();
    // From the series' start to its end.
    void SetStep(IndepGameStep step) { step_ = step; }
    // A series taken up again is opening, before its next spin goes out.
    bool Resuming() const { return resuming_; }
    // While it is held the player can neither leave nor change the bet, and the room asks for no credit.
    void HoldTheSeat(bool held);

private:
    // A round is out or being shown: the game is not back in its idle state with nothing to play.
    bool RoundRuns() const;
    // Bought at the dialog while a round ran, or else at rest or again as a series ends.
    void Buy(bool midRound = false);
    Routine BeginSeries(bool midRound);
    void DropPurchase();

    IndepGameStep step_ = IndepGameStep::None;
    bool resuming_ = false;
    bool modeAfterRound_ = false;  // bought while a round ran: the bought mode begins once that round is over
    bool opened_ = false;          // the series taken up again has had its opening
};

}  // namespace gh
