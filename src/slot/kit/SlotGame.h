// The manager that a slot derives from. It runs the usual round (idle, roll, score) with free games, and every step
// of it is a hook: a game says what a board wins, and overrides only the steps in which it differs.
//
//     idle:   OnIdle, BeforeSpin, [a tap, auto play or SpinsByItself asks for a spin], StartRound
//     roll:   Evaluate, ReelRoll (ReelStop, OnReelLanded), ReelsAtRest, SettleTime
//     score:  ShowScore (ShowWins, ShowFeatures, CountUp, Celebrate, HoldEnd), game end, jackpot show
//
// docs/adding-a-game.md walks through one.
#pragma once

#include <optional>

#include "core/audio/SysAudioHelper.h"
#include "slot/kit/Banner.h"
#include "slot/kit/FreeGame.h"
#include "slot/kit/SuspendedAuto.h"
#include "slot/kit/WinShow.h"

namespace gh {

// What the stock steps play. One left empty is silent.
struct SoundCues {
    AudioTag normalSong, freeSong;
    // `anticipation` plays as a hint frame comes up, at a hold or wherever the game shows one; a game whose hint
    // sound follows other moments leaves it empty and plays its own.
    AudioTag reelStart, reelStop, anticipation, scatterLand;
    AudioTag win, wildWin, scatterWin;
    AudioTag celebration;  // loops until the win show closes
    // In the place of the game's song through a celebration; as it ends, or is cut short, it gives way to
    // `celebrationEnd` and the game's song again.
    AudioTag celebrationSong, celebrationEnd;
    AudioTag freeGameStart, retrigger, settlement;
    AudioTag freeGameEnd;  // as the free game's song stops in its closing (RoundTimes::closingSong)
    // A spin that wins the free game and wins on its lines too plays `win` beside `scatterWin`; by default only
    // `scatterWin`.
    bool winBesideScatterWin = false;
    // Free spins play their win's cue as base spins do.
    bool winInFreeSpins = true;
    // `scatterLand` doesn't start again while it plays, so that scatters landing close together ring once.
    bool scatterLandOnce = false;
    // `freeGameStart` plays as a free game opens, even where the game's own opening takes the place of the kit's;
    // by default an opening of the game's own plays what it likes.
    bool freeGameStartAlways = false;
};

// In seconds. Those marked "state" are on the state's clock, which Tick::Both runs at double speed.
struct RoundTimes {
    float settle = 0.1f;  // state: from the last reel's landing to the score
    float highlight = 2;  // how long the count-up may run
    double countUpSlow = 1;
    float skipGuard = 1;  // state: a skip before this doesn't end the celebration
    // The skip guard counts from the celebration's start; with this, on the state's clock as it stands, so that once
    // the show has run past the guard the tap that ended its count-up ends the celebration as well.
    bool guardOnStateClock = false;
    // A skip before the guard is dropped; off, it is kept and ends the celebration as soon as the guard has passed.
    bool guardDropsSkip = true;
    float noAutoCut = 0;   // a celebration without auto play is that much shorter
    float endHold = 0.1f;  // state
    // The player's recorded press (跳過滾動紀錄) ends the round's last hold at once; by default the hold runs out.
    bool endHoldTakesPress = false;
    // The state's clock runs on through the end of a celebration's hold, where by default it starts again at 0.
    bool clockRunsOnAfterHold = false;
    // A celebration with a time starts the state's clock again at 0 and takes no tap until its guard has passed: a tap
    // that ended the count-up, or one in its guard, doesn't cut it short. By default the clock runs on from the score's
    // start and the spin button stays ready.
    bool celebrationRestartsClock = false;
    float opening = 2.5f;  // the free-spins banner; 0 for none
    float message = 3;     // the retrigger and settlement banners
    float afterMessage = 2;
    // The retrigger banner and the wait after it; below 0, as the two above.
    float retrigger = -1;
    float afterRetrigger = -1;
    // Below 0 the free game's song plays on through its closing, and the base game's comes at the next idle. Else the
    // free game's song stops `closingSongStop` into the closing, with cues.freeGameEnd, and the base game's starts
    // this long into it.
    float closingSong = -1;
    float closingSongStop = 0;
    // With `closingSongStop` at 0, the free game's song stops and cues.freeGameEnd rings as the closing starts, ahead
    // of the settlement's own sound; by default they come a frame later.
    bool closingSongStopsAtOnce = false;
    // The free game's song fades out as it stops in the closing; off, it is cut.
    bool closingSongFades = true;
};

// Turbo and auto play through a free game.
enum class FreeGameAuto {
    Kept,           // on as the player left them; the free game's big wins get the turbo's celebration times
    BackAtClosing,  // off as the free game opens, and given back as its closing starts
    BackAtIdle,     // off as the free game opens, and given back at the idle after its closing
};

class SlotGame : public Slot_QvGM_Base {
public:
    // --- Set in the game's constructor, with `tick` ---
    SoundCues cues;
    RoundTimes times;
    StopRhythm rhythm;
    FreeGameAuto freeGameAuto = FreeGameAuto::Kept;

