// LeYunDaHao3: 243 ways on five reels of three, coins whose values the free game collects, an extra bet and two bought
// free games. Six coins close a curtain over the reels and open it on a board of four rows, where every coin stays:
// after each free spin the green coins take in the red ones and the mirror, the gold ones everything, a spin-again
// adds a spin, and the mirror may have collectors take in a second time. The extra bet, and the bought game of eight
// spins, bring two more spins and open the top row.
#pragma once

#include "games/slots/LeYunDaHao3/Rules.h"
#include "games/slots/level_ways/UncheckedSpins.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/SlotGame.h"

namespace gh::le_yun {

class LeYunDaHao3_QvGM : public SlotGame {
public:
    LeYunDaHao3_QvGM();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool CheckBGM() override;
    void 關閉中獎動畫() override;
    // The spin goes out whatever the credit.
    void 點擊命令() override;

    // --- Wired by the scene ---
    Ref<ReelSet> baseReels, freeReels;
    Ref<WinShow> baseWins, freeWins;
    Ref<Node> baseWindow, freeWindow;
    Ref<Node> curtain;            // two halves that close over the reels
    Ref<Node> topLock;            // over the free board's top row while it is locked
    Ref<Node> extraLogo;          // the extra bet is on
    Ref<Node> extraBetBonusLogo;  // comes in over the free board, stands and goes, as the extra bet's bonus begins
    Ref<Node> jackpotFrame;       // lit round the free board before the jackpot's board opens
    Ref<Node> boughtMark;         // a bought free game is playing
    Ref<Node> boughtLogo;         // above the extra bet's logo, from a purchase's confirmation to its game's end
    // Shines round the reels from a purchase's confirmation until the curtain has closed over them; its node stands
    // until the bought game ends.
    Ref<Node> indepTransitional;
    Ref<Node> spinCounter;   // where the spin-agains fly
    Ref<Node> plusTwo;       // beside it, as the extra bet's two spins come
    Ref<Text> jackpotText;   // the jackpot figure beside the reels
    Ref<BuyPanel> buyPanel;  // the offer for sale: of six spins, or of eight with the extra bet on
    Ref<Button> otherOffer;  // the other, masked
    Ref<Text> otherOfferPrice;

    // The results of the last spin, in the server's cells.
    std::vector<WaysWin> AwardWinningInfo;
    ScatterRecord ScatterAwardInfo;
    double JpScore = 0;
    bool IsExtraBet = false;  // the base spin under way, or the free game it won, is played with the extra bet
    bool IsBuy6Spin = false;
    bool IsBuy8Spin = false;
    bool CanBuyGame = true;
    bool IsRandomJp = true;
    // The free board is in play.
    bool StepByStepTime() const { return reels == freeReels; }
    // For developers who play with the setting TsetStaticVar and without the server: a random board in the server's
    // cells. The base board has no red coin on its first reel; the free board has the mirror of 38 in its first cell
    // and no red coin at all.
    Board SetResult() const;

protected:
    void ShowFirstBoard() override;
    void Resume() override;
    Routine WaitServer() override;
    bool HasResult() const override;
    void SendBet() override;
    int PlayMode() const override;
    double CreditDeducten() override;
    // A free round costs nothing, but a free game won with the extra bet takes its half bet off the shown credit as
    // each of its rounds starts, as the base spin did; the round's score then shows the server's credit. A bought
    // game's rounds take nothing.
    void 局數計數() override;
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void OnReelLanded(int reel) override;
    void OnReelReleased(int reel);
    void QuickResult() override;
    // The first cell of the reel that holds a coin new to this spin, or -1.
    int NewCoinOf(int reel) const;
    static void SoundLanding(int symbol);
    void LightColumn(int reel, bool on);
    Routine ReelStop() override;
    Routine OpenFreeGame() override;
    // A spin-again has added its spin in the collection show already.
    Routine ShowRetrigger() override;
    Routine ShowScore() override;
    // The last free round's score ends without the settlement, which the next idle shows.
    Routine ShowFeatures() override;
    Routine ShowSettlement() override;
    // A base round celebrates its own win as its count-up ends, and the one that opens the free game holds the score
    // 2 s at least from then; free rounds celebrate nothing. A celebration that runs past the ways' two seconds is
    // held for its time but is no longer "on": a tap then ends the round at once and leaves its art and song up until
    // the next spin. A tap that ended the ways' show ends a held win with it; a celebration holds that tap off, and
    // every other, for its first second, and then takes a tap of its own.
    Routine Celebrate() override;
    // Once the last free round has ended, the free game ends, and its settlement and the curtain follow. Then its
    // total is celebrated by the kind of what the free rounds won, with the whole as its amount. The game doesn't wait
    // for that: the next round closes it.
    Routine BeforeSpin() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

private:
    // The free board's cell of a server cell, and back.
    static int KitCell(int cell);
    // Its badge comes in over the cell, as it is pinned.
    void PinSpinAgain(int cell);
    void UseBoard(bool free);
    void JackpotUpdate();
    void ShowExtraLogo();
    void NameOffer();
    // The six-spin game's price at the bet that stands, or the eight-spin game's.
    double PurchasePrice() const;
    void ClearPurchase();
    // A bought game's logo and the shine round the reels, on a purchase's confirmation; both go with it.
    void ShowPurchase(bool on);
    // The free game with the extra bet, or the bought one of eight spins, plays its top row.
    bool TopRowOpen() const;
    // The free board's back and the lock of its top row, a bought game's or the standard ones.
    void SetFreeGameBg(bool bought);

