// FrontierGulch: twenty lines, wilds whose multipliers add up, barrels with prizes, and a feature, won or bought, that
// opens with a shot at one of three coins.
#pragma once

#include "games/slots/FrontierGulch/Rules.h"
#include "games/slots/corsair_line/IndepLineGame.h"
#include "slot/kit/PickBoard.h"

namespace gh::frontier_gulch {

// The buy button's price is drawn smaller as it grows: at 1.5, 1.35, 1.2 and 1 from 1,000, 10,000 and ten million, over
// the size that the smallest prices are drawn at.
Vec2 BuyPriceScale(double price);

class FrontierGulch_QvGM : public IndepLineGame {
public:
    FrontierGulch_QvGM();

    Ref<PickBoard> coins;
    Ref<Node> BoomMoneyPanel;  // the barrels' prizes; the feature's box takes its place
    Ref<Node> BigWinSpine;     // announces a big win while the reels still turn
    Ref<Node> Wood;            // the sign that a purchase puts up
    Ref<Node> IronReel;        // the feature's frame over the reels
    Ref<Text> TotalWinText;    // the spin's win, beside the buy button
    // The two backgrounds over the scenery; they take turns in front at each of the scene's swaps.
    Ref<Image> BG01, BG02;

    // What a barrel of that size pays at the present bet: the bet unit on every line of the room.
    double BarrelPrize(int size) const;
    // The buy button's price, the bet unit on every line of the room times the room's multiple, and whether the room
    // sells at it.
    static double BuyPrice();
    static bool BuyPriceInRange();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    // The bet changed, or the scene starts: the barrels take the server's odds again.
    void 押注變更() override;
    void QuickResult() override;
    bool CheckBGM() override;
    void CheckBGMInFreeGame();
    std::optional<Tap> NextFeatureTap() const override;
    // The scene's swap: the background behind comes in front with the present picture, the other fades. Once in 21
    // swaps (a draw of 0 in 0 to 20) the picture moves on to the next of the three, in turn.
    void BgChange();
    void BgChange(int draw);

private:
    // The barrels' odds are taken again from the server's list, as the bet changes and as each round starts.
    void RefreshBarrelOdds();
    void MoneyUnitChanged();
    bool GetNewMagnificationForm();
    void LocalUpdate() override;
    void Resume() override;
    // A purchase goes out at 2,000 bet units, whatever the room's multiple makes of the price on the panel.
    void SendBet() override;
    Routine WaitServer() override;

    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void ReelEndSetAnim(float seconds) override;
    void AnnounceScatters(int reel);
    void SoundScatter();

    void StartRound() override;
    void ShowWins() override;
    void PlayWinSounds() override;
    bool CelebratesWildly() const override;
    // A second into a celebration the buy dialog puts an end to it.
    bool CelebrationGivesWay() const override { return buyFreeSpin->IsOpen(); }
    // Outside a feature the buy button is covered only while the reels turn: it takes taps from just after the last
    // stop order, once the round's show has begun.
    bool BuyableInShow() const;

    Routine OpenFeature() override;
    Routine ChooseCoin(double startedAt, bool automatic);
    Routine RevealCoins();
    Routine CloseFeature() override;

    BarrelOdds barrelOdds_ = kFirstBarrelOdds;
    bool barrelOddsDue_ = false;           // taken once the server's list is whole
    bool barrelOddsTaken_ = false;         // since the scene started
    std::optional<double> stopOrderedAt_;  // of the spin being shown
    bool autoAtStop_ = false;              // auto play ran at that stop order
    bool bigWinIntro_ = false;             // the reels stop all at once after it, without the scatters' sounds
    std::vector<Win> barrels_;
    bool shownRate_ = false;     // the display\'s unit as last seen
    int scattersSounded_ = 0;    // this spin
    bool quickStopped_ = false;  // this spin
    RoutineHandle featureSpinStopped_;
    // From just after a won free game's last stop order until its end panel has closed, the buy button is drawn
    // uncovered, though it takes no tap.
    bool buyUncovered_ = false;
    // The feature's frame stands from the coins' reveal, or the feature's restore, to the return to normal play; a
    // bought game that follows another keeps it through its own opening.
    bool ironReelUp_ = false;
    int Bgindex = 0;  // 0: BG01 is in front
    int BgNum = 1;    // the picture shown, of kBackImages
};

}  // namespace gh::frontier_gulch
