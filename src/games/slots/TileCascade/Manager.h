// The manager of both tile games. The server sends the whole cascade with the spin; it is worked out before the reels
// move and shown step by step once they rest. Manager.cpp has the bet and the roll, Show.cpp the steps and the
// celebration, FreeGame.cpp the free game's panels and its return.
#pragma once

#include "games/slots/TileCascade/Columns.h"
#include "games/slots/TileCascade/Edition.h"
#include "games/slots/TileCascade/Ladder.h"
#include "hall/panels/InformationPanelCtrl.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/Cascade.h"
#include "slot/kit/DailyOpening.h"
#include "slot/kit/PurchaseGame.h"

namespace gh::tile_cascade {

// While the tease runs, a reel under its spotlight and the scatters that have landed are drawn this far above the
// reels, over the shade that lies on the rest.
inline constexpr int kSpotlightOrder = 5;

// The scale of a free game's total of that width, at its full size: 0.75 up to 550, 0.65 to 650, 0.55 to 700, 0.5 to
// 750 and 0.45 to 950; then 0.35 to 1200, and 0.05 less for each further 200 begun, but never below 0.05.
float TotalScale(float width);

// The scale of an amount by its length in characters: 0.75 up to 6, 0.6 up to 8, 0.5 up to 10, 0.4 up to 12, 0.3 up
// to 14, and 0.25 for longer ones or none.
float LengthScale(std::string_view text);
// Keeps the text at the share of its full size that its length gives, against a short amount's, as it is written
// again.
Routine ScaleByLength(Ref<Text> text);

// How often the device pulses as the scatters of a trigger swell, that many of them on the board.
int TriggerPulses(const Edition& edition, int scatters);

class TileCascadeGame : public PurchaseGame {
public:
    explicit TileCascadeGame(const Edition& game);

    const Edition& edition;

    // --- Wired by BuildTileScene ---
    Ref<StepScore> stepScore;
    Ref<MultiplierLadder> ladder;
    Ref<BuyPanel> buyPanel;
    Ref<Node> fireworks;   // covers the screen between a purchase and its spin
    Ref<Node> boughtMark;  // rings the reels while a bought game runs
    Ref<Node> sweep;       // crosses the screen as the dressing changes
    Ref<Node> goldGlow;    // over the middle reel as it turns gold
    Ref<Node> bursts;      // over the reels, in their space: what the winning tiles throw up
    Ref<TileColumns> columns;
    // The tease, in a game that has one: the shade over the reels, the spotlight of a reel that runs on alone over
    // it, and the frame that lights up round the reels.
    Ref<Node> teaseShade;
    std::vector<Ref<Node>> spotlights;
    Ref<Node> teaseFrame;
    Ref<Button> closeCelebration;
    Ref<InformationPanelCtrl> information;  // only in a game that has one
    Ref<DailyOpening> opening;              // likewise

    // --- The round ---
    std::vector<Step> steps;
    int BingoTimes = 0;  // the step on screen

    void OnStart() override;
    Routine WaitServer() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    std::optional<Tap> NextFeatureTap() const override;
    void QuickResult() override;

    // The buy panel was confirmed.
    void StartIndepGame();

    // The table in force: the game's own, or the server's.
    static PayTable PaysOf(const Edition& edition);

protected:
    // --- Where the two games differ ---

    // As a winning step lights up, and as its coins come.
    virtual void PlayWinSounds(const Step& step) = 0;
    virtual void PlayCoinSounds(const Step& step) = 0;
    // A winning step has lit up.
    virtual void OnStepLit(const Step&) {}
    // A reel has landed with a scatter: the `count`th reel to show one in this spin.
    virtual void PlayScatterLanded(int count) = 0;
    // A reel has landed; `scatters` counts the reels that have shown a scatter so far, this one included, or is 0
    // when this one shows none. By default a scatter's sound takes the place of the stop sound.
    virtual void PlayLanding(int reel, int scatters);
    // The gaps before each reel's stop, by the speed level.
    virtual std::vector<float> StopWaits(int speedLevel) const = 0;
    // Before the free spins' panel: an award that the spin has won with them. An award that has played out to its end
    // sets `awardKeepsIntroSilent`: its own sound stands for the free spins' panel's.
    virtual Routine ShowAward() { co_return; }
    // Seconds that the free spins' panel stays.
    virtual float FreeSpinsPanelTime() const = 0;
    // The first free spin; the reels are spinning.
    virtual Routine OpenFirstFreeSpin() { co_return; }
    virtual void OnFreeGameClosed() {}
    // By default the buy button is away while free spins are played.
    virtual void DressBuyButton();