    // --- Wired by BuildSlot ---
    Ref<ReelSet> reels;
    Ref<WinShow> winShow;
    Ref<FreeGamePanel> freeGamePanel;
    Ref<Banner> banner;

    // --- The round ---
    Stake stake;
    Outcome outcome;
    FreeGameTracker freeGame;
    float AnimRunTime = 0;  // the state's clock; it starts at 0 in each state, and a show may reset it

    double purchase = 0;  // the price of the spin that is out or being shown, if it was bought

    // The bet goes out as the level's value and one bet unit (core/BetFormulas.h), with PlayMode(), instead of a bet
    // per line. Set in the game's constructor.
    bool levelBet = false;
    // For a room that doesn't waive the bet check in a free game: a free spin costs nothing, so the credit mustn't
    // hold it back. Set in the game's constructor.
    bool freeSpinsNeedNoCredit = false;
    // A big win's celebration silences the songs, and CheckBGM starts none until its show has been closed. Set in the
    // game's constructor.
    bool celebrationSilencesSongs = false;
    // Those songs fade out as the celebration starts; a game whose songs stop at once turns this off.
    bool celebrationFadesSongs = true;
    // Closing the win show (關閉中獎動畫: a skip of the celebration, a free game's opening) puts out only a big win's
    // celebration, its song and its loop: the round's wins stay lit on their dimmed board until the next spin. Set in
    // the game's constructor.
    bool closingKeepsWins = false;
    // The celebration's loop plays in the test mode (TsetStaticVar) too; a game that keeps it silent there turns this
    // off. Set in the game's constructor.
    bool celebrationLoopsInTestMode = true;
    // The anticipation sounds at a hold in the test mode too; a game that keeps it silent there turns this off. Set in
    // the game's constructor.
    bool anticipationInTestMode = true;

    // The idle step checks the game's song (CheckBGM). A game whose songs start only at set moments turns this off; its
    // song is then checked once, as the scene starts. Set in the game's constructor.
    bool songAtIdle = true;
    // A scatter jumps as its reel lands; a game whose symbols move only in its win show turns this off.
    bool scattersJumpAsTheyLand = true;
    // Where auto play doesn't go on, the idle redraws the auto button, which auto play that has just run out of credit
    // may still show; a game whose idle leaves the button as the last round left it, an auto play armed meanwhile
    // too, turns this off. Set in the game's constructor.
    bool redrawsAutoAtIdle = true;
    // The idle asks whether the next spin comes by itself (SpinsByItself) before it checks auto play, so that through a
    // free game that check neither ends auto play nor switches the bet panel's running buttons off. By default auto
    // play is checked first. Set in the game's constructor.
    bool spinsByItselfBeforeAutoCheck = false;
    // The settlement's banner writes, under the free game's total, the free spins' win and the triggering spin's. A
    // game whose closing shows the total alone turns this off.
    bool settlementBreakdown = true;
    // The free game's total grows by the round's win as the client prices it; a game whose total takes the server's
    // round win turns this on. Set in the game's constructor.
    bool freeGameAddsServerWin = false;
    // The free game's closing writes and celebrates the server's total of the free game, as the round store holds it,
    // rather than the total the client kept of its spins. Set in the game's constructor.
    bool closingTakesServerTotal = false;