    // The coins on the free board, which stay in front of its reels.
    void PinCoin(int cell, int symbol, int value);
    // `zeroShown`: a collector holding nothing writes 0; otherwise it writes nothing.
    void ShowCoinValue(int cell, int value, bool zeroShown = false);
    // Copies the trigger's board to the free board, its coins pinned, and a plain top row.
    void ReelCopy();
    Routine CloseCurtain();
    Routine OpenCurtain();
    Routine OpenTopRow();
    Routine ExtraBetBonus();

    Routine CollectionShow();
    Routine SpinAnim(int cell);
    Routine JackpotShow(double jackpot);
    // The cells whose values fly to `collector`, nearest first: a green takes in red coins and the mirror, a gold
    // every coin that holds a value; a bonus collector every coin.
    Routine Collect(int collector, bool bonus);
    // Each collector in turn, `each` seconds apart, and a second after the last.
    Routine Collectors(Cells cells, float each);
    // `before`: the collector the mirror named before this one, -1 for none.
    Routine BonusCollect(int collector, int before);
    Routine FlyValue(int from, int to, bool swells);
    void ShowWinBefore(double part);

    Board testBoard_;                 // the spin's own board in test mode, in the server's cells
    std::map<int, int> shownValues_;  // the coins' values as the free board shows them, by server cell
    bool sendsExtraBet_ = false;      // the spin that is out carries the extra bet
    bool buysEight_ = false;          // the purchase armed is the game of eight spins
    bool purchasePending_ = false;    // a purchase is confirmed, and its bought game not yet played
    bool freeBackdrop_ = false;       // the free game's backdrop is up: from the curtain's rising into the free game to
                                      // its rising out of it
    bool triggered_ = false;          // the last base spin won the free game
    bool settlementDue_ = false;      // the free game's last round has been shown, and its settlement not yet
    bool totalDue_ = false;           // and its total not yet celebrated
    bool settling_ = false;           // the settlement's panel has closed, and the free game's box is down
    int offeredSpins_ = 0;
    // The mode's song, chosen as a spin starts and as a free game opens: a celebration's song gives way to it. After a
    // free game it stays the free game's until the next spin starts.
    AudioTag modeSong_;
    bool landingsSilent_ = false;  // the coins of the spin under way have sounded, or sound none, as they land
    UncheckedSpins spins_;
};

// The offers, one above the other beside the reels.
inline constexpr float kSixSpinOfferY = -100;
inline constexpr float kEightSpinOfferY = -210;
// The scale of an offer's price for its length in characters.
Vec2 OfferPriceScale(std::size_t length);

void BuildScene(Node& scene);
// The room and the bet of test mode.
void UseTestRoom();

}  // namespace gh::le_yun
