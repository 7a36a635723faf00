// MightyDigger: twenty-five lines under a train of mine carts. A dynamite blows up the cart above its reel, which
// pays an amount or the grand jackpot, opens the super bonus, or rolls dice for the respin bonus: respins, a
// multiplier of their line wins, and wilds planted on the reels. The train moves on by one cart with every paid
// spin, and stands still while a feature runs; blowing up all five carts sweeps the train for the grand jackpot.
// Every landing wild sends a coin to the treasure bowl, which shows the server's level.
#pragma once

#include <array>
#include <deque>

#include "games/slots/MightyDigger/Rules.h"
#include "games/slots/MightyDigger/Train.h"
#include "slot/kit/CreditStandIn.h"
#include "slot/kit/SlotScene.h"

namespace gh::mighty_digger {

// The respin bonus as the player sees it.
struct MightyDigger_BonusInformation {
    bool respinTime = false;
    int respins = 0;  // left
    int mutiplier = 1;
    double bonusWin = 0;  // won since it opened, the round that opened it included
};

// What a seat taken up again picks up from its store (`LeftWild_X` as respins): a cart award owed, or a respin bonus
// that runs on with a multiplier, with respins granted and not all played, or with wilds standing; a bonus whose
// respins are all played has ended.
enum class TakenUp { Nothing, CartAward, Respins };

// The scale of a figure of the bet bar by its number: 1.2 from the first limit, 1.5 from the second; a smaller number
// leaves it as it is. In scores the limits are 100,000,000 and 1,000,000, in money 1,000,000 and 10,000. A figure that
// doesn't read as a number leaves it too; its thousands' commas are read past.
Vec3 FigureScale(std::string_view figure, bool inScores, Vec3 now);
TakenUp WhatIsTakenUp(bool awardOwed, const std::vector<int>& respins, bool wildsStand);
// The spins left that a seat's super bonus is taken up with: those the server counts, as long as it counts some and
// the super bonus still has spins to play; 0 where nothing is taken up, even with the free game's flag set.
int SuperBonusTakenUp(int serverSpinsLeft, bool running, int played, int total);

class MightyDigger_QvGM : public SlotGame {
public:
    MightyDigger_QvGM();

    void OnStart() override;
    // The bet bar's credit, total bet and win take their scale from what they read (FigureScale).
    void LocalUpdate() override;

    Ref<MineTrain> train;
    Ref<Image> bowl;
    // The gold wagon over the reels, which takes its other picture while the super bonus's look stands.
    Ref<Image> emblem;
    Ref<Node> bonusBox;  // respins left, the multiplier and the bonus win, while the respin bonus runs
    Ref<Node> bonusWinText;
    // The title of a dice award, over the reels: a row for each kind of dice that it gives.
    Ref<Node> awardTitle;
    // The super bonus's opening, whose clip "epicBonusOP" raises "FreeGaminIn" as it starts and "FreeGameOPout" as
    // it ends.
    Ref<Node> opening;
    Ref<Skeleton> miner;
    // One for each cell, over it: what a blast leaves of its dynamite. It smoulders while its reel is held, until the
    // carts' award is over or their dice roll.
    std::vector<Ref<Node>> bombEnds;
    std::array<Ref<Node>, kReels> bombStars_;  // the star of each reel's last blast, while it shows
    Ref<Node> stage;                           // shaken by the blasts
    // Over the reels, the name of the step that the game's flow is in.
    Ref<Text> StartReciprocalText;
    // While a feature runs, its total takes the credit's place.
    CreditStandIn bonusTotal;

    const MightyDigger_BonusInformation& Bonus() const { return bonus_; }
    // The seven jackpot texts: their odds times the total bet, times a factor that shimmers from frame to frame; a
    // text holds its figure while a result has arrived and the reels have not started.
    double JackpotText(std::size_t level) const;
    // The grand jackpot as last written, every half second: the round's when it carries one, else the room's odds
    // times the total bet and a factor.
    double GrandJackpotText() const;