    // A confirmed purchase goes out whatever the credit has come to; a game whose purchase is not checked against
    // the credit again as it is sent turns this on. Set in the game's constructor.
    bool purchaseIgnoresCredit = false;

    // The next paid spin buys the feature at this price, unless by then the bet has changed or the credit is short.
    void ArmPurchase(double price);
    bool IsBuySpin() const { return armedPrice_ > 0; }
    // An armed purchase that can still go out as it was confirmed.
    bool PurchaseStands() const;

    void OnStart() override;
    Routine WaitServer() override;
    // The purchase, or else the total bet.
    double CreditDeducten() override;
    // Asks for a spin, stops the reels, or skips the show.
    void 點擊命令() override;
    void ReelRoll() override;
    void QuickResult() override;
    void 關閉中獎動畫() override;
    bool CheckBGM() override;
    std::optional<Tap> NextFeatureTap() const override;

protected:
    // --- When the scene starts ---

    // The seat's last result if the store holds one, else random symbols.
    virtual void ShowFirstBoard();
    // Takes up what the player left unfinished; by default a free game.
    virtual void Resume();

    // --- Idle ---

    // The state has begun; by default WaiveBetCheck and, with songAtIdle, CheckBGM.
    virtual void OnIdle();
    // With freeSpinsNeedNoCredit, lets the bet check pass while free spins remain, and only then.
    void WaiveBetCheck() const;
    // No spin is asked for until this ends. By default it closes a finished free game, or announces new free spins.
    virtual Routine BeforeSpin();
    virtual bool WonFreeSpins() const { return freeGame.NewSpins() > 0; }
    // One of these must leave the tracker begun, or recounted.
    virtual Routine OpenFreeGame();
    virtual Routine ShowRetrigger();
    // The next spin is asked for without a tap; by default in a free game.
    virtual bool SpinsByItself() const { return freeGame.bonusTime; }
    // The result is in: takes the stake, RollStart, and puts ResultBoard into the reels.
    virtual void StartRound();
    // By default the whole cell map.
    virtual Board ResultBoard() const;

    // --- Roll ---

    // What the board wins at `stake`. Its total is added to LocalTotalWin before the reels move.
    virtual Outcome Evaluate(const Board& board) = 0;
    // By default in `rhythm`, holding the reels that Anticipates names.
    virtual Routine ReelStop();
    virtual bool Anticipates(int /*reel*/) const { return false; }
    // The usual rule for it: `needed` scatters lie to the left.
    bool FollowsScatters(int reel, int needed = 2) const { return outcome.scatters.UpTo(reel - 1) >= needed; }
    virtual void PaintCell(CellView& view, int cell);
    // By default the stop sound, and the landing of each scatter.
    virtual void OnReelLanded(int reel);
    virtual bool ReelsAtRest() const { return reels->AtRest(); }
    // From the reels' rest to the score state; by default `times.settle`.
    virtual float SettleTime() const { return times.settle; }
    // The reels have settled and the score state is about to start; by default nothing.
    virtual void OnRollEnded() {}

    // --- Score ---

    // The whole show; when it ends, so does the round. By default the five steps below.
    virtual Routine ShowScore();
    // Lights everything, adds the win to the free game's, plays WinSound and starts the highlight time.
    virtual void ShowWins();
    virtual AudioTag WinSound() const;
    // Mini games and the like. By default, after the last free spin, ShowSettlement.
    virtual Routine ShowFeatures();
    // It must end with the tracker's bonusTime cleared. It starts with FreeGameClosing.
    virtual Routine ShowSettlement();
    // The sounds and settings that change as a free game's closing starts: its song, by `times.closingSong`, and
    // turbo and auto play given back, by `freeGameAuto`. A settlement of the game's own calls it first.
    void FreeGameClosing();
    // Counts the win up while the highlight time runs, then SettleWin.
    virtual Routine CountUp();
    // By default CelebrateWin of the spin's win; in a free game only of the total, after the last spin.
    virtual Routine Celebrate();
    virtual Routine HoldEnd();
    // A tap during the show; by default it ends the win show's timers.
    virtual void SkipShow() { winShow->EndAnimState(); }

