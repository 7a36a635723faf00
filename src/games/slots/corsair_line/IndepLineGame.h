// A game of this line that sells its free game. The server runs a bought game as a mode of its own, the independent
// game, with its own counters; on screen it and a free game that was won are one "feature", whose spins follow each
// other by themselves, with turbo and auto play off (a game may leave a bought game's spins to the player).
#pragma once

#include "games/slots/corsair_line/CorsairLineGame.h"
#include "net/protocol/GameData.h"
#include "slot/kit/BuyPanel.h"

namespace gh {

namespace decode {

// The independent game's mode and counters, and the free game's. A FreeGameAction above 1 leaves the flag as it is.
void BoughtAndFreeGame(const GameData& round);

}  // namespace decode

class IndepLineGame : public CorsairLineGame {
public:
    Ref<BuyPanel> buyFreeSpin;

    void OnStart() override;
    // A confirmed purchase holds the exit until its spin has been asked for.
    bool IsAtRest() const override { return !IsBuySpin() && CorsairLineGame::IsAtRest(); }
    std::optional<Tap> NextFeatureTap() const override;

protected:
    // --- Set in the game's constructor ---
    // A purchase goes out by itself so long after it was confirmed, once the game is idle; without it, by the spin
    // button.
    std::optional<float> buySpinAfter;
    // From the confirmation, no spin is taken for so long; without it, none until the purchase has gone out by itself.
    std::optional<float> purchaseShow = 1.1f;
    // The same for a game bought again by itself when the last one ends; without it, as buySpinAfter.
    std::optional<float> rebuySpinAfter;
    // The last spin of a feature counts its win up (at times.countUpSlow, frame by frame) while the feature closes,
    // and shows it whole only as the closing ends; by default it is shown whole at once.
    bool closingCountsUp = false;
    // The last spin of a feature writes its win into the win box and the credit only as the feature's closing ends;
    // by default at once.
    bool closingHoldsWin = false;
    // A feature taken up again with the seat switches turbo and auto play off for good: they are not kept, and its end
    // gives nothing back. By default they come back as the feature ends.
    bool resumedFeatureForgetsTurbo = false;
    // A bought game keeps turbo as it stood, unless it was confirmed while a round was still being shown, whose end
    // turns turbo off and sends the purchase half a second later, if it has not gone out by then; by default turbo
    // goes off once the feature's first spin has been shown.
    bool purchaseKeepsTurbo = false;
    // The round that buys the feature takes so many total bets off the shown credit, whatever price the room's
    // multiple makes; the server's credit puts it right as the round settles. By default it takes the price.
    std::optional<double> boughtRoundTakesBets;
    // A bought game taken up with the seat locks the exit only so long after the scene starts; by default at once.
    float resumedBoughtLocksExitAfter = 0;
    // A bought game's total is celebrated for so long and its celebration's own time more, unless the player skips
    // it; by default for the celebration's own time.
    float boughtTotalHeld = 0;
    // A skip ends the celebration of the feature's total from its first frame, a tap made while the feature closed
    // included; by default one in its first second is dropped.
    bool totalSkipsAtOnce = false;
    // A free game won on a spin holds the bet unit (SCWild_X 1) as a bought game does; without it only a bought game
    // holds it, and the won one leaves the bet buttons to the panel.
    bool wonFeatureHoldsBetUnit = true;
    // A bought game's rounds after its first are the player's to spin, by the spin button or by auto play, which then
    // counts them; turbo and auto play stay as he set them. Only a won free game plays by itself. By default a bought
    // game plays by itself too, with turbo and auto play off.
    bool boughtSpinsWaitForTap = false;

    // The developer's test switch's room: bet units of 1 to 20, no least bet, nine lines, a hundred to the coin, and
    // 20000 to play in a seat. A game of this line calls it as it is created, before it sets its own least lines.
    static void UseTestRoom();
    // While the developer's own results stand in for the rounds, a purchase still goes to the server: sent, and its
    // result waited for.
    Routine SendPurchaseAndWait();

    static bool IsBought() { return Round().IndepGameMode == 1; }
    // A bought game runs whose rounds wait for the player.
    bool BoughtRoundsWait() const { return boughtSpinsWaitForTap && IsBought() && freeGame.bonusTime; }
    // Of the round in the store.
    static bool IsFeatureRound() { return IsBought() || CheckFreeGame(); }
    static int SpinsLeft();

    // The round that won or bought the feature has been shown, and the tracker begun.
    virtual Routine OpenFeature() = 0;
    // After its last spin. The feature's total is celebrated when this ends.
    virtual Routine CloseFeature() = 0;
    // A spin inside the feature, neither the one that opened it nor its last, celebrates its own win as a spin outside
    // it does; by default only the feature's total is celebrated.
    virtual bool CelebratesFeatureSpin() const { return false; }

    void Resume() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool SpinsByItself() const override;
    // A bought round that waits for the player's spin is free all the same.
    bool NextSpinIsFree() const override;
    void StartRound() override;
    void 局數計數() override;
    double CreditDeducten() override;
    Routine ShowScore() override;

private:
    void Buy(std::optional<float> sendAfter);
    Routine SendPurchase(float after);
    void BeginFeature(double featureWin, double winSoFar);
    void HoldTheSeat(bool held);
    void ChangeQuickImg();
    Routine CountUpByFrame();
    void GiveBackTurboAndAuto();

    // As they stood when the feature began.
    bool ifquick = false;
    bool ifauto = false;
    int autotimes = 0;
    bool confirmedInShow_ = false;
    bool featureRound_ = false;        // as the round started
    bool heldWithoutBetUnit_ = false;  // a won free game holds the seat, but not the bet unit
};

}  // namespace gh