    void 點擊命令() override;
    void 發出開始訊號() override;

private:
    void ShowFirstBoard() override;
    void Resume() override;
    bool CheckBGM() override;
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    // The super bonus's look: its backdrop and box, and the emblem's picture. It stays through the closing.
    bool FeatureLook() const { return freeGame.bonusTime || closing_; }
    void OnOpeningEvent(const ClipEvent& event);
    // The opening's sounds: its title, then the super bonus's music in place of the normal game's.
    void FreeGameOP();
    void FreeGameBGM();
    bool SpinsByItself() const override;
    // A respin, or an award round, starts without a tap or auto play.
    bool AwardStartsByItself() const;
    void SetStatus(std::string_view step);
    Routine ShowSteps();
    bool NextSpinIsFree() const override;
    void StartRound() override;
    double CreditDeducten() override;
    void ReelRoll() override;
    void QuickResult() override;
    void NameStopsInTurn();
    Routine NameStops();

    Outcome Evaluate(const Board& board) override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;

    Routine ShowScore() override;
    void ShowWins() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;
    Routine ShowFeatures() override;
    Routine ShowSettlement() override;
    Routine CloseSettlement();
    bool SettlesSuperBonus() const;
    Routine Celebrate() override;
    Routine HoldEnd() override;
    AudioTag WinSound() const override;

    // The carts that this round blows up, one after another, turn over their awards. Outside the respins they are
    // paid by the next round, which the game is then owed, unless they are the last of the five.
    Routine RevealCarts();
    Routine BlowUp(int reel);
    bool PaysCartsNow() const;
    bool OwesAwardRound() const { return !hit_.empty() && !PaysCartsNow(); }
    // What the carts pay out as they are paid: the grand jackpot, and the dice that open the respin bonus.
    Routine ShowJackpots(const std::vector<int>& carts);
    Routine RollDiceOf(const std::vector<int>& carts);
    bool HasDice(const std::vector<int>& carts) const;
    // The award round owed when the player left: its carts lit and turned over, waiting for a tap.
    void ResumeAward();
    void FlyBombs();
    void ShowBombEnd(int cell);
    void ShowBombStar(int reel);
    // Of the reels given, or of all.
    void HideBombEnds(const std::vector<int>& which = {0, 1, 2, 3, 4});
    Routine MarkRespinBonus();
    // The title's caption alone, in its middle.
    void LayOutTitleCaption();
    Routine RollDice(const std::vector<int>& carts, const std::vector<int>& kinds);
    Routine PlantWilds(int fromReel);
    void AwardTitleAnim(const std::vector<int>& kinds);
    // The jackpot's banner, and fire over the carts that won it.
    Routine ShowJackpot(const Phrase& title, double win, std::vector<int> fireCarts);
    void ReadRespins();
    // The carts blown up in the feature running, and the dice carts that a respin bonus taken up runs on.
    std::vector<int> RespinCarts() const;
    void ShowBonusBox();
    void PlaceBonusWinText();
    void ShowBonusText(bool show);
    // The feature's total in the credit's place, counted up with each round's win; or the credit back.
    void SetBonusGameTxt(bool on);
    double BonusTotal() const;
    // The wilds that a dice cart planted, over their cells.
    std::vector<Ref<CellView>> PinWilds();
    // The awards are over: the carts go out, the planted wilds with them.
    void ClearMincartAwardSetting();
    // Its bookkeeping alone: no cart is awarded any more, though the carts still look it.
    void EndCartAward();
    void EndRespins();
    // The miner plays a clip: looping until the next, or once, after which he holds its last pose until the next.
    void MinerSpinAniController(std::string_view clip, bool loop);
    void FillBowl();
    // A coin flies from a landing wild's cell into the bowl, ending the arc's height over it.
    Tween FlyCoin(const Node& from, float arcHeight);
    double RoomFigure(std::size_t index) const;
    Routine DrawGrandFactor();