    // --- Pieces for a show of the game's own ---

    // Compares the wins, and shows the final win and credit.
    void SettleWin();
    // Starts the celebration of that type and its timer.
    virtual void CelebratAnim_Start(int type, float seconds, double win);
    // The device vibrates until the time is up or the spin button is tapped.
    static Routine CelebrateVibration(float seconds);
    // The celebration's song gives way to the game's.
    void EndCelebrationSong();
    // The celebration that this win earns, until its time is up or it is skipped. Its show writes `shown` where
    // given, the win otherwise.
    Routine CelebrateWin(double win, std::optional<double> shown = std::nullopt);
    // Until the state's clock passes `seconds` and the celebration is over, or a tap after the skip guard ends it.
    Routine HoldCelebration(float seconds);
    // Seconds that a celebration stands beyond its type's time, its show and its timer alike; by default none.
    virtual float CelebrationLonger() const { return 0; }
    // Past the skip guard, while this holds, the celebration closes and the show goes on, its wins still lit: a
    // dialog that has come up over it, say. By default never.
    virtual bool CelebrationGivesWay() const { return false; }
    // While this holds, the state's clock passing `seconds` ends the hold, though a celebration that began after the
    // show's start (behind a count-up) still runs. By default it waits for the celebration too.
    virtual bool HoldsOnStateClockAlone() const { return false; }
    // Whether a tap that ends the hold closes the show too; otherwise its lights stay until the next spin. By default
    // it does.
    virtual bool SkipClosesShow() const { return true; }
    // Spins again within the show, without asking the server: a respin that came with the result.
    Routine RollTo(Board board, std::vector<int> onlyReels = {});
    // A cascade that the server deals step by step: asks for the next step while the show of this one goes on (it
    // counts as no paid round), and waits for it to be in.
    void RequestStep();
    Routine StepArrived();
    // Waits on the state's clock; the second also ends on a skip.
    Wait StateSeconds(float seconds);
    Wait StateSecondsOrSkip(float seconds);
    // Runs `step` now and on every tick until it returns true.
    Wait EachTick(std::function<bool()> step);
    // Refreshes the free-game box.
    virtual void LocalUpdate();
    // Stops listening to taps and restarts the state's clock, as most steps of a show do when they end.
    void EndStep();
    // Until the sound has ended it is not started again.
    static void PlayOnce(const AudioTag& sound);
    // Tells the driver what a waiting feature wants tapped. It holds while that node is shown.
    void ExpectTap(Ref<Node> node) { expectedTap_ = node; }

    // The bet per line, or the level when `levelBet` is set, with game mode 1 and the price for a purchase.
    void SendBet() override;
    // What a level bet carries as its PlayMode: a free game's type, an extra bet.
    virtual int PlayMode() const { return 0; }
    // What the end of the score tells the server: by default that the round has been shown (false). A game that
    // says so later, after a pick game say, or not at all, returns nothing and sends its own when the time comes.
    virtual std::optional<bool> GameEndAfterScore() const { return false; }
    bool HasResult() const override;
    void TickStates(float dt) override;
    bool IsIdle() const override;
    bool NextSpinIsFree() const override;

private:
    friend class SlotGame_State_Reset;
    friend class SlotGame_State_RollRun;
    friend class SlotGame_State_ScoreAnimation;

    void WireParts();
    void StartRoll();

    std::function<bool()> tickStep_;
    SuspendedAuto suspendedAuto_;
    RoutineHandle closingSongStop_, closingSong_;
    double stateClock_ = 0;
    double armedPrice_ = 0;
    double armedAtBet_ = 0;
    Ref<Node> expectedTap_;
    bool bigWin_ = false;  // a big win's show that silences the songs is up
};

}  // namespace gh