    PayTable PaysInForce() const { return PaysOf(edition); }
    // The speed level that the spin started at, and whether the player has stopped it short.
    int SpinLevel() const { return spinLevel_; }
    bool QuickStopped() const { return quickStopped_; }
    // The scatters of the spin: of the last board shown, or dealt where the edition says so; none before the first
    // spin.
    const ScatterCount& LastScatters() const;
    // A prize that the spin has won and the shown credit leaves out until a show adds it.
    double heldBack = 0;
    // The free game's middle reel is gold: from the moment its first spin turns it.
    bool goldReel = false;
    bool firstFreeSpin = false;
    bool awardKeepsIntroSilent = false;

    // --- The kit's hooks ---
    void ShowFirstBoard() override;
    void Resume() override;
    void ReConnect() override;
    void OnIdle() override;
    Routine BeforeSpin() override;
    bool WonFreeSpins() const override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    void StartRound() override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void RollStart() override;
    Routine ReelStop() override;
    bool Anticipates(int reel) const override;
    void OnReelLanded(int reel) override;
    Routine ShowScore() override;
    void SkipShow() override {}
    void LocalUpdate() override;
    bool HoldsSpins() const override;

private:
    int BoardCount() const;
    Board BoardOf(int step) const;
    double FeatureWin() const;
    int DrawSpinning(int reel) const;
    int DrawFiller(int reel, bool scatterAllowed) const;
    int DrawInOne(int reel, bool scatterAllowed) const;
    // What waits above each reel, and stands below it, in each step of the boards that the spin, or the board at
    // rest, shows.
    void PlanColumns(const std::vector<Board>& boards, bool spin = false);
    Board RandomBoard() const;
    // ...with `above` tiles over each reel drawn before its rows, into `waiting`, the lowest first.
    Board RandomBoard(int above, std::vector<std::vector<int>>& waiting) const;

    Routine ShowCascade();
    Routine ShowStep(const Step& step);
    Routine Celebration(double win);

    // From the second scatter's reel on, a shade lies over the reels, and each reel after it runs on over the shade
    // under its spotlight; the scatters that land are lifted over it too.
    void ShadeForTease(bool on);
    void Spotlight(int reel, bool on);
    void FadeSpotlight(int reel);
    void SoundLanding(int reel);
    void LiftScatters(int reel, bool on);
    // `landed`: the reel has just landed under the tease, rather than stood landed as the tease began.
    void StirScatters(int reel, bool landed);
    Routine TeaseReel(int reel);
    void EndSlowDown();
    void EndTease();

    // The reels' pace, in a game that sets it: the speed level's, or once they land, the pace they settle at.
    float LevelPace() const;
    float SettlePace(int reel) const;
    void PaceReels(float pace);

    Routine PurchaseShow();
    // `silences`: the song stops as the hit begins.
    Routine ScatterHit(bool silences = true);
    void ShadeTrigger(bool on);
    Routine Sweep(bool toFreeGame);
    void Dress(bool toFreeGame);
    void PlayIntroSound();
    Routine EndFreeGame();
    // The free game's panels, whose figure may fade in and out on its own.
    void OpenPanel(const BannerText& text);
    Routine ClosePanel();
    void FadeInCard();
    int PanelSpins(int added) const;
    // The edition's symbol beside the total, shown while the display shows money.
    void AddTotalSymbol(Text& total);

    Board allCells_;
    std::optional<ScatterCount> spinScatters_;
    Cells pulsing_;  // a trigger's scatters, still showing their win
    bool introRunning_ = false;
    bool freeGameOpen_ = false;   // its opening is over
    bool scatterTaken_ = false;   // the last spin's scatters have been answered
    int scatterReels_ = 0;        // that have landed in this spin
    std::optional<int> slowing_;  // the reel that the tease slows down
    std::optional<int> lit_;      // the reel under its spotlight
    int spinLevel_ = 0;           // the speed level as the spin started
    std::vector<bool> sounded_;   // by reel, in this spin: its landing has been heard
    bool quickStopped_ = false;
    bool triggerWinForgotten_ = false;  // by the free game taken up again
    bool ringing_ = false;              // the bought game's ring, once its first spin has started
    RoutineHandle closingCelebration_;  // the free game's closing celebration, where the round goes on under it
};

}  // namespace gh::tile_cascade