    MightyDigger_BonusInformation bonus_;
    std::vector<int> awarded_;      // reels whose carts have been blown up in the feature running
    std::vector<int> resumedDice_;  // dice carts that a respin bonus taken up runs on, blown up or not
    std::vector<int> unlisted_;     // the other reels held when a respin bonus is taken up
    // The carts of the feature in the order they were awarded, whose last decides whether the dynamites win: those
    // blown up, and of a respin bonus taken up only its dice carts.
    std::vector<int> cartOrder_;
    std::vector<int> hit_;        // those this round blows up
    std::vector<int> owed_;       // those blown up by the last round, which the next round pays
    std::vector<int> paid_;       // those that the round on screen pays, as the award round
    bool awardByItself_ = false;  // the award round starts without a tap, as it does but when taken up again
    bool awardRound_ = false;     // the round on screen is an award round, which costs nothing and holds its reels
    // Taken up with several carts blown up and their award owed, the game can't tell which of them are still to pay:
    // the round that pays them then takes their pay from the server's win.
    bool owedUnknown_ = false;
    bool cartsFromServer_ = false;  // the round on screen is that round
    bool sweep_ = false;            // this round blows up the last of the five carts
    bool isMincartAward_ = false;
    bool respinRound_ = false;  // the round on screen is a respin, which costs nothing
    // The cart award that won the super bonus is paid, but its carts stand through the opening and the super bonus's
    // first spin, which leaves the train where it is, stands as an award round does and then puts them out.
    bool awardStandsOver_ = false;
    bool standingAward_ = false;  // the round on screen is that first spin
    std::vector<int> standing_;   // the reels of those carts, which that spin holds
    bool isGameStart_ = false;
    bool opening_ = false;  // the super bonus's opening is on, which starts its music itself
    bool closing_ = false;  // the super bonus's closing is on: its look stays, and it changes the songs itself
    int spinsPlayed_ = 0;   // of the super bonus, as its round starts
    float celebrated_ = 0;  // the round's celebration time, on the state clock
    bool settled_ = false;  // the super bonus has settled: its total stands in the credit's place until the next spin
    bool tapped_ = false;   // the spin being asked for is the player's
    std::deque<std::string> steps_;  // the flow's steps still to be named
    double standInWin_ = 0;          // the round's win that the total started from, outside both bonuses
    double countFrom_ = 0;           // the total before the round on screen
    float fakeOdds_ = 1;             // the grand jackpot's, to cents
    double grandText_ = 0;           // the grand jackpot's amount, as last written
    mutable std::array<double, kJackpotOdds.size()> jackpotShown_{};  // each text's figure, as it last read
    RoutineHandle stopNames_;
};

// Where the respin bonus's box stands: in the side column's top, or under the super bonus's box, over the bowl, which
// takes no coins in the super bonus.
inline constexpr Vec2 kBonusBoxAt{kSideColumnX, 140};
inline constexpr Vec2 kBonusBoxInFreeGameAt{kSideColumnX, -115};
inline constexpr Vec2 kBonusWinTextAt{kSideColumnX, 30};
inline constexpr Vec2 kBonusWinTextInFreeGameAt{kSideColumnX, -150};
inline constexpr Vec2 kBonusWinTextOverTunnelAt{kSideColumnX, 262};
// A row of the dice award's title.
inline constexpr Vec2 kTitleRow{360, 66};
// In the super bonus the round that opens a cart award is marked as a respin bonus on the award's title, this long.
inline constexpr float kRespinBonusMark = 2.4f;

// The scale of a settlement's amount: smaller from a million credits up, and smaller again from a hundred million.
Vec2 ChangeTxtSclae(double amount);

void BuildScene(Node& scene);

}  // namespace gh::mighty_digger
