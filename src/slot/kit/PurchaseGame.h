// A single-bet game that sells its feature and may take an extra bet: the price of a spin, the purchase from the buy
// panel's confirmation to the spin that carries it, and the testers' random extra bets and purchases.
#pragma once

#include "slot/kit/SingleBetGame.h"

namespace gh {

class Button;

class PurchaseGame : public SingleBetGame {
public:
    // The testers' panels may add an extra bet or a purchase.
    Routine WaitServer() override;
    // The shared bet check knows nothing of the extra bet, and a bet that the server refuses is never answered.
    void 發出開始訊號() override;
    // The purchase or the spin's price, unless the purchase has been taken off the shown credit already.
    double CreditDeducten() override;

protected:
    // The bet panel offers an extra bet. Set in the game's constructor.
    bool extraBet = true;
    // A purchase that the testers' panels draw and the credit does not cover lapses, and the spin shows no bought
    // level either. Otherwise the level drawn stays shown through the ordinary spin.
    bool testersBuyOnlyWhatTheCreditCovers = false;

    // The total bet and the extra bet.
    double SpinPrice() const;
    // What the extra bet adds to a spin: by default a bet unit times its value.
    virtual double ExtraStake() const;
    // The extra bet's level, from 1; 0 without it.
    int ExtraBetLevel() const;

    // The buy panel was confirmed. The price leaves the shown credit at once, `show` plays, and then the spin is
    // asked for. A purchase that has not gone out by then lapses: nothing else is staked in its place, and the price
    // comes back to the shown credit. With lapsedPurchaseSpinsPlain, one that the credit no longer covers as its spin
    // would be asked for goes out as an ordinary spin at the bet instead.
    Routine Purchase(double price, std::function<Routine()> show);
    // Set in the game's constructor.
    bool lapsedPurchaseSpinsPlain = false;

    // The bet unit, with the extra bet's level, or with the bought level when the free game is sold in levels.
    void SendBet() override;

    // The multiples of the total bet at which the free game is sold, if there are several.
    virtual std::vector<double> BuyLevels() const { return {}; }
    // No spin may be asked for yet: an opening or a panel covers the game.
    virtual bool HoldsSpins() const { return false; }
    // The bet is not covered; by default a banner says so.
    virtual void ShowNoCredit();

    // Before a spin: a free game that has had its last spin is closed by the show `end` gives, and the state moves
    // on; outside a free game the bought level is cleared.
    Routine CloseEndedFreeGame(const std::function<Routine()>& end);
    // The celebration that `win` earns, with the spin button dead: a big one pulses the device until its time is up
    // or a tap on `close` ends it, after `onBig`; a smaller one only waits for its time.
    Routine CelebrateUntilClosed(double win, Button& close, const std::function<void()>& onBig = {});

    int IndepGameLevel = 0;  // from 1, while a bought game runs

private:
    void DrawForTesters();

    bool prepaid_ = false;  // the purchase is off the shown credit already
};

}  // namespace gh
